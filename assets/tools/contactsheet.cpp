// contactsheet: renders every picture of assets/art into one PNG, and each room
// a second time with its mouse hotspots outlined and named.
//   contactsheet OUT.png ART_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <QTextStream>

#include "core/Zonas.h"

#include <algorithm>
#include <vector>

namespace {

// The room pictures in room order; their hotspots come from the game's own table.
const char *const FicherosSala[8] = {"casa1.svg", "casa2.svg", "cocina.svg", "arriba1.svg",
                                     "arriba2.svg", "casa3.svg", "habitacion.svg", "aseo.svg"};

// A file name and the size it is rendered at on the sheet.
struct Dibujo {
    const char* fichero;
    int ancho, alto;
};

// Everything else in the folder, at its own size.
const std::vector<Dibujo>& otros()
{
    static const std::vector<Dibujo> tabla = {
        {"zombi.svg", 100, 210},         {"fantasma.svg", 100, 153},
        {"libro.svg", 28, 28},           {"pistola.svg", 28, 28},
        {"icono.svg", 32, 32},           {"intro.svg", 500, 440},
        {"libro_abierto.svg", 300, 461}, {"bicharraco.svg", 300, 372},
        {"acercade.svg", 350, 248},
    };
    return tabla;
}

// Every room is rendered at this one size. kMargen is the gap around each piece, and kRotulo is
// the height kept below each piece for its caption.
constexpr int kAnchoSala = 651;
constexpr int kAltoSala = 474;
constexpr int kMargen = 12;
constexpr int kRotulo = 18;

// Renders one file at its own size; a checkerboard shows the transparent parts.
QImage pintar(const QString& ruta, int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // The squares are 8 pixels wide and alternate by ((x+y)/8)%2. At x=8, y=0 that is 1, the
    // darker grey; at x=8, y=8 it is 0, the lighter one.
    for (int y = 0; y < alto; y += 8)
        for (int x = 0; x < ancho; x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(235, 235, 235));
    QSvgRenderer svg(ruta);
    if (svg.isValid()) {
        svg.render(&p, QRectF(0, 0, ancho, alto));
    } else {
        // A file that is missing or unreadable shows as a magenta box marked "falta", so the sheet
        // is still made and the gap is plain to see.
        p.fillRect(img.rect(), QColor(255, 0, 255));
        p.setPen(Qt::black);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("falta"));
    }
    return img;
}

void marcarZonas(QImage& img, int sala)
{
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    const QColor colores[] = {QColor(255, 40, 40), QColor(40, 220, 255), QColor(255, 230, 0),
                              QColor(60, 255, 60), QColor(255, 120, 255)};
    int i = 0;
    // Hotspot coordinates are kept at fifteen times the picture's pixels, hence the division. For
    // example, x1=1500 and x2=3000 give a rectangle from pixel 100 that is 100 wide.
    for (const Zona& z : zonasDeSala(sala)) {
        // Both bounds belong to the rectangle: a pixel x is in when x*15 lies in [x1, x2].
        const QRectF r(z.x1 / 15.0, z.y1 / 15.0, (z.x2 - z.x1) / 15.0, (z.y2 - z.y1) / 15.0);
        // The colours cycle through the five above, so consecutive hotspots get different
        // outlines.
        const QColor c = colores[i++ % 5];
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        const QString nombre = QString::fromUtf8(z.nombre);
        // The label sits just inside the rectangle's top-left corner, 6 pixels wider than the
        // name, on translucent black so it reads over any picture.
        const QRectF caja(r.left() + 2, r.top() + 2, p.fontMetrics().horizontalAdvance(nombre) + 6, 14);
        p.fillRect(caja, QColor(0, 0, 0, 170));
        p.setPen(c);
        p.drawText(caja, Qt::AlignCenter, nombre);
    }
}

// One rendered picture and the caption drawn under it.
struct Pieza {
    QImage img;
    QString rotulo;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "uso: contactsheet SALIDA.png CARPETA_ART\n";
        return 2;
    }
    const QString salida = QString::fromLocal8Bit(argv[1]);
    const QDir art(QString::fromLocal8Bit(argv[2]));

    // Rooms: two per row (plain, then with hotspots).
    std::vector<Pieza> piezas;
    // Rooms are numbered 1 to 8 for zonasDeSala, while FicherosSala is indexed from 0.
    for (int s = 1; s <= 8; ++s) {
        const QString nombre = QString::fromUtf8(FicherosSala[s - 1]);
        QImage limpia = pintar(art.filePath(nombre), kAnchoSala, kAltoSala);
        // copy() gives the marked version its own pixels, so outlining the hotspots leaves the
        // plain one untouched.
        QImage marcada = limpia.copy();
        marcarZonas(marcada, s);
        piezas.push_back({limpia, nombre});
        piezas.push_back({marcada, nombre + QStringLiteral(" (zonas)")});
    }

    // Two room columns with a margin on each side and one between them: 2*651+3*12 = 1338 pixels.
    const int anchoHoja = 2 * kAnchoSala + 3 * kMargen;
    int alto = kMargen;
    // One band for each pair of pieces, that is for each room: 8 bands of 474+18+12 = 504 give
    // 12+8*504 = 4044 rows before the other pictures.
    for (size_t i = 0; i < piezas.size(); i += 2)
        alto += kAltoSala + kRotulo + kMargen;

    // The rest flows left to right in rows as wide as the sheet.
    struct Sitio {
        int x, y;
    };
    std::vector<Pieza> resto;
    std::vector<Sitio> sitios;
    // x and y mark where the next picture goes. fila holds the tallest picture in the current row,
    // which sets where the next row starts.
    int x = kMargen, fila = 0, y = alto;
    for (const Dibujo& d : otros()) {
        const QString nombre = QString::fromUtf8(d.fichero);
        // Wraps to a new row when the picture and its right margin would pass the sheet's width.
        if (x + d.ancho + kMargen > anchoHoja) {
            x = kMargen;
            y += fila + kRotulo + kMargen;
            fila = 0;
        }
        resto.push_back({pintar(art.filePath(nombre), d.ancho, d.alto), nombre});
        sitios.push_back({x, y});
        // Each slot is at least 110 wide, so libro.svg, at 28, still moves x on by 122.
        x += std::max(d.ancho, 110) + kMargen;
        fila = std::max(fila, d.alto);
    }
    // The sheet ends after the last row's tallest picture and its caption band.
    alto = y + fila + kRotulo + kMargen;

    QImage hoja(anchoHoja, alto, QImage::Format_ARGB32_Premultiplied);
    hoja.fill(QColor(60, 60, 66));
    QPainter p(&hoja);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);

    for (size_t i = 0; i < piezas.size(); ++i) {
        // Even pieces (plain) go in the left column and odd pieces (with hotspots) in the right,
        // so each room's pair shares a row.
        const int px = kMargen + int(i % 2) * (kAnchoSala + kMargen);
        const int py = kMargen + int(i / 2) * (kAltoSala + kRotulo + kMargen);
        p.drawImage(px, py, piezas[i].img);
        // The caption's baseline is 14 pixels below the picture, inside the kRotulo band.
        p.drawText(px, py + kAltoSala + 14, piezas[i].rotulo);
    }
    for (size_t i = 0; i < resto.size(); ++i) {
        p.drawImage(sitios[i].x, sitios[i].y, resto[i].img);
        p.drawText(sitios[i].x, sitios[i].y + resto[i].img.height() + 14, resto[i].rotulo);
    }
    p.end();

    // QImage picks the format from the file's suffix. A failed write ends with status 1, and wrong
    // arguments ended with 2.
    if (!hoja.save(salida)) {
        QTextStream(stderr) << "no se pudo escribir " << salida << "\n";
        return 1;
    }
    return 0;
}
