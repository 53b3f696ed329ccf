#include "terminal/Entrada.h"

#include "core/Texto.h"

std::optional<LineaLeida> leerLinea(std::FILE *f)
{
    LineaLeida l;
    bool algo = false;
    for (;;) {
        const int c = std::getc(f);
        if (c == EOF)
            break;
        algo = true;
        if (c == '\n')
            return l;
        if (l.bytes.size() < MaxOrden)
            l.bytes += char(c);
        else
            l.recortada = true;
    }
    if (!algo)
        return std::nullopt;
    return l;
}

namespace {

// Bytes at the end that start a UTF-8 sequence the cut left unfinished.
std::size_t inacabado(std::string_view s)
{
    for (std::size_t atras = 1; atras <= 3 && atras <= s.size(); ++atras) {
        const auto b = static_cast<unsigned char>(s[s.size() - atras]);
        if ((b & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        const std::size_t largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return largo > atras ? atras : 0;
    }
    return 0;
}

// The longest head of valid UTF-8 `s` of at most `max` bytes that ends between characters.
std::string_view cabeza(std::string_view s, std::size_t max)
{
    if (s.size() <= max)
        return s;
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

}  // namespace

std::string ordenDeLinea(std::string_view bytes, bool recortada)
{
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    // Cut by the reader in the middle of a character: that half is not Latin-1.
    if (recortada)
        bytes.remove_suffix(inacabado(bytes));
    std::string texto = esUtf8(bytes) ? std::string(bytes) : latin1AUtf8(bytes);
    texto.resize(cabeza(texto, MaxOrden).size());
    // Nothing typed can hold a control character; echoed as they are, escape codes would
    // drive the player's terminal. C1 controls (U+0080 to U+009F) are two bytes, C2 80-9F.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (b < 0x20 || b == 0x7F) {
            texto[i] = ' ';
        } else if (b == 0xC2 && i + 1 < texto.size() &&
                   static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(texto[i + 1]) <= 0x9F) {
            texto.replace(i, 2, " ");
        }
    }
    return texto;
}
