#include "desktop/Imagenes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <utility>

QString resolverCarpeta(const QString &carpeta)
{
    if (QFileInfo(carpeta).isDir())
        return carpeta;
    // Started from elsewhere: the pictures stand beside the program (a run folder), or in
    // the data folder of an installed copy. That one is found relative to the program, so
    // an unpacked or relocated installation works as well as one in /usr.
    if (QCoreApplication::instance()) {
        const QDir programa(QCoreApplication::applicationDirPath());
        const QString nombre = QDir::cleanPath(carpeta).section(QLatin1Char('/'), -1);
        for (const QString &dir : {programa.filePath(nombre),
                                   QDir::cleanPath(programa.filePath(QStringLiteral(
                                       NUBLERIO_DATOS_DESDE_PROGRAMA "/") + nombre))}) {
            if (QFileInfo(dir).isDir())
                return dir + QLatin1Char('/');
        }
    }
    return carpeta;
}

QString buscarFichero(const QString &carpeta, const QString &nombre)
{
    const QString dir = resolverCarpeta(carpeta);
    const QString exacto = QDir(dir).filePath(nombre);
    if (QFileInfo(exacto).isFile())
        return exacto;
    const QStringList ficheros = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString &f : ficheros)
        if (f.compare(nombre, Qt::CaseInsensitive) == 0)
            return QDir(dir).filePath(f);
    return {};
}

namespace {

std::function<void(const QString &)> &observador()
{
    static std::function<void(const QString &)> o;
    return o;
}

void anotarLectura(const QString &ruta)
{
    if (observador())
        observador()(ruta);
}

QImage leer(const QString &ruta)
{
    anotarLectura(ruta);
    QImageReader lector(ruta);
    return lector.read();
}

// The twin at `ruta2x` made ready for a window of `ratio`, keeping the logical size
// `tam1x`; null when the twin cannot stand in for its picture.
QPixmap desdeDoble(const QString &ruta2x, QSize tam1x, qreal ratio)
{
    if (!tam1x.isValid())
        return {};
    QImage img = leer(ruta2x);
    if (img.isNull() || img.size() != tam1x * 2)
        return {};
    qreal dpr = 2;
    if (ratio < 2) {
        // 125 %, 150 %...: the sharp picture brought down to the screen's own pixels.
        dpr = ratio;
        img = img.scaled((QSizeF(tam1x) * ratio).toSize(), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    }
    img.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(img));
}

}  // namespace

QString nombreDoble(const QString &nombre)
{
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto <= 0)
        return nombre + QLatin1String("@2x");
    return nombre.left(punto) + QLatin1String("@2x") + nombre.mid(punto);
}

ImagenCargada cargarImagen(const QString &carpeta, const QString &nombre, qreal ratio)
{
    ImagenCargada r;
    const QString ruta = buscarFichero(carpeta, nombre);
    const QString donde = QDir::toNativeSeparators(QDir(resolverCarpeta(carpeta)).absolutePath());
    if (ruta.isEmpty()) {
        r.error = QStringLiteral("No se encuentra la imagen \"%1\" en la carpeta \"%2\".")
                      .arg(nombre, donde);
        return r;
    }
    if (ratio > 1) {
        const QString doble = buscarFichero(carpeta, nombreDoble(nombre));
        // Only the 1x file's header is read to size the twin against it.
        if (!doble.isEmpty())
            r.pixmap = desdeDoble(doble, QImageReader(ruta).size(), ratio);
        if (!r.pixmap.isNull())
            return r;
    }
    const QImage img = leer(ruta);
    if (img.isNull()) {
        r.error = QStringLiteral("No se puede leer la imagen \"%1\" de la carpeta \"%2\": "
                                 "el fichero está dañado o no es una imagen.")
                      .arg(nombre, donde);
        return r;
    }
    r.pixmap = QPixmap::fromImage(img);
    return r;
}

QPixmap imagenInterna(const QString &nombre, qreal ratio)
{
    // Read by name as any file: QPixmap would not look for the twin by itself.
    const QString ruta = QStringLiteral(":/imagenes/") + nombre;
    if (ratio > 1) {
        const QPixmap doble = desdeDoble(QStringLiteral(":/imagenes/") + nombreDoble(nombre),
                                         QImageReader(ruta).size(), ratio);
        if (!doble.isNull())
            return doble;
    }
    return QPixmap::fromImage(leer(ruta));
}

const QIcon &iconoDelJuego()
{
    // Stored as raw pixels: the first window shows it, and decoding a PNG would wake the
    // whole picture-plugin machinery before anything is on screen. The 64 x 64 one is
    // added only where some screen has more than one device pixel per pixel.
    static const QIcon icono = [] {
        QIcon i;
        const auto anadir = [&i](const QString &ruta, int lado) {
            anotarLectura(ruta);
            const QResource crudo(ruta);
            const QByteArray pixeles = crudo.uncompressedData();
            if (pixeles.size() != lado * lado * 4)
                return;
            const QImage img(reinterpret_cast<const uchar *>(pixeles.constData()), lado, lado,
                             QImage::Format_ARGB32_Premultiplied);
            i.addPixmap(QPixmap::fromImage(img.copy()));
        };
        anadir(QStringLiteral(":/imagenes/icono.argb"), 32);
        if (qGuiApp && qGuiApp->devicePixelRatio() > 1)
            anadir(QStringLiteral(":/imagenes/icono@2x.argb"), 64);
        return i;
    }();
    return icono;
}

void observarLecturas(std::function<void(const QString &ruta)> o)
{
    observador() = std::move(o);
}
