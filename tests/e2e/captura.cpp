// Screenshots for the end-to-end run on a virtual X display:
//   captura salida.png            the whole screen
//   captura --diff a.png b.png    prints how many pixels differ
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--diff")) {
        const QImage a = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size())
            return 2;
        long distintos = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                distintos += a.pixel(x, y) != b.pixel(x, y);
        std::printf("%ld\n", distintos);
        return 0;
    }
    if (args.size() != 2)
        return 2;
    QScreen *pantalla = QGuiApplication::primaryScreen();
    return pantalla && pantalla->grabWindow(0).save(args[1], "PNG") ? 0 : 1;
}
