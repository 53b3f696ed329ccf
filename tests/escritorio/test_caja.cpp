// The safe through its real buttons: sequences of clicks, leavings and returns, and what
// each leaves behind: the progress `bien`, the key, and the window on screen.
#include "Fixture.h"
#include "desktop/Twips.h"
#include "desktop/Menu.h"
#include "desktop/CajaFuerte.h"
#include "desktop/Final.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The five buttons, in the order that opens the safe; the rows below build their sequences from
// slices of it.
const QStringList Combinacion{QStringLiteral("Antorcha"), QStringLiteral("Sonrisa"), QStringLiteral("DosLineas"),
                              QStringLiteral("Irreconocible"), QStringLiteral("Huella")};

// Splits on single spaces only; no step name holds a space, so each word becomes one step.
QStringList pasos(const char *texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '));
}

}  // namespace

class PruebaCaja : public QObject {
    Q_OBJECT
private slots:
    void ventana()
    {
        Partida p;
        CajaFuerte &c = p.juego->cajaFuerte();
        // The safe is shown directly here, without the order, since only its layout is checked.
        c.mostrar();
        QCOMPARE(c.windowTitle(), QStringLiteral("Combinación de la caja fuerte"));
        QCOMPARE(c.size(), QSize(px(5445), px(4485)));
        QCOMPARE(c.Label1->text(), QStringLiteral("Inicie la combinación"));
        QCOMPARE(c.Label1->geometry(), rectTwips(1320, 120, 3015, 495));
        QVERIFY(c.Label1->font().bold() && c.Label1->font().underline());
        QCOMPARE(c.Label1->font().pointSizeF(), 12.0);
        // In tab order.
        const std::tuple<QPushButton *, const char *, int, int> botones[] = {
            {c.Huella, "Huella", 1440, 2520},  {c.Irreconocible, "¿?", 2640, 1920}, {c.DosLineas, "Lineas", 1440, 720},
            {c.Sonrisa, "Sonrisa", 1440, 1920}, {c.Antorcha, "Antorcha", 2640, 1320}, {c.Tenis, "Tenis", 2640, 3120},
            {c.Hielo, "Hielo", 1440, 1320},    {c.Zombi, "Zombi", 2640, 2520},       {c.Planta, "Panta", 1440, 3120},
            {c.Pistola, "Pistola", 2640, 720},
        };
        // Holds the previous button so that each consecutive pair is checked in the focus chain;
        // the first button has none.
        QWidget *anterior = nullptr;
        for (const auto &[b, texto, left, top] : botones) {
            // Captions are not always the object names: Irreconocible shows "¿?" and DosLineas
            // shows "Lineas".
            QCOMPARE(b->text(), QString::fromUtf8(texto));
            QCOMPARE(b->geometry(), rectTwips(left, top, 975, 495));
            if (anterior)
                QCOMPARE(anterior->nextInFocusChain(), b);
            anterior = b;
        }
        // The tenth button in tab order hands focus to NiPutaIdea.
        QCOMPARE(anterior->nextInFocusChain(), c.NiPutaIdea);
        QCOMPARE(c.NiPutaIdea->text(), QStringLiteral("Ni puta idea"));
        QCOMPARE(c.NiPutaIdea->geometry(), rectTwips(120, 3960, 1695, 375));
        // Focus starts on Huella, the first button in tab order.
        QCOMPARE(c.focusWidget(), c.Huella);
    }

    // Each step is a button's name, "NiPutaIdea", "cierre" (the close box) or "volver"
    // (the order that opens the safe again from the game window).
    void secuencias_data()
    {
        QTest::addColumn<QStringList>("secuencia");
        QTest::addColumn<int>("bien");
        QTest::addColumn<bool>("abierta");
        // bien counts the steps entered right so far; reaching 5 opens the safe and gives the key.
        QTest::newRow("la combinación") << Combinacion << 5 << true;
        QTest::newRow("cuatro de cinco") << Combinacion.mid(0, 4) << 4 << false;
        // A second Antorcha is wrong and resets the count to 0 without counting as a fresh start:
        // Antorcha 1, Antorcha 0, then Sonrisa at 0 stays 0, and so on to the end.
        QTest::newRow("antorcha repetida") << QStringList{QStringLiteral("Antorcha")} + Combinacion << 0 << false;
        // With a third Antorcha the count goes 1, 0, 1, then up through Sonrisa, DosLineas,
        // Irreconocible and Huella to 5.
        QTest::newRow("antorcha repetida y otra más")
            << QStringList{QStringLiteral("Antorcha"), QStringLiteral("Antorcha")} + Combinacion << 5 << true;
        // Tenis as the third step drops the count from 2 to 0, and the right buttons after it do
        // not recover it.
        QTest::newRow("equivocado en medio") << pasos("Antorcha Sonrisa Tenis DosLineas Irreconocible Huella") << 0
                                             << false;
        QTest::newRow("equivocado y desde el principio")
            << pasos("Antorcha Sonrisa Tenis") + Combinacion << 5 << true;
        QTest::newRow("saltarse uno") << pasos("Antorcha DosLineas") << 0 << false;
        QTest::newRow("huella sola") << pasos("Huella") << 0 << false;
        // Reversed: Huella through Sonrisa all find the count at 0, and only the final Antorcha
        // counts, leaving 1.
        QTest::newRow("al revés") << pasos("Huella Irreconocible DosLineas Sonrisa Antorcha") << 1 << false;
        // The five buttons outside the combination, each as the very first press and as the fifth
        // press after four right ones; Huella after it then finds the count at 0.
        for (const char *b : {"Hielo", "Pistola", "Planta", "Tenis", "Zombi"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 al empezar").arg(QLatin1String(b)))) << pasos(b) << 0 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 tras cuatro").arg(QLatin1String(b))))
                << Combinacion.mid(0, 4) + pasos(b) + pasos("Huella") << 0 << false;
        }
        // Leaving by either way keeps the count, here 2, for the next visit.
        QTest::newRow("ni puta idea guarda la cuenta") << pasos("Antorcha Sonrisa NiPutaIdea") << 2 << false;
        QTest::newRow("el cierre guarda la cuenta") << pasos("Antorcha Sonrisa cierre") << 2 << false;
        QTest::newRow("acabar tras ni puta idea")
            << pasos("Antorcha Sonrisa NiPutaIdea volver DosLineas Irreconocible Huella") << 5 << true;
        QTest::newRow("acabar tras el cierre")
            << pasos("Antorcha Sonrisa DosLineas cierre volver Irreconocible Huella") << 5 << true;
        QTest::newRow("varias visitas")
            << pasos("Antorcha cierre volver Sonrisa NiPutaIdea volver DosLineas Irreconocible cierre volver Huella")
            << 5 << true;
        // A wrong press after coming back resets the count kept from before.
        QTest::newRow("al volver, equivocado")
            << pasos("Antorcha Sonrisa cierre volver Hielo DosLineas Irreconocible Huella") << 0 << false;
    }
    void secuencias()
    {
        QFETCH(QStringList, secuencia);
        QFETCH(int, bien);
        QFETCH(bool, abierta);
        Partida p;
        Form1 &f = p.jugar(5);
        p.juego->menu().hide();  // as the menu's "Juego" leaves it
        // With Zombi2Muerto set, the test expects the order in room 5 to bring up the safe at
        // once.
        p.estado().Zombi2Muerto = 1;
        p.escribir(QStringLiteral("caja fuerte"));
        CajaFuerte &c = p.juego->cajaFuerte();
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&c});
        for (const QString &paso : secuencia) {
            // "volver" types the order again and expects the safe to be the only window.
            if (paso == QLatin1String("volver")) {
                p.escribir(QStringLiteral("caja fuerte"));
                QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&c});
                continue;
            }
            if (paso == QLatin1String("cierre")) {
                c.close();
            } else {
                // The step name is the button's object name; QVERIFY2 reports the step when the
                // button is missing or hidden.
                auto *b = c.findChild<QPushButton *>(paso);
                QVERIFY2(b && b->isVisible(), qPrintable(paso));
                QTest::mouseClick(b, Qt::LeftButton);
            }
            // Both ways of leaving go back to the game window and add no lines.
            if (paso == QLatin1String("cierre") || paso == QLatin1String("NiPutaIdea")) {
                QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
                QCOMPARE(p.respuesta(), QStringList());
            }
        }
        // The count is read from the rules object, since the window itself never shows it.
        QCOMPARE(p.juego->aventura().bien(), bien);
        // The window never tells how the entry goes.
        QCOMPARE(c.Label1->text(), QStringLiteral("Inicie la combinación"));
        // An opened safe leaves only the final window on screen and sets llave to 1.
        if (abierta) {
            QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&p.juego->final_()});
            QCOMPARE(p.estado().llave, qint16(1));
        } else {
            QVERIFY(!p.juego->ventanasVisibles().contains(&p.juego->final_()));
            QCOMPARE(p.estado().llave, qint16(0));
        }
        // In every sequence the player stays in room 5.
        QCOMPARE(p.estado().pantalla, qint16(5));
    }
};

// Builds the application and runs each private slot as a test.
QTEST_MAIN(PruebaCaja)
#include "test_caja.moc"
