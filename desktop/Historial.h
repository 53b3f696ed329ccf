#pragma once
// The orders typed in this session, recalled with Up and Down as in a shell. Kept only
// in memory: a saved game does not carry it.
#include <QString>
#include <QStringList>

class Historial {
public:
    // An order sent with Enter. Empty orders and a repeat of the last one are not kept;
    // either way the next Up starts again from the newest.
    void anadir(const QString &orden);

    // Up: the order before the one shown, or the oldest again at the top. `actual` is
    // returned when there is nothing to recall.
    QString anterior(const QString &actual);
    // Down: the next order; past the newest, an empty box; below it, `actual` as it is.
    QString siguiente(const QString &actual);

    const QStringList &ordenes() const { return ordenes_; }

private:
    QStringList ordenes_;
    qsizetype posicion_ = 0;  // ordenes_.size() means "below the newest"
};
