// The creature in the toilet through its real widgets: each choice hands back to the game
// window and adds its lines there; only hitting the creature sets the tooth and NoSalir.
#include "Fixture.h"
#include "desktop/Twips.h"
#include "desktop/Menu.h"
#include "desktop/Bicharraco.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Meets the creature the way the player does: "vater" in the bathroom.
Bicharraco &irAlVater(Partida &p)
{
    // Room 8 is where the order is typed; with the menu hidden, the creature's window is the only
    // one left visible, which the checks below rely on.
    p.jugar(8);
    p.juego->menu().hide();  // as the menu's "Juego" leaves it
    p.escribir(QStringLiteral("vater"));
    // Returns the game's own creature window, so tests can compare the visible windows against its
    // address.
    return p.juego->bicharraco();
}

// Looks the button up by object name, so data rows can name it as a plain string; the result is
// null when no child has that name.
QPushButton *botonLlamado(Bicharraco &b, const QString &nombre)
{
    return b.findChild<QPushButton *>(nombre);
}

}  // namespace

class PruebaBicharraco : public QObject {
    Q_OBJECT
private slots:
    void ventana()
    {
        Partida p;
        Bicharraco &b = irAlVater(p);
        // While the player chooses, the creature's window is the only one on screen and the game
        // window stays hidden.
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&b});
        QCOMPARE(b.windowTitle(), QStringLiteral("Nublerio en \"La Zurrumbla\""));
        // px turns twips into pixels; the window measures 4395 by 7845 twips.
        QCOMPARE(b.size(), QSize(px(4395), px(7845)));
        QCOMPARE(b.Fondo->geometry(), QRect(0, 0, 300, 372));
        QCOMPARE(b.Label1->text(),
                 QStringLiteral("Te acercas al vater y te sale un bicho muy grande y con cara de imbecil... ¿Qué haces?"));
        // The label runs from 5640 to 6255 twips down, so its lower part lies under the first
        // button, which starts at 6120.
        QCOMPARE(b.Label1->geometry(), rectTwips(120, 5640, 4215, 615));
        QVERIFY(b.Label1->wordWrap());
        QVERIFY(b.Label1->font().bold());
        // Each entry is a button, its caption and its top in twips; the tops step by 360 and every
        // button is 255 high.
        const std::tuple<QPushButton *, const char *, int> botones[] = {
            {b.Chiste, "Contarle un chiste verde", 6120}, {b.Culo, "Enseñarle el culo", 6480},
            {b.Pegarle, "Intentar pegarle", 6840},        {b.Escupir, "Escupirle", 7200},
            {b.Alejarse, "Alejarse", 7560},
        };
        for (const auto &[w, texto, top] : botones) {
            QCOMPARE(w->text(), QString::fromUtf8(texto));
            QCOMPARE(w->geometry(), rectTwips(120, top, 4215, 255));
            // The buttons lie above the label, whose box reaches under the first of them.
            QVERIFY(b.children().indexOf(b.Label1) < b.children().indexOf(w));
        }
        // Focus starts on Chiste, but the chain then goes Culo, Escupir, Alejarse, Pegarle, which
        // is not the on-screen order, where Pegarle sits third.
        QCOMPARE(b.focusWidget(), b.Chiste);
        QCOMPARE(b.Chiste->nextInFocusChain(), b.Culo);
        QCOMPARE(b.Culo->nextInFocusChain(), b.Escupir);
        QCOMPARE(b.Escupir->nextInFocusChain(), b.Alejarse);
        QCOMPARE(b.Alejarse->nextInFocusChain(), b.Pegarle);
    }

    // Each row gives the object name of the button to click, the lines it must add, and whether it
    // hits the creature.
    void elecciones_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<bool>("pega");
        // Only this row has pega set, so it is the only one expected to set Diente and NoSalir.
        QTest::newRow("intentar pegarle") << QStringLiteral("Pegarle") << QStringList{
            QStringLiteral("¡¡Toma puñetazo bicho feo!!"), QStringLiteral("Coño, le he arrancado un diente, lo cogeré"),
            QStringLiteral("¡Este tío no tiene cojones a volver salir!"), QStringLiteral("otra vez ...")} << true;
        QTest::newRow("alejarse") << QStringLiteral("Alejarse") << QStringList{
            QStringLiteral("¡Coño!, que bicho más feo, será mejor que me aleje"), QStringLiteral("de esa cosa ...")} << false;
        QTest::newRow("escupirle") << QStringLiteral("Escupir") << QStringList{
            QStringLiteral("¡¡Toma gargajo verde!!"), QStringLiteral("No ha pasado nada, y eso que el gargajo era"),
            QStringLiteral("de mocos verdes y rojos ...")} << false;
        QTest::newRow("enseñarle el culo") << QStringLiteral("Culo") << QStringList{
            QStringLiteral("¡¡Toma culo, bicharraco feo!!"), QStringLiteral("...No ha pasado nada..."),
            QStringLiteral("A lo mejor no le mola mi culo, ¿no?")} << false;
        QTest::newRow("contarle un chiste") << QStringLiteral("Chiste") << QStringList{
            QStringLiteral("- Este era un tío que se va a follar al puticlú"),
            QStringLiteral("con cien duros y dice ... ¡coño, no me acuerdo!."),
            QStringLiteral("De todos modos, no ha pasado nada.")} << false;
    }
    void elecciones()
    {
        QFETCH(QString, boton);
        QFETCH(QStringList, lineas);
        QFETCH(bool, pega);
        Partida p;
        Bicharraco &b = irAlVater(p);
        Form1 &f = p.form();
        // The choice appends: whatever the list holds stays in front of its lines.
        f.List1->addItem(QStringLiteral("lo que ya había"));
        // The button is found by its object name from the data row and clicked like the player
        // would.
        QTest::mouseClick(botonLlamado(b, boton), Qt::LeftButton);
        // Whichever choice is made, the creature's window goes away and only the game window
        // shows.
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        QCOMPARE(p.respuesta(), QStringList{QStringLiteral("lo que ya había")} + lineas);
        // Diente and NoSalir move together: both 1 after a hit, both 0 after any other choice.
        QCOMPARE(p.estado().Diente, qint16(pega ? 1 : 0));
        QCOMPARE(p.estado().NoSalir, qint16(pega ? 1 : 0));
        // The six other flags stay at zero whatever the choice.
        QCOMPARE(p.estado().llave + p.estado().brebaje + p.estado().Diario + p.estado().Pistola + p.estado().Zombi1Muerto + p.estado().Zombi2Muerto, 0);

        // Until it is hit, the creature comes out again with the same choices; after, never.
        p.escribir(QStringLiteral("vater"));
        // After a hit the order no longer opens the window and only answers with two lines; the
        // test expects no earlier lines in the list.
        if (pega) {
            QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
            QCOMPARE(p.respuesta(), (QStringList{QStringLiteral("Mejor me alejo, no sea que salga otra vez el bicho ese"),
                                                 QStringLiteral("y esta vez me parta la cara ...")}));
        } else {
            // Without a hit the window comes back, and the same button gives the same lines, now
            // alone in the list because the order was typed again.
            QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&b});
            QTest::mouseClick(botonLlamado(b, boton), Qt::LeftButton);
            QCOMPARE(p.respuesta(), lineas);
        }
    }

    // Leaving by the close box instead of a choice: back to the game window, no lines, and neither
    // Diente nor NoSalir set.
    void cierre()
    {
        Partida p;
        Bicharraco &b = irAlVater(p);
        Form1 &f = p.form();
        b.close();
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        QCOMPARE(p.respuesta(), QStringList());
        QCOMPARE(p.estado().Diente + p.estado().NoSalir, 0);
        // Closed, not beaten: the next visit loads it afresh.
        p.escribir(QStringLiteral("vater"));
        // Because nothing was set, typing the order again brings the same window back up.
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&b});
    }
};

// Builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(PruebaBicharraco)
#include "test_bicharraco.moc"
