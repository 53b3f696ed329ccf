// The Qt matcher, word for word as the game had it, under names of its own.
#include "NormalizarQt.h"

#include <QList>

QString normalizarOrdenQt(QString texto)
{
    texto = texto.toUpper();
    static const QList<std::pair<QString, QString>> cambios = {
        {QStringLiteral(","), QString()},
        {QStringLiteral("."), QString()},
        {QStringLiteral("Á"), QStringLiteral("A")},
        {QStringLiteral("É"), QStringLiteral("E")},
        {QStringLiteral("Í"), QStringLiteral("I")},
        {QStringLiteral("Ó"), QStringLiteral("O")},
        {QStringLiteral("Ú"), QStringLiteral("U")},
        {QStringLiteral("AGARRAR"), QStringLiteral("COGER")},
        {QStringLiteral("VER"), QStringLiteral("MIRAR")},
        {QStringLiteral("OBSERVAR"), QStringLiteral("MIRAR")},
    };
    for (const auto &[de, a] : cambios)
        texto.replace(de, a, Qt::CaseSensitive);
    return texto;
}

bool CoincideQt(QString patron, QString texto)
{
    if (patron.isEmpty() || texto.isEmpty())
        return false;
    return coincideNormalizadoQt(patron, normalizarOrdenQt(texto));
}

bool coincideNormalizadoQt(const QString &patronTal, const QString &texto)
{
    if (patronTal.isEmpty() || texto.isEmpty())
        return false;
    const QString patron = patronTal.toUpper();
    // Every word but the last keeps its blank, so it must be followed by one in the text.
    qsizetype inicio = 0;
    while (inicio < patron.size()) {
        const qsizetype blanco = patron.indexOf(QLatin1Char(' '), inicio);
        const qsizetype fin = blanco < 0 ? patron.size() : blanco + 1;
        if (!texto.contains(QStringView(patron).mid(inicio, fin - inicio)))
            return false;
        inicio = fin;
    }
    return true;
}
