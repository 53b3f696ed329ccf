#include "game/Imagenes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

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

ImagenCargada cargarImagen(const QString &carpeta, const QString &nombre)
{
    ImagenCargada r;
    const QString ruta = buscarFichero(carpeta, nombre);
    const QString donde = QDir::toNativeSeparators(QDir(resolverCarpeta(carpeta)).absolutePath());
    if (ruta.isEmpty()) {
        r.error = QStringLiteral("No se encuentra la imagen \"%1\" en la carpeta \"%2\".")
                      .arg(nombre, donde);
        return r;
    }
    QImageReader lector(ruta);
    const QImage img = lector.read();
    if (img.isNull()) {
        r.error = QStringLiteral("No se puede leer la imagen \"%1\" de la carpeta \"%2\": "
                                 "el fichero está dañado o no es una imagen.")
                      .arg(nombre, donde);
        return r;
    }
    r.pixmap = QPixmap::fromImage(img);
    return r;
}

QPixmap imagenInterna(const QString &nombre)
{
    return QPixmap(QStringLiteral(":/imagenes/") + nombre);
}

const QIcon &iconoDelJuego()
{
    // Stored as raw pixels: the first window shows it, and decoding a PNG would wake the
    // whole picture-plugin machinery before anything is on screen.
    static const QIcon icono = [] {
        const QResource crudo(QStringLiteral(":/imagenes/icono.argb"));
        const QByteArray pixeles = crudo.uncompressedData();
        if (pixeles.size() != 32 * 32 * 4)
            return QIcon();
        const QImage img(reinterpret_cast<const uchar *>(pixeles.constData()), 32, 32,
                         QImage::Format_ARGB32_Premultiplied);
        return QIcon(QPixmap::fromImage(img.copy()));
    }();
    return icono;
}
