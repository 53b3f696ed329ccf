// The rendered pictures: the run-time files and the built-in ones have the sizes and formats
// the windows are laid out for, the sprites are cut out of a transparent background, and the
// game finds every file under each spelling it uses. Every picture has its 2x twin, and
// the twin is read only for a screen above 1x and only when it can stand in for its picture.
#include "desktop/Imagenes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Run = QStringLiteral(NUBLERIO_RUN_DIR);

// The file names read while it lives, as the observer of picture reads sees them.
struct Lecturas {
    Lecturas() { observarLecturas([this](const QString &ruta) { nombres << QFileInfo(ruta).fileName(); }); }
    ~Lecturas() { observarLecturas({}); }
    QStringList nombres;
};

// What a picture of logical size `tam` looks like on a screen of `ratio`.
qreal ratioDeImagen(qreal ratio) { return ratio > 1 ? qMin(ratio, 2.0) : 1.0; }
QSize tamanoEnPantalla(QSize tam, qreal ratio) { return (QSizeF(tam) * ratioDeImagen(ratio)).toSize(); }
}  // namespace

class PruebaImagenes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QDir::setCurrent(Run); }

    void ficheros_data()
    {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("nombre");  // as the game writes it somewhere
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<QSize>("tamano");
        const QSize sala(651, 474);
        const char *salas[] = {"casa1.jpg", "Casa1.jpg", "casa2.jpg", "Casa2.jpg", "cocina.jpg",
                               "Cocina.jpg", "Arriba1.jpg", "arriba1.jpg", "arriba2.jpg", "Arriba2.jpg",
                               "casa3.jpg", "Casa3.jpg", "habitacion.jpg", "Habitacion.jpg", "Aseo.jpg"};
        for (const char *n : salas)
            QTest::newRow(n) << QStringLiteral("./Fondos/") << QString::fromLatin1(n) << QByteArray("jpeg") << sala;
        for (const char *n : {"zombi2Izqui.gif", "zombi2Dere.gif"})
            QTest::newRow(n) << QStringLiteral("./Malos/") << QString::fromLatin1(n) << QByteArray("gif") << QSize(100, 210);
        for (const char *n : {"zombi1Izqui.gif", "zombi1Dere.gif"})
            QTest::newRow(n) << QStringLiteral("./Malos/") << QString::fromLatin1(n) << QByteArray("gif") << QSize(100, 153);
    }
    void ficheros()
    {
        QFETCH(QString, carpeta);
        QFETCH(QString, nombre);
        QFETCH(QByteArray, formato);
        QFETCH(QSize, tamano);
        const QString ruta = buscarFichero(carpeta, nombre);
        QVERIFY2(!ruta.isEmpty(), qPrintable(nombre));
        QImageReader lector(ruta);
        QCOMPARE(lector.format(), formato);
        const QImage img = lector.read();
        QCOMPARE(img.size(), tamano);
        const ImagenCargada cargada = cargarImagen(carpeta, nombre);
        QVERIFY(cargada.error.isEmpty());
    }

    void internas_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("sala 1") << QStringLiteral("casa1.jpg") << QSize(651, 474);
        QTest::newRow("zombi") << QStringLiteral("zombi.gif") << QSize(100, 210);
        QTest::newRow("fantasma") << QStringLiteral("fantasma.gif") << QSize(100, 153);
        QTest::newRow("diario") << QStringLiteral("libro.gif") << QSize(28, 28);
        QTest::newRow("pistola") << QStringLiteral("pistola.gif") << QSize(28, 28);
        QTest::newRow("comic") << QStringLiteral("intro.jpg") << QSize(500, 440);
        QTest::newRow("libro abierto") << QStringLiteral("libro_abierto.jpg") << QSize(300, 461);
        QTest::newRow("bicharraco") << QStringLiteral("bicharraco.jpg") << QSize(300, 372);
        QTest::newRow("acerca de") << QStringLiteral("acercade.jpg") << QSize(350, 248);
    }
    void internas()
    {
        QFETCH(QString, nombre);
        QFETCH(QSize, tamano);
        const QPixmap p = imagenInterna(nombre);
        QCOMPARE(p.size(), tamano);
        // Qt does not look for "@2x" when a QPixmap is made from a name: the game does.
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            Lecturas leidas;
            const QPixmap q = imagenInterna(nombre, ratio);
            QCOMPARE(leidas.nombres, QStringList{ratio > 1 ? nombreDoble(nombre) : nombre});
            QCOMPARE(q.devicePixelRatio(), ratioDeImagen(ratio));
            QCOMPARE(q.size(), tamanoEnPantalla(tamano, ratio));
            QCOMPARE(q.deviceIndependentSize().toSize(), tamano);
        }
    }

    // The 64 x 64 icon is there only when some screen is above 1x (this test runs at both).
    void icono()
    {
        const bool doble = qGuiApp->devicePixelRatio() > 1;
        QList<QSize> tamanos{QSize(32, 32)};
        if (doble)
            tamanos << QSize(64, 64);
        QCOMPARE(iconoDelJuego().availableSizes(), tamanos);
        const QPixmap p = iconoDelJuego().pixmap(QSize(32, 32), 1.0);
        QCOMPARE(p.size(), QSize(32, 32));
        if (doble)
            QCOMPARE(iconoDelJuego().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
        const QImage img = p.toImage();
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);  // rounded corners: the house stands on a clear ground
        int visibles = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                visibles += qAlpha(img.pixel(x, y)) > 0;
        QVERIFY(visibles > 32 * 32 / 2);
    }

    // A sprite has clear pixels all round its figure, a solid figure inside, and its two
    // directions are mirror images of each other.
    void recortes_data()
    {
        QTest::addColumn<QString>("izquierda");
        QTest::addColumn<QString>("derecha");
        QTest::newRow("zombi") << QStringLiteral("zombi2Izqui.gif") << QStringLiteral("zombi2Dere.gif");
        QTest::newRow("fantasma") << QStringLiteral("zombi1Izqui.gif") << QStringLiteral("zombi1Dere.gif");
        QTest::newRow("zombi 2x") << QStringLiteral("zombi2Izqui@2x.gif") << QStringLiteral("zombi2Dere@2x.gif");
        QTest::newRow("fantasma 2x") << QStringLiteral("zombi1Izqui@2x.gif") << QStringLiteral("zombi1Dere@2x.gif");
    }
    void recortes()
    {
        QFETCH(QString, izquierda);
        QFETCH(QString, derecha);
        const QImage i = QImage(buscarFichero(QStringLiteral("./Malos/"), izquierda)).convertToFormat(QImage::Format_ARGB32);
        const QImage d = QImage(buscarFichero(QStringLiteral("./Malos/"), derecha)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(i.hasAlphaChannel());
        const int w = i.width(), h = i.height();
        for (const QPoint esquina : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QCOMPARE(qAlpha(i.pixel(esquina)), 0);
        int claros = 0, opacos = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int a = qAlpha(i.pixel(x, y));
                QVERIFY(a == 0 || a == 255);  // one transparent colour: clean edges, no halo
                (a == 0 ? claros : opacos)++;
            }
        QVERIFY(claros > w * h / 5);
        QVERIFY(opacos > w * h / 5);
        // The same drawing turned round: the outlines agree but for antialiasing at the edges.
        const QImage vuelta = d.mirrored(true, false);
        int distintos = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                distintos += qAlpha(vuelta.pixel(x, y)) != qAlpha(i.pixel(x, y));
        QVERIFY2(distintos < w * h / 100, qPrintable(QString::number(distintos)));
    }

    // Every picture, run-time or built-in, has its twin: same format, twice each side.
    void gemelos_data()
    {
        QTest::addColumn<QString>("ruta");
        const QString carpetas[] = {Run + QStringLiteral("/Fondos"), Run + QStringLiteral("/Malos"),
                                    QStringLiteral(":/imagenes")};
        for (const QString &carpeta : carpetas)
            for (const QString &f : QDir(carpeta).entryList(QDir::Files))
                if (!f.contains(QLatin1Char('@')))
                    QTest::newRow(qPrintable(f)) << QDir(carpeta).filePath(f);
    }
    void gemelos()
    {
        QFETCH(QString, ruta);
        const QString doble = QFileInfo(ruta).path() + QLatin1Char('/') + nombreDoble(QFileInfo(ruta).fileName());
        QVERIFY2(QFileInfo::exists(doble), qPrintable(doble));
        if (ruta.endsWith(QLatin1String(".argb"))) {  // raw pixels of a square icon
            const qint64 lado = 32;
            QCOMPARE(QResource(ruta).uncompressedSize(), lado * lado * 4);
            QCOMPARE(QResource(doble).uncompressedSize(), 4 * lado * lado * 4);
            return;
        }
        QImageReader uno(ruta), dos(doble);
        QCOMPARE(dos.format(), uno.format());
        const QImage a = uno.read(), b = dos.read();
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(b.size(), a.size() * 2);
        QCOMPARE(b.devicePixelRatio(), 2.0);  // Qt's own reading of the name
    }

    // Which file is read, and what comes out, for each screen and each state of the twin.
    void cargar_data()
    {
        QTest::addColumn<QString>("gemelo");    // what is done to casa1@2x.jpg
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QStringList>("leidos");
        QTest::addColumn<qreal>("ratioImagen");
        QTest::addColumn<QSize>("enPantalla");
        const QStringList uno{QStringLiteral("casa1.jpg")}, dos{QStringLiteral("casa1@2x.jpg")};
        const QSize sala(651, 474);
        QTest::newRow("1x no lo mira") << "" << 1.0 << uno << 1.0 << sala;
        QTest::newRow("2x") << "" << 2.0 << dos << 2.0 << QSize(1302, 948);
        QTest::newRow("125 %") << "" << 1.25 << dos << 1.25 << QSize(814, 593);
        QTest::newRow("150 %") << "" << 1.5 << dos << 1.5 << QSize(977, 711);
        QTest::newRow("3x con el de 2x") << "" << 3.0 << dos << 2.0 << QSize(1302, 948);
        QTest::newRow("otras mayusculas") << "mayusculas" << 2.0 << QStringList{QStringLiteral("CASA1@2X.JPG")}
                                          << 2.0 << QSize(1302, 948);
        QTest::newRow("sin gemelo") << "falta" << 2.0 << uno << 1.0 << sala;
        QTest::newRow("gemelo dañado") << "roto" << 2.0 << (dos + uno) << 1.0 << sala;
        QTest::newRow("gemelo viejo de otro tamaño") << "1x" << 2.0 << (dos + uno) << 1.0 << sala;
        QTest::newRow("gemelo dañado a 1x") << "roto" << 1.0 << uno << 1.0 << sala;
    }
    void cargar()
    {
        QFETCH(QString, gemelo);
        QFETCH(qreal, ratio);
        QFETCH(QStringList, leidos);
        QFETCH(qreal, ratioImagen);
        QFETCH(QSize, enPantalla);
        QTemporaryDir dir;
        const QString fondos = dir.filePath(QStringLiteral("Fondos/"));
        QDir().mkpath(fondos);
        QVERIFY(QFile::copy(Run + QStringLiteral("/Fondos/casa1.jpg"), fondos + QStringLiteral("casa1.jpg")));
        const QString doble = fondos + QStringLiteral("casa1@2x.jpg");
        QVERIFY(QFile::copy(Run + QStringLiteral("/Fondos/casa1@2x.jpg"), doble));
        if (gemelo == QLatin1String("mayusculas"))
            QVERIFY(QFile::rename(doble, fondos + QStringLiteral("CASA1@2X.JPG")));
        else if (gemelo == QLatin1String("falta"))
            QVERIFY(QFile::remove(doble));
        else if (gemelo == QLatin1String("1x"))
            QVERIFY(QFile::remove(doble) && QFile::copy(fondos + QStringLiteral("casa1.jpg"), doble));
        else if (gemelo == QLatin1String("roto")) {
            QFile roto(doble);
            QVERIFY(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
            roto.write("esto no es un jpeg");
        }

        Lecturas leidas;
        const ImagenCargada img = cargarImagen(fondos, QStringLiteral("Casa1.jpg"), ratio);
        QCOMPARE(img.error, QString());  // a twin is never an error
        QCOMPARE(leidas.nombres, leidos);
        QCOMPARE(img.pixmap.devicePixelRatio(), ratioImagen);
        QCOMPARE(img.pixmap.size(), enPantalla);
        QCOMPARE(img.pixmap.deviceIndependentSize().toSize(), QSize(651, 474));
    }

    // Without its 1x file a picture is missing, twin or no twin: the same message as ever.
    void sinElDe1x_data()
    {
        QTest::addColumn<QByteArray>("contenido");  // of casa1.jpg; empty: no such file
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("falta") << QByteArray() << QStringLiteral("No se encuentra la imagen \"casa1.jpg\"");
        QTest::newRow("dañado") << QByteArray("esto no es un jpeg")
                                << QStringLiteral("No se puede leer la imagen \"casa1.jpg\"");
    }
    void sinElDe1x()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString fondos = dir.filePath(QStringLiteral("Fondos/"));
        QDir().mkpath(fondos);
        QVERIFY(QFile::copy(Run + QStringLiteral("/Fondos/casa1@2x.jpg"), fondos + QStringLiteral("casa1@2x.jpg")));
        if (!contenido.isEmpty()) {
            QFile roto(fondos + QStringLiteral("casa1.jpg"));
            QVERIFY(roto.open(QIODevice::WriteOnly));
            roto.write(contenido);
        }
        for (const qreal ratio : {1.0, 2.0}) {
            const ImagenCargada img = cargarImagen(fondos, QStringLiteral("casa1.jpg"), ratio);
            QVERIFY(img.pixmap.isNull());
            QVERIFY2(img.error.startsWith(mensaje), qPrintable(img.error));
        }
    }

    void nombres()
    {
        QCOMPARE(nombreDoble(QStringLiteral("casa1.jpg")), QStringLiteral("casa1@2x.jpg"));
        QCOMPARE(nombreDoble(QStringLiteral("zombi1Dere.gif")), QStringLiteral("zombi1Dere@2x.gif"));
        QCOMPARE(nombreDoble(QStringLiteral("a.b.JPG")), QStringLiteral("a.b@2x.JPG"));
        QCOMPARE(nombreDoble(QStringLiteral("sinpunto")), QStringLiteral("sinpunto@2x"));
    }
};

QTEST_MAIN(PruebaImagenes)
#include "test_imagenes.moc"
