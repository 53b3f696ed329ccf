/*
 * Keeps the sent orders and a cursor that Up and Down move through; each order added puts the
 * cursor back below the newest.
 */
#include "desktop/Historial.h"

void Historial::anadir(const QString &orden)
{
    if (!orden.trimmed().isEmpty() && (ordenes_.isEmpty() || ordenes_.last() != orden))
        ordenes_.append(orden);
    posicion_ = ordenes_.size();
}

QString Historial::anterior(const QString &actual)
{
    if (ordenes_.isEmpty())
        return actual;
    if (posicion_ > 0)
        --posicion_;
    return ordenes_.at(posicion_);
}

QString Historial::siguiente(const QString &actual)
{
    // Already below the newest: what is being typed stays.
    if (posicion_ >= ordenes_.size())
        return actual;
    ++posicion_;
    // Down from the newest moves below it, so the box empties.
    return posicion_ < ordenes_.size() ? ordenes_.at(posicion_) : QString();
}
