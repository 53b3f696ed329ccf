// The rule book's matcher on UTF-8 against the Qt one it replaced: the same upper case, the
// same normalised order (compared as the UTF-8 of the Qt result), the same repair of bad
// bytes and the same answer of Coincide. Three sources of input: a table of awkward orders,
// every code point on its own, and a corpus of random byte strings made of Latin letters
// with accents, Ñ, ß, Greek, Turkish I, bad bytes, commas and the synonyms.
//
//   diferencial [casos [semilla]]     default: 200000 random strings, seed 20
#include "NormalizarQt.h"
#include "core/Ordenes.h"
#include "core/Texto.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

int diferencias = 0;
long comparados = 0;

std::string visible(const std::string &s)
{
    std::string r;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            r += char(c);
        } else {
            char b[5];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            r += b;
        }
    }
    return r;
}

void comparar(const char *que, const std::string &entrada, const std::string &nuevo, const std::string &viejo)
{
    ++comparados;
    if (nuevo == viejo)
        return;
    if (++diferencias <= 20)
        std::printf("DIFERENCIA %s \"%s\": núcleo \"%s\", Qt \"%s\"\n", que, visible(entrada).c_str(),
                    visible(nuevo).c_str(), visible(viejo).c_str());
}

std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), std::size_t(b.size()));
}

QString deUtf8(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

void texto(const std::string &t)
{
    const QString q = deUtf8(t);
    comparar("utf8Valido", t, utf8Valido(t), utf8(q));
    comparar("mayusculas", t, mayusculas(t), utf8(q.toUpper()));
    comparar("normalizarOrden", t, normalizarOrden(t), utf8(normalizarOrdenQt(q)));
}

void coincide(const std::string &p, const std::string &t)
{
    const bool nuevo = Coincide(p, t), viejo = CoincideQt(deUtf8(p), deUtf8(t));
    comparar("Coincide", p + " | " + t, nuevo ? "sí" : "no", viejo ? "sí" : "no");
}

// Orders that have tripped matchers before, or could.
const char *const Raras[] = {
    "", " ", "  ", ".", ",", ",,", ". ,", "coger el diario", "Agarrar el diario.", "COGER,  DIARIO",
    "recoger diarios", "diario coger", "coger.diario", "verde", "observar", "OBSERVAR", "agarrarlo",
    "ver ver ver", "vver", "v.er", "ve,r", "obser.var", "aga,rrar", "áéíóú ÁÉÍÓÚ", "ñ Ñ ü Ü", "àèìòù ÀÈÌÒÙ",
    "âêîôû", "ç Ç", "ÿ", "ß", "straße", "STRASSE", "ẞ", "ŉ", "ǅ ǆ Ǆ", "ﬀ ﬁ ﬂ ﬃ", "ﬓ", "ǰ", "ΐ ΰ",
    "σς Σ", "İ ı i I", "ı̇", "Ǳ ǲ ǳ", "ᾳ ᾼ", "ͅ", "µ", "ſ", "K Å", "ⓐ", "ａｂｃ", "𐐨", "😀 mirar",
    "\xFF", "\xFE", "\xC3", "\xC3(", "\xC3\xC3\xA1", "\xE2\x82", "\xE2\x82\xAC", "\xE2\x82" "A",
    "\xED\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBD", "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF",
    "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF",
    "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBF", "\xF0\x9F\x98", "\xF0\x9F\x98\x80", "\x80", "\x80\x80\xBF",
    "mirar \xFF bañera", "v\xC3r", "\xC3\xA9l ve\xCC\x81r", "ve\xCC\x81r", "VE\xCC\x81R",
    std::string("a\0b", 3).c_str(), "\t\r\n", "mirar\ttecho",
};

// Pieces for random strings, so that most of them look like orders.
const std::vector<std::string> &trozos()
{
    static const std::vector<std::string> v = {
        "a", "e", "i", "o", "u", "v", "r", "g", "s", "A", "E", "R", "V", "ver", "VER", "observar", "agarrar",
        "coger", "mirar", "diario", "puerta ", " ", " ", ",", ".", "á", "é", "í", "ó", "ú", "Á", "É", "Í",
        "Ó", "Ú", "ñ", "Ñ", "ü", "Ü", "à", "ç", "ß", "ẞ", "σ", "ς", "Σ", "ΐ", "ΰ", "İ", "ı", "ŉ", "ǅ",
        "ﬀ", "ﬓ", "ǰ", "ͅ", "ſ", "µ", "😀", "\xCC\x81", "\xFF", "\xC3", "\xE2\x82", "\xED\xA0\x80",
        "\xF4\x90\x80\x80", "\xC0\x80", "\xF0\x9F\x98", "\x80", "\t", "\n",
    };
    return v;
}

std::string alAzar(std::mt19937 &g)
{
    std::string s;
    const int n = std::uniform_int_distribution<int>(0, 12)(g);
    std::uniform_int_distribution<std::size_t> cual(0, trozos().size() - 1);
    std::uniform_int_distribution<int> byte(0, 255), tipo(0, 9);
    for (int i = 0; i < n; ++i)
        s += tipo(g) == 0 ? std::string(1, char(byte(g))) : trozos()[cual(g)];
    return s;
}

}  // namespace

int main(int argc, char **argv)
{
    const long casos = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
    const unsigned semilla = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 20u;

    std::vector<std::string> patrones = {"", " ", "COGER ", "COGER  DIARIO", "coger diario", "SOFÁ",
                                         "VER CUADRO", "PINGUINO", "BAÑERA", "ß", "SS", "\xFF", "İ"};
    for (int sala = 0; sala <= 8; ++sala)
        for (const Orden &o : sala ? ordenesSala(sala) : ordenesGenerales())
            for (const char *p : o.patrones)
                patrones.emplace_back(p);

    for (const char *r : Raras) {
        texto(r);
        for (const std::string &p : patrones)
            coincide(p, r);
    }

    // Every code point alone, and between letters that the synonyms could join.
    long puntos = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString q = QString::fromUcs4(&c, 1);
        const std::string t = utf8(q);
        comparar("mayusculas", t, mayusculas(t), utf8(q.toUpper()));
        if (c < 0x3000 || c % 97 == 0)
            comparar("normalizarOrden", "v" + t + "er", normalizarOrden("v" + t + "er"),
                     utf8(normalizarOrdenQt(QStringLiteral("v") + q + QStringLiteral("er"))));
        ++puntos;
    }

    std::mt19937 g(semilla);
    std::uniform_int_distribution<std::size_t> patron(0, patrones.size() - 1);
    for (long i = 0; i < casos; ++i) {
        const std::string t = alAzar(g);
        texto(t);
        coincide(i % 4 == 0 ? alAzar(g) : patrones[patron(g)], t);
    }

    std::printf("%zu órdenes raras, %ld puntos de código, %ld cadenas al azar (semilla %u): %ld comparaciones\n",
                std::size(Raras), puntos, casos, semilla, comparados);
    std::printf("%ld passed, %d failed\n", comparados - diferencias, diferencias);
    return diferencias ? 1 : 0;
}
