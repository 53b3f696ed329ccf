// What a screen reader finds: every window is named after its caption, and every control
// the player can use or read, pictures included, has a name.
#include "Fixture.h"
#include "desktop/Menu.h"
#include "desktop/Acercade.h"
#include "desktop/Bicharraco.h"
#include "desktop/CajaFuerte.h"
#include "desktop/Final.h"
#include "desktop/Intro.h"
#include "desktop/LibroAbierto.h"
#include "desktop/PutaAyuda.h"

#include "desktop/Anunciador.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
QString nombreAccesible(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

QAccessible::Role rol(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->role() : QAccessible::NoRole;
}

// What reaches the accessibility bridge: the texts of the notifications that appear,
// which is what Orca speaks, whatever the focus.
QStringList avisos;

void oyente(QAccessibleEvent *evento)
{
    if (evento->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *i = evento->accessibleInterface();
    if (i && i->role() == QAccessible::Notification)
        avisos << i->text(QAccessible::Name);
}

// After the first notice, events go on for longer than the announcer ever waits for its
// window (400 ms): a second notice of the same reply would come within it.
void sinMasAvisos(qsizetype cuantos)
{
    QTest::qWait(1000);
    QCOMPARE(avisos.size(), cuantos);
}

const QString SalaUno =
    QStringLiteral("En esta sala: Puerta, Pasillo, Cuadro Izquierdo, Cuadro Derecho.");
}  // namespace

class PruebaAccesible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As a screen reader does on the desktop: without one, Qt sends no event at all.
        QAccessible::installUpdateHandler(oyente);
        QPlatformAccessibility *puente = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!puente)
            QSKIP("this platform has no accessibility bridge");
        puente->setActive(true);
    }
    void init() { avisos.clear(); }

    void nombres()
    {
        Partida p;
        Juego &j = *p.juego;
        const QList<Ventana *> ventanas{&j.form1(), &j.menu(), &j.libroAbierto(), &j.bicharraco(),
                                        &j.cajaFuerte(), &j.intro(), &j.putaAyuda(), &j.acercade(),
                                        &j.final_()};
        for (Ventana *v : ventanas) {
            v->mostrar();
            QCOMPARE(nombreAccesible(v), v->windowTitle());
            for (QWidget *w : v->findChildren<QWidget *>()) {
                const bool usable = qobject_cast<QAbstractButton *>(w) || w->inherits("QLineEdit") ||
                                    w->inherits("QListWidget");
                auto *etiqueta = qobject_cast<QLabel *>(w);
                const bool dibujo = etiqueta && etiqueta->text().isEmpty() && !etiqueta->pixmap().isNull();
                if ((usable || dibujo) && w->isVisible())
                    QVERIFY2(!nombreAccesible(w).trimmed().isEmpty(),
                             qPrintable(v->objectName() + QLatin1Char('.') + w->objectName()));
            }
            v->hide();
        }
    }

    // Every reply is spoken once, whole, line after line as the list shows it, and the
    // keyboard stays in the command box. A move says the new room's things instead.
    void respuestas_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("dicho");
        const QString cuadro1 = QStringLiteral("Es un cuadro algo raro, parece que es el dibujo de la huella de");
        const QString cuadro2 = QStringLiteral("un zapato, o algo así ...");
        QTest::newRow("orden de la sala, en dos líneas")
            << 1 << QStringLiteral("mirar cuadro izquierdo") << QStringList{cuadro1, cuadro2}
            << cuadro1 + u' ' + cuadro2;
        // At the test platform's clock.
        QTest::newRow("orden de cualquier sala")
            << 1 << QStringLiteral("revista porno") << QStringList{QStringLiteral("Mmmm ... culitos y tetasss!!")}
            << QStringLiteral("Mmmm ... culitos y tetasss!!");
        QTest::newRow("respuesta al azar")
            << 1 << QStringLiteral("bailar la jota")
            << QStringList{QStringLiteral("Intenta expresarte de otra manera ...")}
            << QStringLiteral("Intenta expresarte de otra manera ...");
        QTest::newRow("cambio de sala: las cosas de la nueva")
            << 2 << QStringLiteral("puerta izquierda") << QStringList{}
            << QStringLiteral("En esta sala: Sofá, Armario, Frigorífico, Puerta, Pistola.");
    }
    void respuestas()
    {
        QFETCH(int, sala);
        QFETCH(QString, orden);
        QFETCH(QStringList, lista);
        QFETCH(QString, dicho);
        Partida p;
        Form1 &f = p.jugar(sala);
        f.activateWindow();
        f.Text1->setFocus();
        p.escribir(orden);
        QCOMPARE(p.respuesta(), lista);
        QTRY_COMPARE(avisos.size(), qsizetype(1));
        QCOMPARE(avisos[0], dicho);
        sinMasAvisos(1);
        QCOMPARE(f.focusWidget(), f.Text1);
    }

    void objetosYBicharraco()
    {
        Partida p;
        Form1 &f = p.jugar(8);
        p.estado().Pistola = 1;
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QTRY_COMPARE(avisos, QStringList{QStringLiteral("Objetos: - Revista Porno - Pistola")});
        sinMasAvisos(1);

        avisos.clear();
        p.escribir(QStringLiteral("usar vater"));
        Bicharraco &b = p.juego->bicharraco();
        QVERIFY(b.isVisible());
        QTest::keyClick(b.Chiste, Qt::Key_Space);
        QVERIFY(f.isVisible());
        QCOMPARE(f.focusWidget(), f.Text1);
        QTRY_COMPARE(avisos.size(), qsizetype(1));
        QVERIFY(!p.respuesta().isEmpty());
        QCOMPARE(avisos[0], p.respuesta().join(u' '));
        QVERIFY(avisos[0].startsWith(QStringLiteral("- Este era un tío")));
        sinMasAvisos(1);
    }

    // The things of a room: spoken on the way in, named on the picture that Tab reaches,
    // and the name under the mouse is the label's own text.
    void cosasDeLaSala()
    {
        Partida p;
        Form1 &f = p.form();
        QCOMPARE(qs(p.juego->aventura().cosasDeLaSala()), SalaUno);
        QTest::mouseClick(p.juego->menu().Command1, Qt::LeftButton);
        QTRY_COMPARE(avisos, QStringList{SalaUno});
        sinMasAvisos(1);
        QCOMPARE(f.Image1->accessibleDescription(), SalaUno);
        QCOMPARE(f.Image1->focusPolicy(), Qt::TabFocus);
        QWidget *tras = f.Command3->nextInFocusChain();
        while (!(tras->focusPolicy() & Qt::TabFocus))
            tras = tras->nextInFocusChain();
        QCOMPARE(tras, f.Image1);

        moverRatonTwips(f.Image1, 700, 3000);
        QCOMPARE(nombreAccesible(f.Label1), QStringLiteral("Puerta"));

        // Icons and enemies count while they are in the room.
        const struct { int sala; QString ultima; } casos[] = {
            {2, QStringLiteral("Pasillo, Zombi.")}, {3, QStringLiteral("Puerta, Pistola.")},
            {5, QStringLiteral("Comedor, Fantasma.")}, {7, QStringLiteral("Puerta, Diario.")},
            {8, QStringLiteral("Vater, Alfombra.")}};
        for (const auto &c : casos) {
            p.estado().pantalla = qint16(c.sala);
            p.verObjetos();
            QVERIFY2(f.Image1->accessibleDescription().endsWith(c.ultima),
                     qPrintable(f.Image1->accessibleDescription()));
        }
        p.estado().pantalla = 3;
        p.estado().Pistola = 1;
        p.verObjetos();
        QVERIFY(qs(p.juego->aventura().cosasDeLaSala()).endsWith(QStringLiteral("Puerta.")));
        // Nothing of it goes into the reply list.
        QVERIFY(p.respuesta().isEmpty());
    }

    void diario()
    {
        Partida p;
        p.jugar(7);
        p.estado().Diario = 1;
        p.escribir(QStringLiteral("leer diario"));
        LibroAbierto &d = p.juego->libroAbierto();
        QVERIFY(d.isVisible());
        QCOMPARE(rol(&d), QAccessible::Dialog);
        QTest::keyClick(d.Command2, Qt::Key_Space);
        QTRY_COMPARE(avisos, QStringList{QStringLiteral("Página 2 de 7")});
        QCOMPARE(d.Label1->text(), QStringLiteral("Villarebuzno, 5 Enero de 1.891"));
        QTest::keyClick(d.Command3, Qt::Key_Space);
        QTRY_COMPARE(avisos.size(), qsizetype(2));
        QCOMPARE(avisos[1], QStringLiteral("Página 1 de 7"));
        sinMasAvisos(2);
        QTest::keyClick(d.Command1, Qt::Key_Space);
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&p.form()});
        QCOMPARE(p.form().focusWidget(), p.form().Text1);
    }

    // The side windows are dialogs, so a screen reader reads their texts when they open;
    // the game window is not. Each opens with the keyboard on a button, and going back to
    // the game puts it in the command box.
    void ventanas()
    {
        Partida p;
        Juego &j = *p.juego;
        QVERIFY(rol(&p.form()) != QAccessible::Dialog);
        for (Ventana *v : std::initializer_list<Ventana *>{&j.menu(), &j.libroAbierto(), &j.bicharraco(),
                                                           &j.cajaFuerte(), &j.intro(), &j.putaAyuda(),
                                                           &j.acercade(), &j.final_()}) {
            QCOMPARE(rol(v), QAccessible::Dialog);
            v->mostrar();
            QVERIFY2(qobject_cast<QAbstractButton *>(v->focusWidget()), qPrintable(v->objectName()));
            v->hide();
        }
        QCOMPARE(j.menu().focusWidget(), j.menu().Command1);

        p.abrir(IdVentana::CajaFuerte);
        p.form().Command1->setFocus();
        QTest::keyClick(j.cajaFuerte().NiPutaIdea, Qt::Key_Space);
        QCOMPARE(p.form().focusWidget(), p.form().Text1);
        // "FIN" pressed from the keyboard ends the program.
        p.abrir(IdVentana::Final);
        QTest::keyClick(j.final_().focusWidget(), Qt::Key_Space);
        QCOMPARE(p.plataforma.finales, std::vector<int>{0});
    }

    // Every menu and item has its own letter, and F10 opens the menu bar.
    void teclasDelMenu()
    {
        Partida p;
        Menu &m = p.juego->menu();
        QSet<QChar> menus;
        for (QAction *a : m.barra->actions()) {
            const QKeySequence letra = QKeySequence::mnemonic(a->text());
            QVERIFY2(!letra.isEmpty(), qPrintable(a->text()));
            QVERIFY2(!menus.contains(a->text().at(a->text().indexOf(u'&') + 1).toLower()), qPrintable(a->text()));
            menus << a->text().at(a->text().indexOf(u'&') + 1).toLower();
            QSet<QChar> items;
            for (QAction *item : a->menu()->actions()) {
                const qsizetype i = item->text().indexOf(u'&');
                QVERIFY2(i >= 0, qPrintable(item->text()));
                QVERIFY2(!items.contains(item->text().at(i + 1).toLower()), qPrintable(item->text()));
                items << item->text().at(i + 1).toLower();
            }
        }
        m.mostrar();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // The letters leave no mark: the bar looks as it did with plain captions.
        const QImage conLetras = m.barra->grab().toImage();
        QStringList titulos;
        for (QAction *a : m.barra->actions()) {
            titulos << a->text();
            a->setText(QString(a->text()).remove(u'&'));
        }
        QCOMPARE(m.barra->grab().toImage(), conLetras);
        for (qsizetype i = 0; i < titulos.size(); ++i)
            m.barra->actions()[i]->setText(titulos[i]);
        // F10 opens the first menu on its first item, with the keyboard in the bar.
        QTest::keyClick(&m, Qt::Key_F10);
        QCOMPARE(m.barra->activeAction(), m.menuJuego->menuAction());
        QTRY_VERIFY(m.menuJuego->isVisible());
        QCOMPARE(m.menuJuego->activeAction(), m.Ayuda);
        QCOMPARE(QApplication::focusWidget(), m.barra);
        // Leaving the bar gives the keyboard back to "Juego".
        QTest::keyClick(m.menuJuego, Qt::Key_Escape);
        QTRY_VERIFY(!m.menuJuego->isVisible());
        QTest::keyClick(m.barra, Qt::Key_Escape);
        QTRY_COMPARE(m.focusWidget(), m.Command1);
    }
};

QTEST_MAIN(PruebaAccesible)
#include "test_accesible.moc"
