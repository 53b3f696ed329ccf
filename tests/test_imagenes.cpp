// The rendered pictures: the run-time files and the built-in ones have the sizes and formats
// the windows are laid out for, the sprites are cut out of a transparent background, and the
// game finds every file under each spelling it uses.
#include "game/Imagenes.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {
// Folder of the run-time files, fixed at build time. initTestCase makes it the working folder, so
// the relative "./Fondos/" and "./Malos/" paths below are looked up there.
const QString Run = QStringLiteral(NUBLERIO_RUN_DIR);
}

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
        // Most rooms appear under two spellings that differ only in letter case, and each must be
        // found. Every room is a 651×474 JPEG.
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
        // An empty path means no spelling matched. The failure message names the spelling that was
        // asked for.
        const QString ruta = buscarFichero(carpeta, nombre);
        QVERIFY2(!ruta.isEmpty(), qPrintable(nombre));
        QImageReader lector(ruta);
        // QImageReader reports the format it detects, so a file that does not match the expected
        // format fails here.
        QCOMPARE(lector.format(), formato);
        const QImage img = lector.read();
        QCOMPARE(img.size(), tamano);
        // The game's own loader must open the same file without setting an error text.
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
        // Built-in pictures are fetched by name and only their size is checked.
        const QPixmap p = imagenInterna(nombre);
        QCOMPARE(p.size(), tamano);
    }

    void icono()
    {
        // The icon is drawn at 32×32. Its top-left pixel must be fully clear, and more than half
        // of the pixels, at least 513 of 1024, must have some opacity.
        const QPixmap p = iconoDelJuego().pixmap(32, 32);
        QCOMPARE(p.size(), QSize(32, 32));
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
    }
    void recortes()
    {
        QFETCH(QString, izquierda);
        QFETCH(QString, derecha);
        // Both sprites are converted to ARGB32, so qAlpha reads a real alpha value whatever format
        // the GIF decodes to.
        const QImage i = QImage(buscarFichero(QStringLiteral("./Malos/"), izquierda)).convertToFormat(QImage::Format_ARGB32);
        const QImage d = QImage(buscarFichero(QStringLiteral("./Malos/"), derecha)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(i.hasAlphaChannel());
        const int w = i.width(), h = i.height();
        // All four corners must be fully transparent.
        for (const QPoint esquina : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QCOMPARE(qAlpha(i.pixel(esquina)), 0);
        int claros = 0, opacos = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int a = qAlpha(i.pixel(x, y));
                QVERIFY(a == 0 || a == 255);  // one transparent colour: clean edges, no halo
                (a == 0 ? claros : opacos)++;
            }
        // Clear and solid pixels must each make up more than a fifth of the image. For a 100×210
        // sprite that means more than 4200 of the 21000 pixels.
        QVERIFY(claros > w * h / 5);
        QVERIFY(opacos > w * h / 5);
        // The same drawing turned round: the outlines agree but for antialiasing at the edges.
        const QImage vuelta = d.mirrored(true, false);
        int distintos = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                distintos += qAlpha(vuelta.pixel(x, y)) != qAlpha(i.pixel(x, y));
        // Fewer than 1% may differ, which for 100×210 means at most 209 pixels. The count is
        // printed on failure.
        QVERIFY2(distintos < w * h / 100, qPrintable(QString::number(distintos)));
    }
};

QTEST_MAIN(PruebaImagenes)
#include "test_imagenes.moc"
