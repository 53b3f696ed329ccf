// Renders one SVG drawing to the picture format the game reads:
//   svgrender in.svg out.{jpg,gif,png,argb} width height [--mirror]
// .argb is the raw premultiplied 32-bit pixels, for a picture the program shows at start
// without decoding anything.
// GIFs get one transparent colour for every pixel that is less than half opaque;
// Qt can read GIFs but not write them, so they are written with giflib.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cstdio>
#include <gif_lib.h>
#include <vector>

namespace {

// Writes a one-frame 8-bit GIF. giflib quantises the colours, and each pixel under half opacity is
// forced to index 255. The graphics control extension marks that index as transparent. Returns
// false on any giflib failure.
bool escribirGif(const QImage &origen, const QString &fichero)
{
    const QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const unsigned n = unsigned(w) * unsigned(h);
    std::vector<GifByteType> r(n), g(n), b(n), indices(n);
    std::vector<bool> transparente(n);
    for (int y = 0; y < h; ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const unsigned i = unsigned(y) * unsigned(w) + unsigned(x);
            const QRgb p = fila[x];
            // Colours are quantised on the figure only, so the palette is not wasted on the void.
            const int a = qAlpha(p);
            // Half opacity is the cut: alpha 127 becomes transparent, while 128 stays opaque.
            transparente[i] = a < 128;
            r[i] = GifByteType(a ? qMin(255, qRed(p) * 255 / a) : 0);
            g[i] = GifByteType(a ? qMin(255, qGreen(p) * 255 / a) : 0);
            b[i] = GifByteType(a ? qMin(255, qBlue(p) * 255 / a) : 0);
        }
    }
    // tamMapa starts at 255, so the quantiser leaves the last of the 256 palette slots free for
    // the transparent colour.
    int tamMapa = 255;
    std::vector<GifColorType> mapa(256);
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &tamMapa, r.data(), g.data(), b.data(),
                          indices.data(), mapa.data()) == GIF_ERROR)
        return false;
    const int indiceTransparente = 255;
    // Magenta fills that reserved slot; a viewer that honours the transparency never shows it.
    mapa[indiceTransparente] = GifColorType{255, 0, 255};
    for (unsigned i = 0; i < n; ++i)
        if (transparente[i])
            indices[i] = GifByteType(indiceTransparente);

    int error = 0;
    // With false, an existing file of that name is overwritten instead of refused.
    GifFileType *gif = EGifOpenFileName(fichero.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return false;
    ColorMapObject *mapaGif = GifMakeMapObject(256, mapa.data());
    // An 8-bit colour resolution and background index 0, with the 256-entry map as the global
    // palette.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, mapaGif) != GIF_ERROR;
    const GifByteType control[4] = {0x01, 0, 0, GifByteType(indiceTransparente)};
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_ERROR;
    // The image covers the whole screen, is not interlaced and uses the global map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + y * w, w) != GIF_ERROR;
    GifFreeMapObject(mapaGif);
    // Closing runs even after a failed write, so the file is released, and a failed close also
    // counts as failure.
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        ok = false;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name plus four arguments are required. --mirror is looked for among all of the
    // arguments.
    if (args.size() < 5) {
        std::fprintf(stderr, "uso: svgrender entrada.svg salida.{jpg,gif,png} ancho alto [--mirror]\n");
        return 2;
    }
    const QString entrada = args[1], salida = args[2];
    // A size that is not a number converts to 0 and is refused below, together with an unreadable
    // drawing.
    const int ancho = args[3].toInt(), alto = args[4].toInt();
    const bool espejo = args.contains(QStringLiteral("--mirror"));
    QSvgRenderer svg(entrada);
    if (!svg.isValid() || ancho <= 0 || alto <= 0) {
        std::fprintf(stderr, "svgrender: no se puede leer %s\n", qPrintable(entrada));
        return 1;
    }
    // Only .jpg has no alpha, so JPEGs are painted on white; every other format starts
    // transparent.
    const bool opaco = salida.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(opaco ? Qt::white : Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (espejo)
            p.setTransform(QTransform(-1, 0, 0, 1, ancho, 0));
        svg.render(&p, QRectF(0, 0, ancho, alto));
    }
    bool ok;
    // The format comes from the output name's suffix. .gif and .jpg match in any case, .argb only
    // in lower case, and anything else is saved as PNG.
    if (salida.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        ok = escribirGif(img, salida);
    else if (salida.endsWith(QLatin1String(".argb"))) {
        QFile f(salida);
        // The premultiplied buffer is written as it is, row after row. At 32 bits per pixel the
        // rows need no padding, so the file holds width*height*4 bytes, and it counts as written
        // only if every byte was.
        ok = f.open(QIODevice::WriteOnly) &&
             f.write(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()) == img.sizeInBytes();
    } else if (opaco)
        ok = img.convertToFormat(QImage::Format_RGB32).save(salida, "JPG", 92);
    else
        ok = img.save(salida, "PNG");
    if (!ok) {
        std::fprintf(stderr, "svgrender: no se puede escribir %s\n", qPrintable(salida));
        return 1;
    }
    return 0;
}
