/*
 * Supplies the rule book's draws, from a seeded Mersenne Twister or else from the seconds since
 * midnight, and reads and writes the saved game in one folder.
 */
#include "app/EntornoTexto.h"

#include "sistema/PartidaEnDisco.h"
#include "sistema/Reloj.h"

EntornoTexto::EntornoTexto(std::filesystem::path carpeta, std::optional<std::uint32_t> semilla)
    : carpeta_(std::move(carpeta))
{
    // Only a given seed fixes the draws; without one fijo_ stays empty and sorteo uses the clock.
    if (semilla)
        fijo_.emplace(*semilla);
}

std::uint32_t EntornoTexto::sorteo()
{
    if (fijo_)
        return (*fijo_)();
    return sorteoDeSegundos(segundosDesdeMedianoche());
}

std::optional<std::string> EntornoTexto::leerGuardada()
{
    return leerFicheroPartida(carpeta_);
}

ResultadoGuardado EntornoTexto::escribirGuardada(std::string_view bytes)
{
    return guardarFicheroPartida(carpeta_, bytes).paraElReglamento();
}
