// The names under the mouse through the game window: the label after a real move over the
// room picture. The rectangles themselves, word for word, are the rule book's tests
// (tests/nucleo/test_zonas_paseo.cpp); here the window must show what the rule book says.
#include "Fixture.h"
#include "core/Zonas.h"

#include <QLabel>

class PruebaZonas : public QObject {
    Q_OBJECT
private slots:
    // The pointer at the middle of every rule-book rectangle of every room shows its name.
    void cadaZonaEnLaVentana()
    {
        for (int sala = 1; sala <= 8; ++sala) {
            Partida p;
            Form1 &f = p.jugar(sala);
            QVERIFY(!zonasDeSala(sala).empty());
            for (const Zona &z : zonasDeSala(sala)) {
                f.Label1->clear();
                moverRatonTwips(f.Image1, (z.x1 + z.x2) / 2.0, (z.y1 + z.y2) / 2.0);
                QVERIFY2(f.Label1->text() == QString::fromUtf8(z.nombre),
                         qPrintable(QStringLiteral("sala %1, %2: la etiqueta dice «%3»")
                                        .arg(sala).arg(QString::fromUtf8(z.nombre), f.Label1->text())));
            }
        }
    }

    // A few points pinned by hand: the label follows the mouse over the picture, names do
    // not depend on the game state, and a move off every hotspot empties the label at once.
    void etiqueta_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("puerta") << 1 << 285.0 << 2430.0 << QStringLiteral("Puerta");
        QTest::newRow("junto a la puerta") << 1 << 270.0 << 2430.0 << QString();
        QTest::newRow("lavabo en minusculas") << 8 << 3000.0 << 3000.0 << QStringLiteral("lavabo");
        QTest::newRow("caja fuerte con la llave") << 5 << 3000.0 << 3000.0 << QStringLiteral("Caja Fuerte");
        QTest::newRow("principal con la llave") << 2 << 450.0 << 3000.0 << QStringLiteral("Principal");
        QTest::newRow("cartel pequeño") << 7 << 5700.0 << 3000.0 << QStringLiteral("Cartel Pequeño");
        QTest::newRow("entre sangre y abajo") << 4 << 3990.0 << 6645.0 << QString();
        QTest::newRow("sala fuera de rango") << 0 << 285.0 << 2430.0 << QString();
    }
    void etiqueta()
    {
        QFETCH(int, sala);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, nombre);
        Partida p;
        Form1 &f = p.jugar(sala);
        p.estado().llave = 1;
        f.Label1->setText(QStringLiteral("Vater"));  // whatever was named before
        moverRatonTwips(f.Image1, x, y);
        QCOMPARE(f.Label1->text(), nombre);
    }
};

QTEST_MAIN(PruebaZonas)
#include "test_zonas.moc"
