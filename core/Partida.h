#pragma once
// The saved game "partida.pit" as bytes: one line of ten 16-bit integers. Finding, reading
// and writing the file is each front end's business.
#include "core/Estado.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using ValoresPartida = std::array<std::int16_t, 10>;

// The state members in the file's order: the room first, the step counter last.
inline constexpr std::array<Bandera, 10> CamposPartida = {
    &EstadoJuego::pantalla, &EstadoJuego::llave,   &EstadoJuego::Zombi2Muerto,
    &EstadoJuego::NoSalir,  &EstadoJuego::brebaje, &EstadoJuego::Diente,
    &EstadoJuego::Diario,   &EstadoJuego::Zombi1Muerto, &EstadoJuego::Pistola,
    &EstadoJuego::pasos,
};

inline constexpr std::string_view NombrePartida = "partida.pit";

// A real save is about thirty bytes; anything this big is not one, and is not read whole.
constexpr std::size_t TamMaximoPartida = 4096;

ValoresPartida valoresDe(const EstadoJuego &estado);
void ponerValores(EstadoJuego &estado, const ValoresPartida &valores);

// The line as the game writes it: each value as sign position (blank or '-'), digits and
// one blank; CR LF at the end.
std::string escribirPartida(const ValoresPartida &valores);

// Ten decimal integers separated by any mix of blanks, tabs, commas and line breaks;
// nothing but blanks between two commas (or before a first comma) is an empty value,
// read as 0. Whatever follows the tenth is ignored. nullopt for anything else: fewer than ten
// values, a value that is not a decimal integer or does not fit in 16 bits, or more
// than TamMaximoPartida bytes.
std::optional<ValoresPartida> leerPartida(std::string_view contenido);

// True when `nombre` is the saved game's name in any letter case.
bool esNombrePartida(std::string_view nombre);
