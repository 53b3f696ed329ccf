/*
 * Reads UTF-8 one code point at a time through leerCodigo, which turns each byte of a bad sequence
 * into U+FFFD, and builds the public helpers on it: validation, repair, Latin-1 conversion and
 * upper-casing through a sorted case table. Matching runs in two stages. normalizarOrden
 * upper-cases the typed order, strips commas, full stops and vowel accents, and maps the synonyms.
 * coincideNormalizado then upper-cases the pattern and looks for each of its words in that text.
 */
#include "core/Texto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace {

// A case mapping: `de` becomes the nonzero code points of `a`, in order, so one entry can expand
// to up to three code points.
struct Mayuscula {
    char32_t de;
    std::array<char32_t, 3> a;  // unused places are 0
};

// anadirMayuscula searches this with lower_bound, so entries must stay in ascending order of `de`.
constexpr Mayuscula TablaMayusculas[] = {
#include "core/Mayusculas.inc"
};

constexpr char32_t Sustituto = 0xFFFD;

// Picks the byte count from the range of the code point; for example U+00E9 gives 0xC3 0xA9, from
// 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F).
void anadirUtf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// The code point at `i` and its length in bytes; a bad sequence gives U+FFFD and one byte,
// so that each of its bytes is replaced on its own.
std::pair<char32_t, std::size_t> leerCodigo(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return std::uint8_t(s[i + k]); };
    const std::uint8_t c0 = b(0);
    if (c0 < 0x80)
        return {c0, 1};
    std::size_t n = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF fail here, and so does a continuation byte met first.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        n = 2, c = c0 & 0x1F, minimo = 0x80;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        n = 3, c = c0 & 0x0F, minimo = 0x800;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        n = 4, c = c0 & 0x07, minimo = 0x10000;
    } else {
        return {Sustituto, 1};
    }
    if (i + n > s.size())
        return {Sustituto, 1};
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return {Sustituto, 1};
        c = (c << 6) | (b(k) & 0x3F);
    }
    // Rejects overlong forms such as E0 80 80 (value 0, below 0x800), values past U+10FFFF and
    // UTF-16 surrogates.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {Sustituto, 1};
    return {c, n};
}

void anadirMayuscula(std::string &s, char32_t c)
{
    if (c < 0x80) {
        // ASCII letters go up by subtracting 32 and other ASCII is kept, so the table is never
        // searched below 0x80.
        s += char(c >= 'a' && c <= 'z' ? c - 32 : c);
        return;
    }
    const auto *fin = std::end(TablaMayusculas);
    const auto *it = std::lower_bound(std::begin(TablaMayusculas), fin, c,
                                      [](const Mayuscula &m, char32_t v) { return m.de < v; });
    if (it == fin || it->de != c) {
        anadirUtf8(s, c);
        return;
    }
    for (char32_t a : it->a)
        if (a)
            anadirUtf8(s, a);
}

// Every occurrence of `de`, left to right and without overlap, replaced by `a`.
void reemplazar(std::string &s, std::string_view de, std::string_view a)
{
    std::size_t pos = s.find(de);
    if (pos == std::string::npos)
        return;
    std::string r;
    r.reserve(s.size());
    std::size_t desde = 0;
    // The search resumes after each replaced match, so matches never overlap and inserted text is
    // never searched again; matches are plain substrings, not whole words.
    for (; pos != std::string::npos; pos = s.find(de, desde)) {
        r.append(s, desde, pos - desde);
        r += a;
        desde = pos + de.size();
    }
    r.append(s, desde);
    s = std::move(r);
}

}  // namespace

bool esUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto [c, n] = leerCodigo(bytes, i);
        // U+FFFD itself is three bytes long; a one-byte one is a bad sequence.
        if (c == Sustituto && n == 1)
            return false;
        i += n;
    }
    return true;
}

// Each bad byte becomes three bytes (EF BF BD), so the result can outgrow the reserve: a lone 0xFF
// gives three bytes.
std::string utf8Valido(std::string_view bytes)
{
    std::string r;
    r.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto [c, n] = leerCodigo(bytes, i);
        anadirUtf8(r, c);
        i += n;
    }
    return r;
}

std::string latin1AUtf8(std::string_view bytes)
{
    std::string r;
    // Latin-1 byte values are the code points U+0000 to U+00FF, which take at most two UTF-8 bytes
    // each.
    r.reserve(bytes.size() * 2);
    for (const char b : bytes)
        anadirUtf8(r, std::uint8_t(b));
    return r;
}

std::string mayusculas(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, n] = leerCodigo(texto, i);
        anadirMayuscula(r, c);
        i += n;
    }
    return r;
}

std::string normalizarOrden(std::string_view texto)
{
    // Upper-casing first lets the replacement table hold only upper-case forms.
    std::string r = mayusculas(texto);
    static constexpr std::pair<std::string_view, std::string_view> cambios[] = {
        {",", ""},      {".", ""},      {"Á", "A"},     {"É", "E"},         {"Í", "I"},
        {"Ó", "O"},     {"Ú", "U"},     {"AGARRAR", "COGER"}, {"VER", "MIRAR"},
        {"OBSERVAR", "MIRAR"},
    };
    for (const auto &[de, a] : cambios)
        reemplazar(r, de, a);
    return r;
}

bool Coincide(std::string_view patron, std::string_view texto)
{
    if (patron.empty() || texto.empty())
        return false;
    return coincideNormalizado(patron, normalizarOrden(texto));
}

// Each piece must occur somewhere in the text, in any order: "MIRAR DIARIO" splits into "MIRAR "
// and "DIARIO", so "MIRAR EL DIARIO" matches but "MIRARDIARIO" does not. The pattern is only
// upper-cased, not normalised.
bool coincideNormalizado(std::string_view patronTal, std::string_view texto)
{
    if (patronTal.empty() || texto.empty())
        return false;
    const std::string patron = mayusculas(patronTal);
    // Every word but the last keeps its blank, so it must be followed by one in the text.
    std::size_t inicio = 0;
    while (inicio < patron.size()) {
        const std::size_t blanco = patron.find(' ', inicio);
        const std::size_t fin = blanco == std::string::npos ? patron.size() : blanco + 1;
        if (texto.find(std::string_view(patron).substr(inicio, fin - inicio)) == std::string_view::npos)
            return false;
        inicio = fin;
    }
    return true;
}
