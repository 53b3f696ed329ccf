#include "desktop/Fuentes.h"

#include <QApplication>

namespace {
// Liberation Sans has Arial's metrics; it is also the closest stand-in for MS Sans Serif.
// Naming the faces that exist (rather than the missing ones) spares a fallback search.
const QStringList Sustitutos = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")};

QFont fuente(const char *familia, double puntos, bool negrita, bool subrayada)
{
    QFont f;
    f.setFamilies(Sustitutos + QStringList{QString::fromLatin1(familia)});
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}
}  // namespace

void instalarFuentes()
{
    for (const char *nombre : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(nombre), Sustitutos);
    QApplication::setFont(fuenteSansSerif(8.25));
}

QFont fuenteSansSerif(double puntos, bool negrita, bool subrayada)
{
    return fuente("MS Sans Serif", puntos, negrita, subrayada);
}

QFont fuenteArial(double puntos, bool negrita, bool subrayada)
{
    return fuente("Arial", puntos, negrita, subrayada);
}
