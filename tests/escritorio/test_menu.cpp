// The main menu and the information screens through their real widgets: layout, which
// window is in front after every button and close box, and the ways out of the program.
#include "Fixture.h"
#include "desktop/Twips.h"
#include "desktop/Menu.h"
#include "desktop/Acercade.h"
#include "desktop/Final.h"
#include "desktop/Intro.h"
#include "desktop/PutaAyuda.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Wraps one window in a list so it can be compared directly with ventanasVisibles(). Each test
// expects exactly that one window in front and no other.
QList<QWidget *> solo(QWidget *w) { return {w}; }

// A wrapped label whose whole text fits inside it.
bool cabe(const QLabel *l) { return l->heightForWidth(l->width()) <= l->height(); }

// The window of the game named `nombre` ("Form1", "PutaAyuda" ...).
QWidget *ventana(Juego &j, const QString &nombre)
{
    // Names are matched exactly. Any name not listed here, "Final" included, falls through to the
    // final window.
    if (nombre == QLatin1String("Form1"))
        return &j.form1();
    if (nombre == QLatin1String("Menu"))
        return &j.menu();
    if (nombre == QLatin1String("PutaAyuda"))
        return &j.putaAyuda();
    if (nombre == QLatin1String("Intro"))
        return &j.intro();
    if (nombre == QLatin1String("Acercade"))
        return &j.acercade();
    return &j.final_();
}

}  // namespace

// Each slot builds its own Partida, so no window, message or exit request carries over from one
// test to the next. Each `_data` slot feeds its namesake once per row.
class PruebaMenu : public QObject {
    Q_OBJECT
private slots:
    // Checks the main menu's title, icon, client area, button, label and the whole menu bar tree
    // against fixed values.
    void disposicion()
    {
        Partida p;
        Menu &m = p.juego->menu();
        QCOMPARE(m.windowTitle(), QStringLiteral("Menú Principal"));
        QVERIFY(!m.windowIcon().isNull());
        // The client area starts right under the menu bar: its y equals the bar's height. The twip
        // geometries below are measured inside it.
        QCOMPARE(m.cliente->size(), QSize(px(2820), px(2250)));
        QCOMPARE(m.cliente->y(), m.barra->height());
        QCOMPARE(m.Command1->text(), QStringLiteral("Juego"));
        QCOMPARE(m.Command1->geometry(), rectTwips(120, 1680, 855, 375));
        QCOMPARE(m.Label1->text(), QStringLiteral("Menú Principal"));
        QCOMPARE(m.Label1->geometry(), rectTwips(480, 720, 2295, 375));
        QCOMPARE(m.Label1->font().pointSizeF(), 12.0);
        QVERIFY(m.Label1->font().bold());

        // Menus left to right, items top to bottom: objectName and caption as read (the
        // '&' before a mnemonic letter is not shown).
        const auto leido = [](QString t) { return t.remove(QLatin1Char('&')); };
        using Item = std::pair<QString, QString>;
        // The expected bar holds three menus, in order. Each is an (objectName, caption) pair with
        // its items as the same pairs, for example ("salirda", "Salir") under ("Juego", "Juego").
        const std::vector<std::pair<Item, std::vector<Item>>> esperado = {
            {{"Juego", "Juego"}, {{"Ayuda", "Ayuda"}, {"voz", "Voz"}, {"salirda", "Salir"}}},
            {{"Info", "Información"}, {{"VerIntro", "Ver introducción"}, {"Autor", "Sobre el autor"}}},
            {{"Partida", "Partida"},
             {{"CargarPartida", "Cargar Partida"}, {"GuardarPartida", "Guardar Partida"}}},
        };
        // Each top-level action of the bar must carry a submenu. The sizes are compared first, so
        // indexing `esperado` with `i` stays in range.
        const QList<QAction *> menus = m.barra->actions();
        QCOMPARE(menus.size(), qsizetype(esperado.size()));
        for (qsizetype i = 0; i < menus.size(); ++i) {
            const auto &[menu, items] = esperado[std::size_t(i)];
            // QVERIFY stops the test here when an action has no submenu, before it is dereferenced
            // below.
            QMenu *submenu = menus[i]->menu();
            QVERIFY(submenu);
            QCOMPARE(submenu->objectName(), menu.first);
            QCOMPARE(leido(submenu->title()), menu.second);
            const QList<QAction *> acciones = submenu->actions();
            // Item counts are checked before the inner loop so `items[k]` is always valid.
            // Captions are compared after `leido` strips the '&'.
            QCOMPARE(acciones.size(), qsizetype(items.size()));
            for (qsizetype k = 0; k < acciones.size(); ++k) {
                QCOMPARE(acciones[k]->objectName(), items[std::size_t(k)].first);
                QCOMPARE(leido(acciones[k]->text()), items[std::size_t(k)].second);
            }
        }
    }

    // At start-up only the main menu is visible.
    void arranque()
    {
        Partida p;
        QCOMPARE(p.juego->ventanasVisibles(), solo(&p.juego->menu()));
    }

    // Each row names how the menu is left and the window that must be alone in front afterwards.
    void desdeElMenu_data()
    {
        QTest::addColumn<QString>("accion");   // a menu item, "Command1" or "cerrar"
        QTest::addColumn<QString>("destino");  // the one window in front afterwards
        QTest::newRow("Juego") << QStringLiteral("Command1") << QStringLiteral("Form1");
        QTest::newRow("cierre del menú") << QStringLiteral("cerrar") << QStringLiteral("Form1");
        QTest::newRow("Ayuda") << QStringLiteral("Ayuda") << QStringLiteral("PutaAyuda");
        QTest::newRow("Ver introducción") << QStringLiteral("VerIntro") << QStringLiteral("Intro");
        QTest::newRow("Sobre el autor") << QStringLiteral("Autor") << QStringLiteral("Acercade");
    }
    // The action is done in one of three ways: a real click on Command1, closing the menu window,
    // or triggering the menu item found by the objectName checked in `disposicion`.
    void desdeElMenu()
    {
        QFETCH(QString, accion);
        QFETCH(QString, destino);
        Partida p;
        Menu &m = p.juego->menu();
        if (accion == QLatin1String("Command1"))
            QTest::mouseClick(m.Command1, Qt::LeftButton);
        else if (accion == QLatin1String("cerrar"))
            QVERIFY(m.close());
        else
            m.findChild<QAction *>(accion)->trigger();
        // Exactly one window is in front after the action; the menu itself is hidden.
        QCOMPARE(p.juego->ventanasVisibles(), solo(ventana(*p.juego, destino)));
        if (destino == QLatin1String("Form1")) {
            // "Juego" puts the focus in the command box; the close box leaves it alone.
            QCOMPARE(p.form().focusWidget() == p.form().Text1, accion == QLatin1String("Command1"));
        }
        // None of these routes shows a message box or asks the program to end.
        QVERIFY(p.plataforma.mensajes.empty());
        QVERIFY(p.plataforma.finales.empty());
    }

    // Builds eight rows: four screens, each left once by its own button and once by its close box.
    // Row names read, for example, "ayuda, botón".
    void vueltaAlMenu_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("desde");   // the menu item or game button that opens it
        QTest::addColumn<bool>("conBoton");   // its button, or else its close box
        for (const bool boton : {true, false}) {
            const char *como = boton ? "botón" : "cierre";
            // The lambda captures `como` and `boton` by reference, so each row takes the current
            // pass of the outer loop.
            const auto fila = [&](const char *que, const char *pantalla, const char *desde) {
                QTest::addRow("%s, %s", que, como)
                    << QString::fromLatin1(pantalla) << QString::fromLatin1(desde) << boton;
            };
            fila("ayuda", "PutaAyuda", "Ayuda");
            fila("ayuda desde el juego", "PutaAyuda", "Command2");
            fila("introducción", "Intro", "VerIntro");
            fila("autor", "Acercade", "Autor");
        }
    }
    void vueltaAlMenu()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, desde);
        QFETCH(bool, conBoton);
        Partida p;
        Menu &m = p.juego->menu();
        // The help is reached from the game: first Command1 enters the game window, then that
        // window's Command2 opens the help.
        if (desde == QLatin1String("Command2")) {
            QTest::mouseClick(m.Command1, Qt::LeftButton);
            QTest::mouseClick(p.form().Command2, Qt::LeftButton);
        } else {
            m.findChild<QAction *>(desde)->trigger();
        }
        QWidget *w = ventana(*p.juego, pantalla);
        QCOMPARE(p.juego->ventanasVisibles(), solo(w));
        if (conBoton) {
            // The introduction's button is named "Volver"; the other screens use "Command1".
            auto *boton = w->findChild<QPushButton *>(pantalla == QLatin1String("Intro")
                                                          ? QStringLiteral("Volver")
                                                          : QStringLiteral("Command1"));
            QTest::mouseClick(boton, Qt::LeftButton);
        } else {
            // close() must return true, meaning the window accepted being closed rather than
            // refusing it.
            QVERIFY(w->close());
        }
        // Always the menu, also when the help was opened from the game window.
        QCOMPARE(p.juego->ventanasVisibles(), solo(&m));
        QVERIFY(p.plataforma.mensajes.empty());
        QVERIFY(p.plataforma.finales.empty());
    }

    void finDelJuego_data()
    {
        QTest::addColumn<bool>("conBoton");
        QTest::newRow("FIN") << true;
        QTest::newRow("cierre de la ventana final") << false;
    }
    // Opens the final window directly. Both its button and its close box must ask for exactly one
    // exit with code 0.
    void finDelJuego()
    {
        QFETCH(bool, conBoton);
        Partida p;
        Final &f = static_cast<Final &>(p.abrir(IdVentana::Final));
        if (conBoton)
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        else
            f.close();
        QCOMPARE(p.plataforma.finales, std::vector<int>{0});
        QVERIFY(p.plataforma.mensajes.empty());
        // Ending the game writes no saved game into the game's folder.
        QVERIFY(!QFile::exists(p.dir.filePath(QStringLiteral("partida.pit"))));
    }

    // The menu's "Salir" item ends the program like the final window: one exit with code 0, no
    // message, no save.
    void salir()
    {
        Partida p;
        p.juego->menu().salirda->trigger();
        QCOMPARE(p.plataforma.finales, std::vector<int>{0});
        QVERIFY(p.plataforma.mensajes.empty());
        QVERIFY(!QFile::exists(p.dir.filePath(QStringLiteral("partida.pit"))));
    }

    // Checks the help window's texts, fonts, twip geometry and the four lines drawing its frame.
    void ayuda()
    {
        Partida p;
        PutaAyuda &a = p.juego->putaAyuda();
        QCOMPARE(a.windowTitle(), QStringLiteral("Ayuda"));
        QCOMPARE(a.size(), QSize(px(6690), px(4275)));
        QCOMPARE(a.Label2->text(), QStringLiteral("¿Cómo se juega?"));
        QCOMPARE(a.Label2->geometry(), rectTwips(2040, 360, 2415, 495));
        QVERIFY(a.Label2->font().bold() && a.Label2->font().underline());
        QCOMPARE(a.Label2->font().pointSizeF(), 12.0);
        QCOMPARE(a.Label1->text(),
                 QStringLiteral(
                     "Aventura conversacional. Usted tendrá en escribir las ordenes que quiera "
                     "ejecutar, y dependiendo de estas el protagonista las hará o no (según lo que "
                     "escriba). Podrá utilizar cuantos verbos quiera o piense que haga falta, por "
                     "ejemplo: \"Usar, Mirar, Coger...\", etc. Nunca sin modificar el verbo (si la "
                     "orden es \"Mirar la ventana\", no podrá escribir \"Mira la ventana\", de lo "
                     "contrario la orden será errónea). Para saber el nombre de los objetos que "
                     "puede utilizar en cada pantalla, pase el ratón por encima del dibujo, y abajo "
                     "te saldrá escrito su nombre, y de esa manera poder utilizarlo, etc ..."));
        QCOMPARE(a.Label1->geometry(), rectTwips(240, 1200, 6135, 1935));
        QVERIFY(a.Label1->font().families().contains(QStringLiteral("Arial")));
        QCOMPARE(a.Label1->font().pointSizeF(), 9.0);
        // The long help text must fit inside its label at the label's width, so none of it is cut
        // off.
        QVERIFY(cabe(a.Label1));
        QCOMPARE(a.Command1->text(), QStringLiteral("Vale, lo entiendo"));
        QCOMPARE(a.Command1->geometry(), rectTwips(120, 3600, 1455, 375));
        // The frame: top, right, bottom and left edges of (120, 1080)-(6480, 3240).
        const QRect marco(QPoint(px(120), px(1080)), QPoint(px(6480), px(3240)));
        // Each line is a zero-thickness rectangle between two corners of `marco`: top, right,
        // bottom, left.
        QCOMPARE(a.Line1->geometry(), QRect(marco.topLeft(), marco.topRight()));
        QCOMPARE(a.Line2->geometry(), QRect(marco.topRight(), marco.bottomRight()));
        QCOMPARE(a.Line3->geometry(), QRect(marco.bottomLeft(), marco.bottomRight()));
        QCOMPARE(a.Line4->geometry(), QRect(marco.topLeft(), marco.bottomLeft()));
    }

    // Checks the final window's texts, fonts and geometry, and that both labels show their whole
    // wrapped text.
    void final_()
    {
        Partida p;
        Final &f = p.juego->final_();
        QCOMPARE(f.windowTitle(), QStringLiteral("Fin del juego"));
        QCOMPARE(f.size(), QSize(px(6150), px(3090)));
        QCOMPARE(f.Label1->text(), QStringLiteral("¡¡Enhorabuena, te has pasado el juego!!"));
        QVERIFY(f.Label1->font().families().contains(QStringLiteral("Arial")));
        QVERIFY(f.Label1->font().bold() && f.Label1->font().underline());
        QCOMPARE(f.Label1->geometry(), rectTwips(600, 240, 5055, 735));
        QCOMPARE(f.Label2->text(),
                 QStringLiteral(
                     "Has acertado la combinación de la caja fuerte, y has cogido la llave de la "
                     "puerta principal que había en el interior,  ¡la clave eran los cuadros!.  "
                     "Enhorabuena, has podido salir de la casa tranquilamente. Pero, por "
                     "desgracia, sin querer te dejas la puerta abierta ... ¿Será eso, gesto de "
                     "irresponsabilidad en un futuro ...?, todo se verá a su tiempo."));
        QCOMPARE(f.Label2->geometry(), rectTwips(480, 1080, 5295, 1095));
        QVERIFY(cabe(f.Label1) && cabe(f.Label2));
        QCOMPARE(f.Command1->text(), QStringLiteral("FIN"));
        QCOMPARE(f.Command1->geometry(), rectTwips(2520, 2400, 855, 375));
        QVERIFY(f.Command1->font().bold());
        QCOMPARE(f.Command1->font().pointSizeF(), 12.0);
    }

    // The introduction paints its comic instead of using a box, so it is checked by comparing
    // rendered pixels.
    void introYAutor()
    {
        Partida p;
        Intro &i = p.juego->intro();
        QCOMPARE(i.windowTitle(), QStringLiteral("Introducción ..."));
        QCOMPARE(i.size(), QSize(px(7470), px(7380)));
        QCOMPARE(i.Volver->text(), QStringLiteral("Volver"));
        QCOMPARE(i.Volver->geometry(), rectTwips(240, 6840, 975, 375));
        // The comic from the top-left corner, a dark strip below it for the button.
        QCOMPARE(i.fondo.deviceIndependentSize().toSize(), QSize(500, 440));
        // grab() renders the whole window as it would appear. Three points inside the 500×440
        // comic must match the source picture.
        const QImage pintado = i.grab().toImage();
        const QImage comic = i.fondo.toImage();
        for (const QPoint punto : {QPoint(5, 5), QPoint(250, 220), QPoint(495, 435)})
            QCOMPARE(pintado.pixelColor(punto), comic.pixelColor(punto));
        // Point (400, 470) lies below the 440-pixel-high comic, in the strip kept for the button,
        // and must be black.
        QCOMPARE(pintado.pixelColor(400, 470), QColor(Qt::black));

        Acercade &a = p.juego->acercade();
        QCOMPARE(a.windowTitle(), QStringLiteral("Sobre el autor"));
        QCOMPARE(a.size(), QSize(px(5475), px(5610)));
        // The picture's place is given in twips through px(), but its size is the picture's own
        // 350×248, matching its logical size on the next line.
        QCOMPARE(a.Image1->geometry(), QRect(px(120), px(120), 350, 248));
        QCOMPARE(a.Image1->pixmap().deviceIndependentSize().toSize(), QSize(350, 248));
        QVERIFY(a.Label1->text().contains(QStringLiteral("zarpolin"), Qt::CaseInsensitive));
        QVERIFY(!a.Label2->text().isEmpty());
        for (const QLabel *l : {a.Label1, a.Label2})
            QCOMPARE(l->font().pointSizeF(), 9.75);
        QCOMPARE(a.Label1->geometry(), rectTwips(240, 3960, 4575, 255));
        QCOMPARE(a.Label2->geometry(), rectTwips(240, 4200, 4455, 255));
        QCOMPARE(a.Command1->text(), QStringLiteral("Volver"));
        QCOMPARE(a.Command1->geometry(), rectTwips(240, 4920, 1095, 495));
    }
};

// Creates the application and runs every private slot above, with each data row as a separate run.
QTEST_MAIN(PruebaMenu)
#include "test_menu.moc"
