// The walk of the zombie and the ghost through the game window's timers, sprite positions
// and pictures. The step itself, tick by tick, is the rule book's test (tests/nucleo).
#include "Fixture.h"
#include "desktop/Imagenes.h"
#include "core/Paseo.h"
#include "desktop/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>

namespace {
// The region of the paints a widget gets.
class PintadoVisto : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
    QRegion region;
};

}  // namespace

class PruebaPaseo : public QObject {
    Q_OBJECT
private slots:
    // The walk through the window: the sprite's place in pixels, its picture from
    // Malos/, and the timer that a dead enemy's tick switches off.
    void ticsEnLaVentana_data()
    {
        QTest::addColumn<QString>("enemigo");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<int>("tics");
        QTest::addColumn<bool>("muerto");
        QTest::addColumn<int>("pasosDespues");
        QTest::addColumn<int>("leftDespues");
        QTest::addColumn<QString>("fichero");  // picture shown; empty: the built-in one
        QTest::newRow("zombi 20 tics") << "zombi" << 0 << 20 << false << 20 << 6080 << "zombi2Izqui.gif";
        QTest::newRow("zombi 21 tics") << "zombi" << 0 << 21 << false << 22 << 6080 << "zombi2Dere.gif";
        QTest::newRow("zombi 40 tics") << "zombi" << 0 << 40 << false << 0 << 7080 << "zombi2Dere.gif";
        QTest::newRow("zombi con 60") << "zombi" << 60 << 1 << false << 0 << 7080 << "";
        QTest::newRow("zombi muerto") << "zombi" << 7 << 1 << true << 7 << 7080 << "";
        QTest::newRow("fantasma 1 tic") << "fantasma" << 0 << 1 << false << 1 << 3550 << "zombi1Izqui.gif";
        QTest::newRow("fantasma 41 tics") << "fantasma" << 0 << 41 << false << 42 << 1600 << "zombi1Dere.gif";
        QTest::newRow("fantasma muerto") << "fantasma" << 50 << 1 << true << 50 << 3600 << "";
    }
    void ticsEnLaVentana()
    {
        QFETCH(QString, enemigo);
        QFETCH(int, pasos);
        QFETCH(int, tics);
        QFETCH(bool, muerto);
        QFETCH(int, pasosDespues);
        QFETCH(int, leftDespues);
        QFETCH(QString, fichero);
        Partida p;
        Form1 &f = p.jugar(enemigo == QLatin1String("zombi") ? 2 : 5);
        const bool zombi = enemigo == QLatin1String("zombi");
        (zombi ? p.estado().Zombi1Muerto : p.estado().Zombi2Muerto) = muerto ? 1 : 0;
        p.estado().pasos = qint16(pasos);
        const Aventura &a = p.juego->aventura();
        const Reloj reloj = zombi ? Reloj::Timer1 : Reloj::Timer2;
        const Imagen cual = zombi ? Imagen::Zombi1 : Imagen::Zombi2;
        FiguraDibujada *sprite = zombi ? f.Zombi1 : f.Zombi2;
        const int top = sprite->y();
        const QImage antes = sprite->pixmap().toImage();
        PruebasAventura(p.juego->aventura()).ponerReloj(reloj, true);
        p.dibujarFiguras();
        const Mirada miradaAntes = a.mirada(cual);

        p.tics(tics);

        QCOMPARE(int(p.estado().pasos), pasosDespues);
        QCOMPARE(a.left(cual), leftDespues);
        QCOMPARE(sprite->pos(), QPoint(px(leftDespues), top));
        QCOMPARE(a.activo(reloj), !muerto);
        QCOMPARE(p.juego->reloj().isActive(), !muerto);
        const Mirada mirada = a.mirada(cual);
        if (fichero.isEmpty()) {
            QCOMPARE(sprite->pixmap().toImage(), antes);
            QCOMPARE(mirada, miradaAntes);
        } else {
            const ImagenCargada esperada = cargarImagen(p.juego->dibujos().rutaMalos, fichero, f.devicePixelRatioF());
            QVERIFY(!esperada.pixmap.isNull());
            QCOMPARE(sprite->pixmap().toImage(), esperada.pixmap.toImage());
            // Never stretched: as large as its 1x file at every screen scale.
            QCOMPARE(sprite->tamano(), esperada.pixmap.deviceIndependentSize().toSize());
            QCOMPARE(mirada, fichero.contains(QLatin1String("Dere")) ? Mirada::Derecha : Mirada::Izquierda);
        }
        QVERIFY(p.plataforma.mensajes.empty());
    }

    // What the player sees: the room picture with the enemy drawn over it at its place, in
    // the picture of the way it faces (the built-in one before its first step), and
    // nothing left behind where it stood before.
    void loQueSeVe_data()
    {
        QTest::addColumn<QString>("enemigo");
        QTest::addColumn<int>("tics");
        QTest::addColumn<QPoint>("esquina");  // twips
        QTest::addColumn<QString>("fichero");  // empty: the built-in picture
        QTest::newRow("zombi en casa") << "zombi" << 0 << QPoint(7080, 3360) << "";
        QTest::newRow("zombi un paso") << "zombi" << 1 << QPoint(7030, 3360) << "zombi2Izqui.gif";
        QTest::newRow("zombi vuelto") << "zombi" << 21 << QPoint(6080, 3360) << "zombi2Dere.gif";
        QTest::newRow("zombi de vuelta en casa") << "zombi" << 40 << QPoint(7080, 3360) << "zombi2Dere.gif";
        QTest::newRow("fantasma en casa") << "fantasma" << 0 << QPoint(3600, 3960) << "";
        QTest::newRow("fantasma vuelto") << "fantasma" << 42 << QPoint(1650, 3960) << "zombi1Dere.gif";
    }
    void loQueSeVe()
    {
        QFETCH(QString, enemigo);
        QFETCH(int, tics);
        QFETCH(QPoint, esquina);
        QFETCH(QString, fichero);
        const bool zombi = enemigo == QLatin1String("zombi");
        Partida p;
        Form1 &f = p.jugar(zombi ? 2 : 5);
        p.verObjetos();
        FiguraDibujada *sprite = zombi ? f.Zombi1 : f.Zombi2;
        p.tics(tics - 1);
        if (tics > 0) {
            // The last step paints again where the enemy stood and where it stands now.
            QCoreApplication::processEvents();
            const QRect antes = sprite->geometry().translated(-f.Image1->pos());
            PintadoVisto pintado;
            f.Image1->installEventFilter(&pintado);
            p.tics();
            QCoreApplication::processEvents();
            const QRect ahora = sprite->geometry().translated(-f.Image1->pos());
            QCOMPARE(pintado.region.intersected(antes), QRegion(antes));
            QCOMPARE(pintado.region.intersected(ahora), QRegion(ahora));
        }
        const qreal ratio = f.devicePixelRatioF();
        const QPixmap figura =
            fichero.isEmpty() ? imagenInterna(zombi ? QStringLiteral("zombi.gif") : QStringLiteral("fantasma.gif"), ratio)
                              : cargarImagen(p.juego->dibujos().rutaMalos, fichero, ratio).pixmap;
        QVERIFY(!figura.isNull());
        QPixmap esperada = f.Image1->pixmap();
        {
            QPainter pintor(&esperada);
            pintor.drawPixmap(QPoint(px(esquina.x()), px(esquina.y())) - f.Image1->pos(), figura);
        }
        const QImage vista = f.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(vista, esperada.toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(p.plataforma.mensajes.empty());
    }

    // The walk goes on with the game window hidden, and a stopped clock leaves the
    // sprite where it stood.
    void pararYSeguir()
    {
        Partida p;
        Form1 &f = p.jugar(2);
        p.verObjetos();
        const Aventura &a = p.juego->aventura();
        QVERIFY(p.juego->reloj().isActive());
        f.hide();
        p.tics(5);
        QCOMPARE(a.left(Imagen::Zombi1), 7080 - 5 * 50);
        QCOMPARE(f.Zombi1->x(), px(7080 - 5 * 50));
        p.jugar(2);
        p.escribir(QStringLiteral("principal"));
        QVERIFY(!p.juego->reloj().isActive());
        p.escribir(QStringLiteral("pasillo"));
        QVERIFY(p.juego->reloj().isActive());
        QCOMPARE(a.left(Imagen::Zombi1), 7080 - 5 * 50);
        QCOMPARE(f.Zombi1->x(), px(7080 - 5 * 50));
        QCOMPARE(p.estado().pasos, qint16(5));
        p.tics();
        QCOMPARE(a.left(Imagen::Zombi1), 7080 - 6 * 50);
    }

    // The sprites are read once: with Malos/ gone after the first cycle, the walk goes on
    // with the same pictures and nothing is asked of the disk.
    void spritesLeidosUnaVez()
    {
        Partida p;
        Form1 &f = p.jugar(2);
        p.verObjetos();
        p.tics(40);
        QVERIFY(QDir(p.dir.filePath(QStringLiteral("Malos"))).removeRecursively());
        QSet<qint64> vistos;
        for (int i = 0; i < 40; ++i) {
            p.tics();
            vistos.insert(f.Zombi1->pixmap().cacheKey());
        }
        QCOMPARE(vistos.size(), 2);  // facing left and facing right
        QVERIFY(p.plataforma.mensajes.empty());
        QCOMPARE(p.juego->aventura().left(Imagen::Zombi1), 7080);
    }
};

QTEST_MAIN(PruebaPaseo)
#include "test_paseo.moc"
