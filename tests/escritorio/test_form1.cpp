// The game window through its real widgets: layout, the interpreter frame, the orders that
// work in every room, the inventory, the ways out and the hotspot label.
#include "Fixture.h"
#include "core/Ordenes.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The goodbye text; two of the three ways out add a final period.
const QString Adios = QStringLiteral("¡Gracias por jugar!, y vuelva pronto");

// The random replies at the test platform's clock (1234.5 seconds past midnight).
const QString Mirar = QStringLiteral("Mmm ... Cojonudo, ¿verdad?");
// The reply for an order the game does not understand, at the test clock.
const QString NoPuedo = QStringLiteral("Intenta expresarte de otra manera ...");
const QString Revista = QStringLiteral("Mmmm ... culitos y tetasss!!");
}  // namespace

using Banderas = QList<int>;  // values of llave .. Pistola, in the state's order

// Each slot builds its own Partida, so no game state carries over between tests.
class PruebaForm1 : public QObject {
    Q_OBJECT
private slots:
    void disposicion()
    {
        Partida p;
        Form1 &f = p.form();
        QCOMPARE(f.windowTitle(), QStringLiteral("Nublerio en \"La Zurrumbla\""));
        // The window is 642 by 520 pixels, while the controls below are placed in twips.
        QCOMPARE(f.size(), QSize(642, 520));
        const std::pair<QWidget *, QRect> controles[] = {
            {f.Command3, rectTwips(1800, 7440, 735, 255)}, {f.Text1, rectTwips(120, 7080, 4095, 285)},
            {f.List1, rectTwips(4440, 7080, 5055, 645)},   {f.Command2, rectTwips(960, 7440, 735, 255)},
            {f.Command1, rectTwips(120, 7440, 735, 255)},  {f.Label1, rectTwips(2640, 7440, 1575, 255)},
            {f.Image1, QRect(-8, -8, 651, 474)},
        };
        for (const auto &[w, r] : controles)
            QCOMPARE(w->geometry(), r);
        // The four figures are given in plain pixels, and all start hidden and disabled.
        const std::pair<FiguraDibujada *, QRect> figuras[] = {
            {f.Libro, QRect(608, 296, 28, 28)},     {f.Zombi2, QRect(240, 264, 100, 153)},
            {f.Pistolita, QRect(384, 320, 28, 28)}, {f.Zombi1, QRect(472, 224, 100, 210)},
        };
        for (const auto &[fig, r] : figuras) {
            QCOMPARE(fig->geometry(), r);
            QVERIFY(fig->isHidden() && !fig->isEnabled());
        }
        QCOMPARE(f.Command1->text(), QStringLiteral("Menu"));
        QCOMPARE(f.Command2->text(), QStringLiteral("Ayuda"));
        QCOMPARE(f.Command3->text(), QStringLiteral("Objetos"));
        // Until the mouse moves over the picture, the label shows its own name.
        QCOMPARE(f.Label1->text(), QStringLiteral("Label1"));
        QVERIFY(f.Label1->font().bold());
        QCOMPARE(f.Line1->geometry(), QRect(288, 472, 1, 40));
        // Later controls lie above earlier ones; the room picture beneath all, and the
        // figures it draws in their own order.
        const QList<QWidget *> hijos = f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The picture is the first child, so every other control lies above it.
        QCOMPARE(hijos.indexOf(f.Image1), 0);
        QVERIFY(hijos.indexOf(f.Command1) < hijos.indexOf(f.Command3));
        // The picture draws the figures in this order, which is not the order they were built in.
        QCOMPARE(f.Image1->figuras, (QList<FiguraDibujada *>{f.Zombi1, f.Pistolita, f.Zombi2, f.Libro}));
        // Tab order: Command1, Command2, List1, Text1, Command3.
        QList<QWidget *> orden;
        const QList<QWidget *> controles5{f.Command1, f.Command2, f.List1, f.Text1, f.Command3};
        // Walks the focus chain from Command1, keeping each of the five controls the first time it
        // appears, until all five are found.
        for (QWidget *w = f.Command1; orden.size() < 5; w = w->nextInFocusChain())
            if (controles5.contains(w) && !orden.contains(w))
                orden << w;
        QCOMPARE(orden, controles5);
        // No timer runs before any enemy walks.
        QVERIFY(!p.juego->reloj().isActive());
        QVERIFY(!f.windowIcon().isNull());
    }

    void arranque()
    {
        Partida p;
        Form1 &f = p.form();
        QCOMPARE(p.estado().pantalla, qint16(1));
        // Picture folders are relative to the working directory, one for rooms and one for
        // enemies.
        QCOMPARE(p.juego->dibujos().ruta, QStringLiteral("./Fondos/"));
        QCOMPARE(p.juego->dibujos().rutaMalos, QStringLiteral("./Malos/"));
        // The window is built hidden; the room picture is checked only after it is shown.
        QVERIFY(!f.isVisible());
        QCOMPARE(p.estado().llave + p.estado().Zombi2Muerto + p.estado().NoSalir + p.estado().brebaje + p.estado().Diente + p.estado().Diario +
                     p.estado().Zombi1Muerto + p.estado().Pistola + p.estado().pasos, 0);
        f.show();
        // Showing the window loads the first room's picture at the picture's full size.
        QCOMPARE(f.Image1->pixmap().deviceIndependentSize().toSize(), QSize(651, 474));
        QVERIFY(!f.Image1->pixmap().toImage().isNull());
    }

    // The orders that work anywhere, with and without the flag they need.
    void ordenesGenerales_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<Banderas>("banderas");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("esperado");
        // Flag values in this order: llave, Zombi2Muerto, NoSalir, brebaje, Diente, Diario,
        // Zombi1Muerto, Pistola, as laid out below.
        const Banderas ninguna{0, 0, 0, 0, 0, 0, 0, 0};
        const Banderas todas{1, 1, 1, 1, 1, 1, 1, 1};
        const auto fila = [](const char *n, int sala, Banderas b, const char *orden, QStringList r) {
            QTest::newRow(n) << sala << b << QString::fromUtf8(orden) << r;
        };
        fila("llave", 1, todas, "mirar llave", {QStringLiteral("Una bonita llave, nada más ...")});
        // Without the key, "mirar llave" falls back to the random reply for looking.
        fila("llave sin ella", 1, ninguna, "mirar llave", {Mirar});
        fila("mojar diente", 1, todas, "mojar diente brebaje",
             {QStringLiteral("Con que el diente se moje una vez con el brebaje,"), QStringLiteral("sobrará...")});
        // The two words in this order also give the tooth answer, with no verb needed.
        fila("brebaje diente", 1, todas, "brebaje diente y ya",
             {QStringLiteral("Con que el diente se moje una vez con el brebaje,"), QStringLiteral("sobrará...")});
        // Only brebaje is held; without Diente the order is not understood.
        fila("mojar sin diente", 1, Banderas{0, 0, 0, 1, 0, 0, 0, 0}, "mojar diente brebaje", {NoPuedo});
        fila("diente", 1, todas, "mirar diente",
             {QStringLiteral("Es el diente del bicharraco del vater."), QStringLiteral("Es amarillo y negro a la vez ...")});
        fila("diente sin el", 1, ninguna, "mirar diente", {Mirar});
        fila("brebaje", 1, todas, "observar brebaje", {QStringLiteral("Es de color verde, ¡bag!, que mal huele ...")});
        fila("pistola", 1, todas, "ver pistola", {QStringLiteral("Pues una simple pistola, sólo que esta está descagada")});
        fila("pistola sin ella", 1, ninguna, "ver pistola", {Mirar});
        fila("mirar solo", 1, ninguna, "mirar", {Mirar});
        fila("ver techo", 1, ninguna, "ver techo", {Mirar});
        fila("revista", 1, ninguna, "leer revista porno", {Revista});
        fila("no entiende", 1, ninguna, "bailar", {NoPuedo});
        // Blanks alone count as an order not understood, unlike an empty box, which does nothing.
        fila("solo blancos", 1, ninguna, "   ", {NoPuedo});
        // Rooms 0 and 9 still answer the orders that work anywhere.
        fila("sala fuera de rango", 0, todas, "mirar llave", {QStringLiteral("Una bonita llave, nada más ...")});
        fila("sala fuera de rango sin orden", 9, ninguna, "coger algo", {NoPuedo});
        // Only the value 1 counts as holding an item; 2 falls back to the plain look.
        fila("bandera en 2", 1, Banderas{2, 2, 2, 2, 2, 2, 2, 2}, "mirar llave", {Mirar});
    }
    void ordenesGenerales()
    {
        QFETCH(int, sala);
        QFETCH(Banderas, banderas);
        QFETCH(QString, orden);
        QFETCH(QStringList, esperado);
        Partida p;
        Form1 &f = p.jugar(sala);
        // Pointers to the state's flags in Banderas order, so one loop sets them and another
        // checks them afterwards.
        qint16 *b[] = {&p.estado().llave, &p.estado().Zombi2Muerto, &p.estado().NoSalir, &p.estado().brebaje,
                       &p.estado().Diente, &p.estado().Diario, &p.estado().Zombi1Muerto, &p.estado().Pistola};
        for (int i = 0; i < 8; ++i)
            *b[i] = qint16(banderas[i]);
        // The test expects only the new reply afterwards, so typing an order empties the list
        // first.
        f.List1->addItem(QStringLiteral("respuesta anterior"));
        p.escribir(orden);
        QCOMPARE(p.respuesta(), esperado);
        // The box is cleared once the order is read.
        QCOMPARE(f.Text1->text(), QString());
        QVERIFY(p.plataforma.mensajes.empty());
        for (int i = 0; i < 8; ++i)
            QCOMPARE(int(*b[i]), banderas[i]);  // these orders change no state
    }

    // Each draw is seeded afresh from the clock: the same second gives the same line, and
    // these seconds give every line of the three lists, word for word.
    void respuestasAlAzar_data()
    {
        QTest::addColumn<QString>("orden");
        // Seconds past midnight to set the test platform's clock to.
        QTest::addColumn<float>("segundos");
        QTest::addColumn<QString>("linea");
        const auto fila = [](const char *orden, float segundos, const char *linea) {
            QTest::newRow(qPrintable(QStringLiteral("%1 a los %2 s").arg(QString::fromUtf8(orden)).arg(segundos)))
                << QString::fromUtf8(orden) << segundos << QString::fromUtf8(linea);
        };
        // At 8 seconds the reply matches the one at the default clock, as the constants above
        // show.
        fila("mirar", 8, "Mmm ... Cojonudo, ¿verdad?");
        fila("mirar", 0, "Es algo que se suele ver muy a menudo");
        fila("mirar", 4, "No es nada importante ...");
        fila("bailar", 8, "Intenta expresarte de otra manera ...");
        fila("bailar", 0, "¡No puedo hacer eso!");
        fila("bailar", 4, "No creo que eso sea posible ...");
        fila("revista porno", 8, "Mmmm ... culitos y tetasss!!");
        fila("revista porno", 2, "Tengo que salir de esta casa, y no pajearme ...");
        fila("revista porno", 0, "¡¡Chochos y más chochos!!, joé, que guay");
        fila("revista porno", 6, "Mejor será que no la mire mucho, no sea que la cosa 'suba'");
        fila("revista porno", 4, "Mi querida revista porno, la llevo conmigo para los momentos difíciles");
    }
    void respuestasAlAzar()
    {
        QFETCH(QString, orden);
        QFETCH(float, segundos);
        QFETCH(QString, linea);
        Partida p;
        p.jugar(1);
        // Sets the clock the next draw is seeded from.
        p.plataforma.segundos = segundos;
        // Two orders at the same second must give the same line, which holds only if each draw is
        // seeded afresh.
        for (int vez = 0; vez < 2; ++vez) {
            p.escribir(orden);
            QCOMPARE(p.respuesta(), QStringList{linea});
        }
    }

    void introVacioNoHaceNada()
    {
        Partida p;
        Form1 &f = p.jugar(1);
        p.escribir(QStringLiteral("mirar"));
        const QStringList antes = p.respuesta();
        f.Text1->clear();
        // An empty box on Enter leaves the list and the room as they were.
        QTest::keyClick(f.Text1, Qt::Key_Enter);  // the keypad's Enter too
        QCOMPARE(p.respuesta(), antes);
        QCOMPARE(p.estado().pantalla, qint16(1));
    }

    void salidas_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        // "salir" and the close box add a period to the goodbye; Escape does not.
        QTest::newRow("orden salir") << QStringLiteral("salir") << Adios + QLatin1Char('.');
        QTest::newRow("escape") << QStringLiteral("escape") << Adios;
        QTest::newRow("cierre") << QStringLiteral("cierre") << Adios + QLatin1Char('.');
    }
    void salidas()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        Partida p;
        Form1 &f = p.jugar(1);
        f.List1->addItem(QStringLiteral("respuesta anterior"));
        if (como == QLatin1String("salir")) {
            p.escribir(QStringLiteral("salir"));
        } else if (como == QLatin1String("escape")) {
            f.Text1->setText(QStringLiteral("algo escrito"));
            // Escape leaves even with text half written in the box.
            QTest::keyClick(f.Text1, Qt::Key_Escape);
        } else {
            f.close();
        }
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes[0].texto, mensaje);
        QCOMPARE(p.plataforma.mensajes[0].titulo, QStringLiteral("Salir"));
        QVERIFY(p.plataforma.mensajes[0].icono == Plataforma::Icono::Exclamacion);
        // The game is ended once, with code 0.
        QCOMPARE(p.plataforma.finales, std::vector<int>{0});
        if (como == QLatin1String("salir"))  // "SALIR" touches neither box nor list
            QCOMPARE(f.Text1->text(), QStringLiteral("salir"));
        // Only the close box is exempt from this check; the other two ways leave the list as it
        // was.
        if (como != QLatin1String("cierre"))
            QCOMPARE(p.respuesta(), QStringList{QStringLiteral("respuesta anterior")});
    }

    void objetos_data()
    {
        QTest::addColumn<Banderas>("banderas");
        QTest::addColumn<QStringList>("esperado");
        // The list always opens with the heading and the magazine, whatever is held.
        const QStringList base{QStringLiteral("Objetos: "), QStringLiteral("- Revista Porno")};
        QTest::newRow("ninguno") << Banderas{0, 0, 0, 0, 0, 0, 0, 0} << base;
        // Held items follow in a fixed order: Pistola, Diario, Diente, Brebaje, Llave.
        QTest::newRow("todos") << Banderas{1, 1, 1, 1, 1, 1, 1, 1}
                               << base + QStringList{QStringLiteral("- Pistola"), QStringLiteral("- Diario"),
                                                     QStringLiteral("- Diente"), QStringLiteral("- Brebaje"),
                                                     QStringLiteral("- Llave")};
        // llave and Diario are 1 and listed; brebaje and Pistola are 2 and left out.
        QTest::newRow("un dos no cuenta") << Banderas{1, 0, 0, 2, 0, 1, 0, 2}
                                          << base + QStringList{QStringLiteral("- Diario"), QStringLiteral("- Llave")};
    }
    void objetos()
    {
        QFETCH(Banderas, banderas);
        QFETCH(QStringList, esperado);
        Partida p;
        Form1 &f = p.jugar(4);
        qint16 *b[] = {&p.estado().llave, &p.estado().Zombi2Muerto, &p.estado().NoSalir, &p.estado().brebaje,
                       &p.estado().Diente, &p.estado().Diario, &p.estado().Zombi1Muerto, &p.estado().Pistola};
        for (int i = 0; i < 8; ++i)
            *b[i] = qint16(banderas[i]);
        // Clicking Objetos also clears half-written text.
        f.Text1->setText(QStringLiteral("a medio escribir"));
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(p.respuesta(), esperado);
        QCOMPARE(f.Text1->text(), QString());
    }

    void etiquetaBajoElRaton()
    {
        Partida p;
        Form1 &f = p.jugar(1);
        QCOMPARE(f.Label1->text(), QStringLiteral("Label1"));
        // The door's hotspot starts at 285 twips across; 284 is outside it and empties the label.
        moverRatonTwips(f.Image1, 285, 2430);
        QCOMPARE(f.Label1->text(), QStringLiteral("Puerta"));
        moverRatonTwips(f.Image1, 284, 2430);
        QCOMPARE(f.Label1->text(), QString());
        moverRatonTwips(f.Image1, 1230, 5760);
        QCOMPARE(f.Label1->text(), QStringLiteral("Puerta"));
        // Moves over other controls do not touch the label.
        moverRaton(f.List1, QPointF(5, 5));  // other controls leave the label alone
        QCOMPARE(f.Label1->text(), QStringLiteral("Puerta"));
    }

    // Over its whole rectangle, and only there, a figure names itself, and only in its own
    // room. The walking ones are taken mid-walk, off the place they start from.
    void iconosSeNombranEnSuSala_data()
    {
        QTest::addColumn<QString>("icono");
        QTest::addColumn<int>("sala");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("diario") << QStringLiteral("Libro") << 7 << QStringLiteral("Diario");
        QTest::newRow("pistola") << QStringLiteral("Pistolita") << 3 << QStringLiteral("Pistola");
        QTest::newRow("zombi") << QStringLiteral("Zombi1") << 2 << QStringLiteral("Zombi");
        QTest::newRow("fantasma") << QStringLiteral("Zombi2") << 5 << QStringLiteral("Fantasma");
    }
    void iconosSeNombranEnSuSala()
    {
        QFETCH(QString, icono);
        QFETCH(int, sala);
        QFETCH(QString, nombre);
        Partida p;
        Form1 &f = p.jugar(sala);
        // Brings up the room's figure, and for enemies starts their walk.
        p.verObjetos();
        auto *figura = f.findChild<FiguraDibujada *>(icono);
        QVERIFY(figura && figura->isVisible() && figura->isEnabled());
        p.tics(7);
        if (icono.startsWith(QLatin1String("Zombi")))
            QCOMPARE(figura->x(), px(icono == QLatin1String("Zombi1") ? 7080 - 350 : 3600 - 350));
        // In the picture's own pixels.
        const QRect r = figura->geometry().translated(-f.Image1->pos());
        const auto bajo = [&](QPoint punto) {
            // Preset text, so that a point naming nothing shows as an empty label rather than a
            // leftover name.
            f.Label1->setText(QStringLiteral("Vater"));  // whatever was named before
            moverRaton(f.Image1, punto);
            return f.Label1->text();
        };
        // All four corners and the centre name the figure.
        for (const QPoint dentro : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
            QCOMPARE(bajo(dentro), nombre);
        // One pixel past any edge no longer gives its name.
        for (const QPoint fuera : {r.topLeft() - QPoint(1, 0), r.topLeft() - QPoint(0, 1),
                                   r.bottomRight() + QPoint(1, 0), r.bottomRight() + QPoint(0, 1)})
            QVERIFY(bajo(fuera) != nombre);
        // Any other room: the same point names nothing.
        p.estado().pantalla = qint16(sala == 1 ? 2 : 1);
        QCOMPARE(bajo(r.center()), QString());
    }

    // A hidden or disabled figure gets no mouse moves: the hotspot beneath it shows. The
    // ghost at home stands over the blood of the upper hall.
    void figuraOcultaDejaVerLaSala()
    {
        Partida p;
        Form1 &f = p.jugar(5);
        p.verObjetos();
        // The hotspot point in twips, divided by 15 and shifted by 8 because the picture sits at
        // (-8, -8).
        const QPointF sangre(4000 / 15.0 + 8, 6000 / 15.0 + 8);  // twips, in the picture's pixels
        QVERIFY(f.Zombi2->geometry().translated(8, 8).contains(sangre.toPoint()));
        moverRaton(f.Image1, sangre);
        QCOMPARE(f.Label1->text(), QStringLiteral("Fantasma"));
        // A disabled figure lets the move reach the picture, so the blood hotspot underneath
        // shows.
        f.Zombi2->setEnabled(false);
        moverRaton(f.Image1, sangre);
        QCOMPARE(f.Label1->text(), QStringLiteral("Sangre"));
        f.Zombi2->setEnabled(true);
        // Without the tooth the order leaves the ghost standing and still named.
        p.escribir(QStringLiteral("brebaje fantasma"));  // without the tooth: it lives on
        moverRaton(f.Image1, sangre);
        QCOMPARE(f.Label1->text(), QStringLiteral("Fantasma"));
        // With both the tooth and the potion, the order kills the ghost and hides and disables it.
        p.estado().Diente = p.estado().brebaje = 1;
        p.escribir(QStringLiteral("brebaje fantasma"));
        QVERIFY(f.Zombi2->isHidden() && !f.Zombi2->isEnabled());
        moverRaton(f.Image1, sangre);
        QCOMPARE(f.Label1->text(), QStringLiteral("Sangre"));
    }

    void verObjetos_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<int>("bandera");  // value of the room's flag
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("relojes");
        QTest::newRow("zombi vivo") << 2 << 0 << QStringList{QStringLiteral("Zombi1")} << QStringList{QStringLiteral("Timer1")};
        QTest::newRow("zombi muerto") << 2 << 1 << QStringList{} << QStringList{};
        // A flag of 2 does not count as dead, so the zombie still walks.
        QTest::newRow("zombi con un 2") << 2 << 2 << QStringList{QStringLiteral("Zombi1")} << QStringList{QStringLiteral("Timer1")};
        QTest::newRow("pistola ahi") << 3 << 0 << QStringList{QStringLiteral("Pistolita")} << QStringList{};
        QTest::newRow("pistola cogida") << 3 << 1 << QStringList{} << QStringList{};
        QTest::newRow("fantasma vivo") << 5 << 0 << QStringList{QStringLiteral("Zombi2")} << QStringList{QStringLiteral("Timer2")};
        QTest::newRow("fantasma muerto") << 5 << 1 << QStringList{} << QStringList{};
        QTest::newRow("diario ahi") << 7 << 0 << QStringList{QStringLiteral("Libro")} << QStringList{};
        QTest::newRow("diario cogido") << 7 << 1 << QStringList{} << QStringList{};
        QTest::newRow("sala 1") << 1 << 0 << QStringList{} << QStringList{};
        QTest::newRow("sala 6") << 6 << 0 << QStringList{} << QStringList{};
    }
    void verObjetos()
    {
        QFETCH(int, sala);
        QFETCH(int, bandera);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, relojes);
        Partida p;
        Form1 &f = p.jugar(sala);
        const qint16 v = qint16(bandera);
        // One value for the four flags; each room reads only its own.
        p.estado().Zombi1Muerto = p.estado().Pistola = p.estado().Zombi2Muerto = p.estado().Diario = v;
        // Figures left visible from another room must be hidden again by verObjetos.
        f.Pistolita->setVisible(true);  // left over from another room: hidden again
        f.Libro->setVisible(true);
        p.verObjetos();
        for (const char *n : {"Zombi1", "Zombi2", "Pistolita", "Libro"}) {
            auto *w = f.findChild<FiguraDibujada *>(QString::fromLatin1(n));
            QCOMPARE(w->isVisible(), visibles.contains(QString::fromLatin1(n)));
            QCOMPARE(w->isEnabled(), visibles.contains(QString::fromLatin1(n)));
        }
        QCOMPARE(p.juego->aventura().activo(Reloj::Timer1), relojes.contains(QStringLiteral("Timer1")));
        QCOMPARE(p.juego->aventura().activo(Reloj::Timer2), relojes.contains(QStringLiteral("Timer2")));
        // The one game timer runs while either rules timer is active.
        QCOMPARE(p.juego->reloj().isActive(), !relojes.isEmpty());
    }

    // Nothing ticks while no enemy walks: at start, and in every room without one.
    void enReposo()
    {
        Partida p;
        const auto relojesEnMarcha = [&] {
            // Counts the game timer plus every running QTimer under any top-level window.
            int n = p.juego->reloj().isActive();
            for (QWidget *w : QApplication::topLevelWidgets())
                for (QTimer *t : w->findChildren<QTimer *>())
                    n += t->isActive();
            return n;
        };
        QCOMPARE(relojesEnMarcha(), 0);
        Form1 &f = p.jugar(1);
        for (const char *orden : {"pasillo", "puerta izquierda", "puerta", "principal"}) {
            p.escribir(QString::fromUtf8(orden));
            // Only room 2 has a walking enemy on this route, so one timer runs there and none
            // elsewhere.
            QCOMPARE(relojesEnMarcha(), p.estado().pantalla == 2 ? 1 : 0);
        }
    }

    // Picture names are matched regardless of case. (Missing and damaged pictures are
    // the subject of test_faltan_imagenes.)
    void imagenesDeFondo()
    {
        Partida p;
        Form1 &f = p.jugar(1);
        const auto fondo = [&](const char *nombre) {
            // An update carrying only a background name, applied straight to the window.
            Actualizacion u;
            u.fondo = nombre;
            p.juego->aplicar(u);
            return f.Image1->pixmap().toImage();
        };
        // An upper-case name gives the same image as the lower-case file loaded directly at the
        // window's pixel ratio.
        QCOMPARE(fondo("CASA2.JPG"),
                 cargarImagen(p.juego->dibujos().ruta, QStringLiteral("casa2.jpg"), f.devicePixelRatioF()).pixmap.toImage());
        QCOMPARE(fondo("Habitacion.jpg"),
                 cargarImagen(p.juego->dibujos().ruta, QStringLiteral("habitacion.jpg"), f.devicePixelRatioF()).pixmap.toImage());
        // Names differing only in case raise no warning.
        QVERIFY(p.plataforma.mensajes.empty());
    }
};

// Builds the application and runs each private slot as a test.
QTEST_MAIN(PruebaForm1)
#include "test_form1.moc"
