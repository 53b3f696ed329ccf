// Screenshots for the end-to-end run on a virtual X display:
//   captura salida.png            the whole screen
//   captura --diff a.png b.png [X Y ANCHO ALTO]
//       prints how many pixels differ, in the whole screen or in that area
//   captura --colores PANTALLA X Y ANCHO ALTO
//       prints how many colours the area holds (up to 100): a window not yet painted shows
//       the root's two or one flat colour, a painted one its text and controls
//   captura --nitidez uno.png X Y dos.png X Y ANCHO ALTO SALIDA
//       the ANCHO x ALTO area at X,Y of a screenshot at scale 1, enlarged x2 with a smooth
//       filter, against the area twice as large at X,Y of a screenshot at scale 2: prints
//       the fine detail of each (mean absolute Laplacian of the grey picture) and their
//       ratio, and leaves both areas as SALIDA-1x.png and SALIDA-2x.png
//   captura --sala PANTALLA X Y ESCALA FONDO.jpg...
//       how far the room area of the game window whose corner is at X,Y of a screenshot
//       taken at ESCALA is from each room picture: one "distance picture" line each
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The part of a room picture the game window shows: the picture lies 8 pixels up and to
// the left of the window's corner, and the order box and buttons cover it below 460.
constexpr int SalaX = 8, SalaY = 8, SalaAncho = 640, SalaAlto = 460;
// A fingerprint of the room: the mean grey of each 10 x 10 cell (at scale 1).
constexpr int Celda = 10, Columnas = SalaAncho / Celda, Filas = SalaAlto / Celda;

std::vector<double> huella(const QImage &color, QRect area)
{
    const QImage g = color.copy(area).convertToFormat(QImage::Format_Grayscale8);
    std::vector<double> celdas(Columnas * Filas, 0.0);
    for (int y = 0; y < g.height(); ++y) {
        const uchar *fila = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            celdas[(y * Filas / g.height()) * Columnas + x * Columnas / g.width()] += fila[x];
    }
    const double porCelda = double(g.width()) * g.height() / celdas.size();
    for (double &c : celdas)
        c /= porCelda;
    return celdas;
}

// The median difference between the cells of two fingerprints: a sprite, an icon or the
// pointer over the picture changes a few cells, and the median does not see them.
double distancia(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> d(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        d[i] = std::abs(a[i] - b[i]);
    std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
    return d[d.size() / 2];
}

int sala(const QStringList &a)
{
    const QImage pantalla(a[2]);
    const int x = a[3].toInt(), y = a[4].toInt(), escala = a[5].toInt();
    const QRect area(x, y, SalaAncho * escala, SalaAlto * escala);
    if (pantalla.isNull() || escala < 1 || !pantalla.rect().contains(area))
        return 2;
    const std::vector<double> vista = huella(pantalla, area);
    for (int i = 6; i < a.size(); ++i) {
        const QImage fondo(a[i]);
        if (fondo.isNull())
            return 2;
        const double d = distancia(vista, huella(fondo, QRect(SalaX, SalaY, SalaAncho, SalaAlto)));
        std::printf("%.2f %s\n", d, qPrintable(QFileInfo(a[i]).fileName()));
    }
    return 0;
}

// Mean of |4p - left - right - up - down| over the inner pixels of the grey picture.
double detalle(const QImage &color)
{
    const QImage g = color.convertToFormat(QImage::Format_Grayscale8);
    double suma = 0;
    for (int y = 1; y < g.height() - 1; ++y) {
        const uchar *arriba = g.constScanLine(y - 1), *fila = g.constScanLine(y),
                    *abajo = g.constScanLine(y + 1);
        for (int x = 1; x < g.width() - 1; ++x)
            suma += std::abs(4 * fila[x] - fila[x - 1] - fila[x + 1] - arriba[x] - abajo[x]);
    }
    return suma / (double(g.width() - 2) * double(g.height() - 2));
}

int nitidez(const QStringList &a)
{
    const QImage uno(a[2]), dos(a[5]);
    const int ancho = a[8].toInt(), alto = a[9].toInt();
    if (uno.isNull() || dos.isNull() || ancho < 3 || alto < 3)
        return 2;
    const QImage ampliada = uno.copy(a[3].toInt(), a[4].toInt(), ancho, alto)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(ancho * 2, alto * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage doble = dos.copy(a[6].toInt(), a[7].toInt(), ancho * 2, alto * 2);
    ampliada.save(a[10] + QStringLiteral("-1x.png"));
    doble.save(a[10] + QStringLiteral("-2x.png"));
    const double d1 = detalle(ampliada), d2 = detalle(doble);
    std::printf("%.3f %.3f %.3f\n", d1, d2, d1 > 0 ? d2 / d1 : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 11 && args[1] == QLatin1String("--nitidez"))
        return nitidez(args);
    if (args.size() >= 7 && args[1] == QLatin1String("--sala"))
        return sala(args);
    if ((args.size() == 4 || args.size() == 8) && args[1] == QLatin1String("--diff")) {
        const QImage a = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size())
            return 2;
        const QRect area = args.size() == 8 ? QRect(args[4].toInt(), args[5].toInt(), args[6].toInt(), args[7].toInt())
                                            : a.rect();
        if (!a.rect().contains(area))
            return 2;
        long distintos = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                distintos += a.pixel(x, y) != b.pixel(x, y);
        std::printf("%ld\n", distintos);
        return 0;
    }
    if (args.size() == 7 && args[1] == QLatin1String("--colores")) {
        const QImage a = QImage(args[2]).convertToFormat(QImage::Format_RGB32);
        const QRect area(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt());
        if (a.isNull() || area.isEmpty() || !a.rect().contains(area))
            return 2;
        QSet<QRgb> colores;
        for (int y = area.top(); y <= area.bottom() && colores.size() < 100; ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                colores.insert(a.pixel(x, y));
        std::printf("%d\n", int(std::min<qsizetype>(colores.size(), 100)));
        return 0;
    }
    if (args.size() != 2)
        return 2;
    QScreen *pantalla = QGuiApplication::primaryScreen();
    return pantalla && pantalla->grabWindow(0).save(args[1], "PNG") ? 0 : 1;
}
