// Thousands of orders typed into the real window: words of the game's own vocabulary mixed
// with noise, and arbitrary text of any kind. Nothing may crash, and the state must stay
// what the game can reach: a room from 1 to 8 and every flag 0 or 1.
#include "Fixture.h"
#include "core/Ordenes.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

QStringList vocabulario()
{
    QSet<QString> palabras;
    const auto anadir = [&](const TablaOrdenes &t) {
        for (const Orden &o : t)
            for (const char *p : o.patrones)
                for (const QString &w : QString::fromUtf8(p).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    palabras.insert(w.toLower());
    };
    for (int sala = 1; sala <= 8; ++sala)
        anadir(ordenesSala(sala));
    anadir(ordenesGenerales());
    palabras.remove(QStringLiteral("salir"));  // ends the game; tried on its own elsewhere
    for (const char *ruido : {"el", "la", "ver", "agarrar", "observar", "bañera", "sofá", ",", ".", "", "  "})
        palabras.insert(QString::fromUtf8(ruido));
    return palabras.values();
}

QString textoCualquiera(QRandomGenerator &azar)
{
    QString t;
    const int largo = azar.bounded(100) < 3 ? azar.bounded(20000) : azar.bounded(40);
    for (int i = 0; i < largo; ++i) {
        switch (azar.bounded(4)) {
        case 0: t += QChar(char16_t(azar.bounded(32))); break;                  // control characters
        case 1: t += QChar(char16_t(0x20 + azar.bounded(0x60))); break;         // ASCII
        case 2: t += QChar(char16_t(0xa0 + azar.bounded(0xd800 - 0xa0))); break;  // any BMP letter
        default: {
            const char32_t c = 0x10000 + char32_t(azar.bounded(0xfffff));       // astral, or a lone surrogate
            if (azar.bounded(8) == 0)
                t += QChar(char16_t(0xd800 + azar.bounded(0x800)));
            else
                t += QString::fromUcs4(&c, 1);
        }
        }
    }
    return t;
}

}  // namespace

class PruebaRobustez : public QObject {
    Q_OBJECT
private slots:
    void ordenesAlAzar_data()
    {
        QTest::addColumn<bool>("vocabularioDelJuego");
        QTest::addColumn<quint32>("semilla");
        QTest::newRow("palabras del juego") << true << 20261212u;
        QTest::newRow("texto cualquiera") << false << 7u;
    }
    void ordenesAlAzar()
    {
        QFETCH(bool, vocabularioDelJuego);
        QFETCH(quint32, semilla);
        QRandomGenerator azar(semilla);
        const QStringList palabras = vocabulario();
        Partida p;
        Form1 &f = p.jugar(1);
        qint16 *banderas[] = {&p.estado().llave, &p.estado().Zombi2Muerto, &p.estado().NoSalir, &p.estado().brebaje,
                              &p.estado().Diente, &p.estado().Diario, &p.estado().Zombi1Muerto, &p.estado().Pistola};
        for (int i = 0; i < 10000; ++i) {
            if (i % 500 == 0) {  // a new room and state from time to time
                p.estado().pantalla = qint16(1 + azar.bounded(8));
                for (qint16 *b : banderas)
                    *b = qint16(azar.bounded(2));
            }
            QString orden;
            if (vocabularioDelJuego) {
                const int n = 1 + azar.bounded(4);
                for (int w = 0; w < n; ++w)
                    orden += palabras[azar.bounded(palabras.size())] + QLatin1Char(' ');
            } else {
                orden = textoCualquiera(azar);
            }
            if (!f.isVisible())  // a side window opened: back to the game as its buttons do
                f.show();
            p.escribir(orden);
            QVERIFY2(p.estado().pantalla >= 1 && p.estado().pantalla <= 8, qPrintable(orden.left(80)));
            for (qint16 *b : banderas)
                QVERIFY2(*b == 0 || *b == 1, qPrintable(orden.left(80)));
        }
        QVERIFY(p.plataforma.finales.empty());
    }
};

QTEST_MAIN(PruebaRobustez)
#include "test_robustez.moc"
