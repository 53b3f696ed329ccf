// Which picture file each window reads, and how it sits, at the device pixel ratio of the
// screen the test runs on: CTest runs it at 1x and again under QT_SCALE_FACTOR at 2x and
// 1.5x. Above 1x the 2x twins are read and nothing else; at 1x never a twin. Either way
// every picture keeps the logical size and place of its 1x file.
#include "Fixture.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"
#include "desktop/Acercade.h"
#include "desktop/Bicharraco.h"
#include "desktop/Intro.h"
#include "desktop/LibroAbierto.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>

namespace {

qreal ratio() { return qGuiApp->devicePixelRatio(); }

// The file the game should read for `nombre` on this screen, in lower case.
QString esperado(const QString &nombre)
{
    return (ratio() > 1 ? nombreDoble(nombre) : nombre).toLower();
}

// A picture for this screen: drawn for its pixels, shown at its 1x size.
void comprobarImagen(const QPixmap &p, QSize logico)
{
    const qreal dpr = ratio() > 1 ? qMin(ratio(), 2.0) : 1.0;
    QCOMPARE(p.devicePixelRatio(), dpr);
    QCOMPARE(p.size(), (QSizeF(logico) * dpr).toSize());
}

}  // namespace

class PruebaNitidez : public QObject {
    Q_OBJECT
    QStringList leidos;

private slots:
    void init()
    {
        leidos.clear();
        observarLecturas([this](const QString &ruta) { leidos << QFileInfo(ruta).fileName().toLower(); });
    }
    void cleanup() { observarLecturas({}); }

    void primeraSala()
    {
        Partida p;
        leidos.clear();
        Form1 &f = p.jugar(1);
        QCOMPARE(leidos, QStringList{esperado(QStringLiteral("casa1.jpg"))});
        comprobarImagen(f.Image1->pixmap(), QSize(651, 474));
        QCOMPARE(f.Image1->geometry(), QRect(-8, -8, 651, 474));
    }

    // Every room picture, as an order brings it up.
    void salas_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("icono");  // shown on arrival, from the built-in pictures
        const auto fila = [](const char *fichero, int sala, const char *orden, const char *icono = "") {
            QTest::newRow(fichero) << sala << QString::fromUtf8(orden) << QString::fromLatin1(fichero)
                                   << QString::fromLatin1(icono);
        };
        fila("casa1.jpg", 2, "principal");
        fila("casa2.jpg", 1, "pasillo");
        fila("cocina.jpg", 2, "puerta izquierda", "pistola.gif");
        fila("arriba1.jpg", 5, "comedor");
        fila("arriba2.jpg", 4, "pasillo");
        fila("casa3.jpg", 7, "puerta");
        fila("habitacion.jpg", 6, "puerta izquierda", "libro.gif");
        fila("aseo.jpg", 6, "puerta derecha");
    }
    void salas()
    {
        QFETCH(int, sala);
        QFETCH(QString, orden);
        QFETCH(QString, fichero);
        QFETCH(QString, icono);
        Partida p;
        Form1 &f = p.jugar(sala);
        p.estado().Zombi1Muerto = p.estado().Zombi2Muerto = 1;
        leidos.clear();
        p.escribir(orden);
        QStringList esperados{esperado(fichero)};
        if (!icono.isEmpty())
            esperados << esperado(icono);
        QCOMPARE(leidos, esperados);
        comprobarImagen(f.Image1->pixmap(), QSize(651, 474));
        QCOMPARE(f.Image1->geometry(), QRect(-8, -8, 651, 474));
        QVERIFY(p.plataforma.mensajes.empty());
    }

    // The built-in icons and enemies as they appear in their room.
    void figuras_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QRect>("geometria");
        QTest::newRow("pistola") << 3 << "Pistolita" << "pistola.gif" << QRect(384, 320, 28, 28);
        QTest::newRow("diario") << 7 << "Libro" << "libro.gif" << QRect(608, 296, 28, 28);
        QTest::newRow("zombi") << 2 << "Zombi1" << "zombi.gif" << QRect(472, 224, 100, 210);
        QTest::newRow("fantasma") << 5 << "Zombi2" << "fantasma.gif" << QRect(240, 264, 100, 153);
    }
    void figuras()
    {
        QFETCH(int, sala);
        QFETCH(QString, caja);
        QFETCH(QString, fichero);
        QFETCH(QRect, geometria);
        Partida p;
        Form1 &f = p.jugar(sala);
        leidos.clear();
        p.verObjetos();
        auto *c = f.findChild<FiguraDibujada *>(caja);
        QVERIFY(c && c->isVisible());
        QCOMPARE(leidos, QStringList{esperado(fichero)});
        comprobarImagen(c->pixmap(), geometria.size());
        QCOMPARE(c->geometry(), geometria);
    }

    // The walking sprites from Malos/: read once, and they walk the same twips.
    void enemigos_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<int>("leftDespues");
        QTest::newRow("zombi a la izquierda") << 2 << 0 << "zombi2Izqui.gif" << QSize(100, 210) << 7080 - 150;
        QTest::newRow("zombi a la derecha") << 2 << 25 << "zombi2Dere.gif" << QSize(100, 210) << 7080 + 150;
        QTest::newRow("fantasma a la izquierda") << 5 << 0 << "zombi1Izqui.gif" << QSize(100, 153) << 3600 - 150;
        QTest::newRow("fantasma a la derecha") << 5 << 50 << "zombi1Dere.gif" << QSize(100, 153) << 3600 + 150;
    }
    void enemigos()
    {
        QFETCH(int, sala);
        QFETCH(int, pasos);
        QFETCH(QString, fichero);
        QFETCH(QSize, tamano);
        QFETCH(int, leftDespues);
        Partida p;
        Form1 &f = p.jugar(sala);
        p.estado().pasos = qint16(pasos);
        p.verObjetos();  // the enemy of the room walks
        const bool zombi = sala == 2;
        FiguraDibujada *sprite = zombi ? f.Zombi1 : f.Zombi2;
        const int top = sprite->y();
        leidos.clear();
        p.tics(3);
        QCOMPARE(leidos, QStringList{esperado(fichero)});
        comprobarImagen(sprite->pixmap(), tamano);
        QCOMPARE(sprite->geometry(), QRect(QPoint(px(leftDespues), top), tamano));
        QVERIFY(p.plataforma.mensajes.empty());
    }

    // The side windows' pictures, read when each window is first made.
    void ventanas_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QRect>("geometria");  // of the picture's box
        QTest::newRow("autor") << "Acercade" << "acercade.jpg" << QRect(px(120), px(120), 350, 248);
        QTest::newRow("bicharraco") << "Bicharraco" << "bicharraco.jpg" << QRect(0, 0, 300, 372);
        QTest::newRow("diario") << "LibroAbierto" << "libro_abierto.jpg" << QRect(px(-120), 0, 300, 461);
        QTest::newRow("comic") << "Intro" << "intro.jpg" << QRect(0, 0, 500, 440);
    }
    void ventanas()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, fichero);
        QFETCH(QRect, geometria);
        Partida p;
        leidos.clear();
        QLabel *caja = nullptr;
        const Intro *intro = nullptr;  // painted, not a box
        if (ventana == QLatin1String("Acercade"))
            caja = p.juego->acercade().Image1;
        else if (ventana == QLatin1String("Bicharraco"))
            caja = p.juego->bicharraco().Fondo;
        else if (ventana == QLatin1String("LibroAbierto"))
            caja = p.juego->libroAbierto().Image1;
        else
            intro = &p.juego->intro();
        QCOMPARE(leidos, QStringList{esperado(fichero)});
        if (caja) {
            comprobarImagen(caja->pixmap(), geometria.size());
            QCOMPARE(caja->geometry(), geometria);
        } else {
            comprobarImagen(intro->fondo, geometria.size());
        }
    }
};

QTEST_MAIN(PruebaNitidez)
#include "test_nitidez.moc"
