// The saved game as bytes, both ways. Any bytes: ten 16-bit values or a refusal, never a
// crash; what is accepted is written and read back to the same values and the same bytes.
// The first twenty bytes also serve as ten values to write, to check the writer on its own.
#include "core/Partida.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void falla(bool condicion)
{
    if (condicion)
        std::abort();
}

// The writer's own form: per value a sign position (blank or '-'), digits without leading
// zeros (a lone 0 for zero), one blank; CR LF at the end.
bool formaDelJuego(std::string_view s, const ValoresPartida &v)
{
    std::string esperado;
    for (const std::int16_t x : v) {
        esperado += x < 0 ? '-' : ' ';
        const long m = x < 0 ? -long(x) : long(x);
        esperado += std::to_string(m);
        esperado += ' ';
    }
    esperado += "\r\n";
    return s == esperado;
}

void escribirYLeer(const ValoresPartida &v)
{
    const std::string escrito = escribirPartida(v);
    falla(!formaDelJuego(escrito, v));
    falla(escrito.size() > TamMaximoPartida);
    const std::optional<ValoresPartida> leido = leerPartida(escrito);
    falla(!leido || *leido != v);
    falla(escribirPartida(*leido) != escrito);
    // The state holds what the file holds, field by field, and gives it back.
    EstadoJuego e;
    ponerValores(e, v);
    falla(valoresDe(e) != v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    if (tam >= 20) {
        ValoresPartida v{};
        std::memcpy(v.data(), datos, 20);
        escribirYLeer(v);
    }

    const std::string_view contenido(reinterpret_cast<const char *>(datos), tam);
    const std::optional<ValoresPartida> leido = leerPartida(contenido);
    // A byte order mark in front reads the same, as long as the file stays within the limit.
    const bool conMarca = contenido.starts_with("\xEF\xBB\xBF");
    if (!conMarca && tam + 3 <= TamMaximoPartida)
        falla(leerPartida("\xEF\xBB\xBF" + std::string(contenido)) != leido);
    if (!leido)
        return 0;
    falla(tam > TamMaximoPartida);
    escribirYLeer(*leido);
    // Whatever follows the tenth value, after a line break, is not read.
    const std::string mas = std::string(contenido) + "\n7 basura";
    if (mas.size() <= TamMaximoPartida)
        falla(leerPartida(mas) != leido);
    return 0;
}
