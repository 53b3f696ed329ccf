// The saved-game reader on any bytes: a set of ten 16-bit values or a failure, never a
// crash. What it accepts must survive being written and read again unchanged.
#include "desktop/PartidaEnDisco.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    const QByteArrayView contenido(reinterpret_cast<const char *>(datos), qsizetype(tam));
    const std::optional<ValoresPartida> leido = leerPartida(contenido);
    if (!leido)
        return 0;
    if (qsizetype(tam) > TamMaximoPartida)
        std::abort();
    for (const qint16 v : *leido) {
        const int n = v;
        if (n < -32768 || n > 32767)
            std::abort();
    }
    const QByteArray escrito = escribirPartida(*leido);
    if (!escrito.endsWith("\r\n") || leerPartida(escrito) != leido)
        std::abort();
    return 0;
}
