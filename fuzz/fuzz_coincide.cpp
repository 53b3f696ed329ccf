// Any bytes as a pattern and a typed order: the matcher answers, never crashes, and keeps
// the promises the interpreter builds on. Inputs are long on purpose; run with -timeout to
// catch anything slower than a pass over the text.
#include "core/Texto.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    if (n == 0)
        return 0;
    const std::size_t corte = std::min<std::size_t>(datos[0], n - 1);
    const std::string_view todo(reinterpret_cast<const char *>(datos + 1), n - 1);
    const std::string_view patron = todo.substr(0, corte);
    const std::string_view texto = todo.substr(corte);

    const std::string normalizada = normalizarOrden(texto);
    // Whatever comes in, what goes out is valid UTF-8, with no comma or full stop left.
    if (!esUtf8(normalizada) || normalizada.find_first_of(",.") != std::string::npos)
        __builtin_trap();
    const bool r = Coincide(patron, texto);
    // The interpreter normalises once and tries every pattern on the result.
    if (!texto.empty() && r != coincideNormalizado(patron, normalizada))
        __builtin_trap();
    // A text that matches a pattern still matches it with words appended.
    if (r && !Coincide(patron, std::string(texto) + " XYZ"))
        __builtin_trap();
    // Invalid bytes read as U+FFFD: the text and its repaired form are the same order.
    if (r != Coincide(patron, utf8Valido(texto)) && !utf8Valido(texto).empty())
        __builtin_trap();
    return 0;
}
