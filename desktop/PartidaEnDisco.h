#pragma once
// The saved game file "partida.pit" on disk: finding it whatever the case of its name,
// reading its bytes, and replacing it safely. What the bytes mean is the rule book's.
#include "core/Partida.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

// The saved game inside `carpeta`, whatever the letter case of its name; empty if none.
QString buscarPartida(const QDir &carpeta);

// The bytes of the saved game of `carpeta` (at most one byte over TamMaximoPartida, which
// is enough to refuse it); nullopt when missing or unreadable.
std::optional<QByteArray> leerFicheroPartida(const QDir &carpeta);

// Reads and parses the saved game of `carpeta`; nullopt when missing, unreadable or malformed.
std::optional<ValoresPartida> cargarFicheroPartida(const QDir &carpeta);

struct GuardadoPartida {
    bool bien = false;            // written and read back whole
    bool anteriorIntacta = true;  // on failure: the previous save (or its absence) is as it was
    QString fichero;              // the name of the file that was written, or tried
};

// Replaces the saved game of `carpeta` (the file found by buscarPartida, or a new
// "partida.pit") with `linea`: atomically where the folder lets a temporary file be made
// beside it, in place where only the file itself may be written. A failed atomic save
// leaves the previous one whole; a failed save in place may not, and says so.
GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const QByteArray &linea);
GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const ValoresPartida &valores);

// The Qt forms of the rule book's reader and writer, for the window and its tests.
inline QByteArray escribirPartidaQt(const ValoresPartida &v)
{
    return QByteArray::fromStdString(escribirPartida(v));
}
inline std::optional<ValoresPartida> leerPartida(const QByteArray &contenido)
{
    return leerPartida(std::string_view(contenido.constData(), std::size_t(contenido.size())));
}
