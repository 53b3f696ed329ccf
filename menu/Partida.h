#pragma once
// The saved game "partida.pit": one line of ten 16-bit integers. Plain functions with no
// window in them, and QtCore only, so that tests and the fuzzer reach them directly.
#include "game/Estado.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <array>
#include <optional>

using ValoresPartida = std::array<qint16, 10>;

// The state members in the file's order: the room first, the step counter last.
inline constexpr std::array<Bandera, 10> CamposPartida = {
    &EstadoJuego::pantalla, &EstadoJuego::llave,   &EstadoJuego::Zombi2Muerto,
    &EstadoJuego::NoSalir,  &EstadoJuego::brebaje, &EstadoJuego::Diente,
    &EstadoJuego::Diario,   &EstadoJuego::Zombi1Muerto, &EstadoJuego::Pistola,
    &EstadoJuego::pasos,
};

inline const QString NombrePartida = QStringLiteral("partida.pit");

// A real save is about thirty bytes; anything this big is not one, and is not read whole.
constexpr qsizetype TamMaximoPartida = 4096;

ValoresPartida valoresDe(const EstadoJuego &estado);
void ponerValores(EstadoJuego &estado, const ValoresPartida &valores);

// The line as the game writes it: each value as sign position (blank or '-'), digits and
// one blank; CR LF at the end.
QByteArray escribirPartida(const ValoresPartida &valores);

// Ten decimal integers separated by any mix of blanks, tabs, commas and line breaks;
// nothing but blanks between two commas (or before a first comma) is an empty value,
// read as 0. Whatever follows the tenth is ignored. nullopt for anything else: fewer than ten
// values, a value that is not a decimal integer or does not fit in 16 bits, or more
// than TamMaximoPartida bytes.
std::optional<ValoresPartida> leerPartida(QByteArrayView contenido);

// The picture of a room as the loader names it; empty outside rooms 1 to 8.
QString fondoDeSala(int sala);

// The saved game inside `carpeta`, whatever the letter case of its name; empty if none.
QString buscarPartida(const QDir &carpeta);

// Reads the saved game of `carpeta`; nullopt when missing, unreadable or malformed.
std::optional<ValoresPartida> cargarFicheroPartida(const QDir &carpeta);

struct GuardadoPartida {
    bool bien = false;            // written and read back whole
    bool anteriorIntacta = true;  // on failure: the previous save (or its absence) is as it was
    QString fichero;              // the name of the file that was written, or tried
};

// Replaces the saved game of `carpeta` (the file found by buscarPartida, or a new
// "partida.pit"): atomically where the folder lets a temporary file be made beside it,
// in place where only the file itself may be written. A failed atomic save leaves the
// previous one whole; a failed save in place may not, and says so.
GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const ValoresPartida &valores);
