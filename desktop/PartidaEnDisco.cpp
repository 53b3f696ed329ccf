#include "desktop/PartidaEnDisco.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString nombrePartida() { return QString::fromLatin1(NombrePartida.data(), qsizetype(NombrePartida.size())); }
}  // namespace

QString buscarPartida(const QDir &carpeta)
{
    const QString exacto = carpeta.filePath(nombrePartida());
    if (QFileInfo(exacto).isFile())
        return exacto;
    const QStringList ficheros = carpeta.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &f : ficheros)
        if (esNombrePartida(f.toStdString()))
            return carpeta.filePath(f);
    return {};
}

std::optional<QByteArray> leerFicheroPartida(const QDir &carpeta)
{
    const QString ruta = buscarPartida(carpeta);
    if (ruta.isEmpty())
        return std::nullopt;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte over the limit is enough to know that the file is too big.
    return fichero.read(qint64(TamMaximoPartida) + 1);
}

std::optional<ValoresPartida> cargarFicheroPartida(const QDir &carpeta)
{
    const std::optional<QByteArray> contenido = leerFicheroPartida(carpeta);
    if (!contenido)
        return std::nullopt;
    return leerPartida(*contenido);
}

namespace {

// The bytes of a file, and whether there was one to read.
std::optional<QByteArray> contenidoDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.read(qint64(TamMaximoPartida) + 1);
}

}  // namespace

GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const ValoresPartida &valores)
{
    return guardarFicheroPartida(carpeta, escribirPartidaQt(valores));
}

GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const QByteArray &linea)
{
    // Replace the save whatever the case of its name, rather than add a second one.
    QString ruta = buscarPartida(carpeta);
    if (ruta.isEmpty())
        ruta = carpeta.filePath(nombrePartida());
    const std::optional<QByteArray> anterior = contenidoDe(ruta);
    const bool escrita = [&] {
        QSaveFile fichero(ruta);
        // A temporary file beside the save, renamed over it: a failure half way leaves the
        // old save whole. Only where the folder forbids new files but the save itself may
        // be written (a shared folder, a file made writable on purpose) is it rewritten in
        // place.
        fichero.setDirectWriteFallback(true);
        if (!fichero.open(QIODevice::WriteOnly))
            return false;
        // Flushed and checked here: commit() of Qt 6.4 does not notice a write that fails
        // while flushing its buffer (a full disk) and would put an empty file in place of
        // the old save. Not committed, the temporary file is thrown away and the old stays.
        return fichero.write(linea) == linea.size() && fichero.flush() &&
               fichero.error() == QFileDevice::NoError && fichero.commit();
    }();
    // Read back: written in place, nothing else would notice a short or lost write.
    const std::optional<QByteArray> ahora = contenidoDe(ruta);
    GuardadoPartida r;
    r.fichero = QFileInfo(ruta).fileName();
    r.bien = escrita && ahora == linea;
    r.anteriorIntacta = r.bien || ahora == anterior;
    return r;
}
