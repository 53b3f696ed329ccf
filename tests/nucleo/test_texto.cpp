// The matcher: what the typed order becomes, and which patterns it then satisfies.
#include "JuegoDePrueba.h"
#include "core/Texto.h"

namespace {

// The UTF-8 bytes of U+FFFD, the replacement character. The table below expects one copy for each
// byte that cannot stay, so a cut three-byte sequence of two bytes gives two copies and a
// four-byte sequence beyond U+10FFFF gives four.
const std::string U_FFFD = "\xEF\xBF\xBD";

// One row of the normalisation table: nombre becomes the generated test's name, texto is the order
// as typed, and esperado is exactly what normalizarOrden must return, byte for byte.
struct Normalizacion {
    const char *nombre;
    std::string texto;
    std::string esperado;
};
// Lets googletest print a failing row by its name alone rather than by its strings, which may hold
// invalid UTF-8 or a null byte.
void PrintTo(const Normalizacion &n, std::ostream *os) { *os << n.nombre; }

// The rows fix the order of the steps: commas and points go and the five vowels lose their tildes
// before the synonyms are replaced, so "v.er" and "vér" both give MIRAR. Replacement also works
// inside a word ("verde" gives "MIRARDE"). Other accents, the eñe and the dieresis are only raised
// to capitals.
const Normalizacion Normalizaciones[] = {
    {"vacia", "", ""},
    {"minusculas a mayusculas", "coger el diario", "COGER EL DIARIO"},
    {"mayusculas quedan", "COGER", "COGER"},
    {"vocales con tilde pierden la tilde", "áéíóú ÁÉÍÓÚ", "AEIOU AEIOU"},
    {"otras tildes solo suben", "àèìòù âç", "ÀÈÌÒÙ ÂÇ"},
    {"eñe sube y queda", "bañera Ñ", "BAÑERA Ñ"},
    {"dieresis sube y queda", "pingüino", "PINGÜINO"},
    {"coma y punto fuera", "a,b.c", "ABC"},
    {"solo puntuacion", ".,.", ""},
    {"punto junta palabras", "coger.diario", "COGERDIARIO"},
    {"blancos y tabuladores quedan", " a\tb ", " A\tB "},
    {"agarrar es coger", "agarrar", "COGER"},
    {"agarrar dentro de palabra", "agarrarlo", "COGERLO"},
    {"ver es mirar", "ver", "MIRAR"},
    {"ver dentro de palabra", "verde", "MIRARDE"},
    {"observar es mirar", "observar", "MIRAR"},
    {"ver tras quitar un punto", "v.er", "MIRAR"},
    {"ver tras quitar una tilde", "vér", "MIRAR"},
    {"dos ver seguidos", "verver", "MIRARMIRAR"},
    {"eszett es SS", "straße", "STRASSE"},
    {"i turca con punto queda", "İ", "İ"},
    {"i turca sin punto sube a I", "ı", "I"},
    {"sigma final sube", "ς", "Σ"},
    {"byte invalido", "\xFF", U_FFFD},
    {"cada byte invalido uno", "\xFF\xFE", U_FFFD + U_FFFD},
    {"secuencia cortada al final", "\xE2\x82", U_FFFD + U_FFFD},
    {"secuencia cortada por una letra", "\xC3" "a", U_FFFD + "A"},
    {"forma larga de la barra", "\xC0\xAF", U_FFFD + U_FFFD},
    {"sustituto codificado", "\xED\xA0\x80", U_FFFD + U_FFFD + U_FFFD},
    {"mas alla de U+10FFFF", "\xF4\x90\x80\x80", U_FFFD + U_FFFD + U_FFFD + U_FFFD},
    {"byte de continuacion suelto", "ver \x80 diario", "MIRAR " + U_FFFD + " DIARIO"},
    {"U+FFFD valido queda", "\xEF\xBF\xBD", U_FFFD},
    {"byte nulo queda", std::string("a\0b", 3), std::string("A\0B", 3)},
};

class NormalizarOrden : public testing::TestWithParam<Normalizacion> {};

TEST_P(NormalizarOrden, como_la_ve_el_comparador)
{
    const Normalizacion &n = GetParam();
    // The whole result is compared, so any byte left over, including a kept null byte, fails the
    // row.
    EXPECT_EQ(normalizarOrden(n.texto), n.esperado);
}

// nombreDePrueba turns each row's nombre into a valid googletest name.
INSTANTIATE_TEST_SUITE_P(Nucleo, NormalizarOrden, testing::ValuesIn(Normalizaciones),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

// One row of the matcher table: a pattern, an order as typed, and whether the pattern should match
// that order.
struct Coincidencia {
    const char *nombre;
    std::string patron;
    std::string texto;
    bool esperado;
};
void PrintTo(const Coincidencia &c, std::ostream *os) { *os << c.nombre; }

// Read together, the rows show that each blank-ended piece of the pattern, blank included, must
// occur somewhere in the normalised order and the last piece anywhere, even inside a word. The
// pieces need not keep the pattern's order ("diario coger ya" matches), but a piece with no blank
// after it fails ("diario coger"). A pattern with a tilde, a point, VER or AGARRAR never matches,
// because normalisation never leaves those in an order.
const Coincidencia Coincidencias[] = {
    {"con articulo", "COGER DIARIO", "coger el diario", true},
    {"agarrar y punto", "COGER DIARIO", "Agarrar el diario.", true},
    {"coma y dos blancos", "COGER DIARIO", "COGER,  DIARIO", true},
    {"dentro de palabras", "COGER DIARIO", "recoger diarios", true},
    {"orden cambiado con blanco", "COGER DIARIO", "diario coger ya", true},
    {"palabra no ultima sin blanco", "COGER DIARIO", "diario coger", false},
    {"juntas", "COGER DIARIO", "cogerdiario", false},
    {"punto las junta", "COGER DIARIO", "coger.diario", false},
    {"coma las junta", "COGER DIARIO", "coger,diario", false},
    {"falta una", "COGER DIARIO", "coger", false},
    {"texto vacio", "COGER DIARIO", "", false},
    {"ver es mirar", "CUADRO DERECHO", "ver el cuadro derecho", true},
    {"observar", "CUADRO DERECHO", "observar cuadro derecho", true},
    {"alargada", "CUADRO DERECHO", "cuadro derechoooo", true},
    {"falta derecho", "CUADRO DERECHO", "mirar cuadro", false},
    {"cuadro al final", "CUADRO DERECHO", "mirar derecho cuadro", false},
    {"verde es mirar", "MIRAR", "verde", true},
    {"acento fuera", "SOFA", "mirar el sofá", true},
    {"patron con acento nunca", "SOFÁ", "mirar el sofá", false},
    {"patron con ver nunca", "VER CUADRO", "ver cuadro", false},
    {"patron con agarrar nunca", "AGARRAR", "agarrar", false},
    {"patron con punto nunca", "COGER.", "coger.", false},
    {"diente brebaje", "DIENTE BREBAJE", "usar diente con brebaje", true},
    {"brebaje diente al reves", "BREBAJE DIENTE", "usar diente con brebaje", false},
    {"lanzar al zombi", "LANZAR PISTOLA ZOMBI", "lanzar la pistola al zombi", true},
    {"pistola al final", "LANZAR PISTOLA ZOMBI", "lanzar al zombi la pistola", false},
    {"tres palabras con ir a", "IR A PUERTA", "ir a la puerta", true},
    {"a sirve en cualquier palabra", "IR A PUERTA", "ir hacia puerta", true},
    {"dos blancos en el patron", "COGER  DIARIO", "coger el diario", true},
    {"dos blancos en el patron piden un blanco", "COGER  DIARIO", "cogerdiario", false},
    {"blanco final sin nada detras", "COGER ", "coger", false},
    {"blanco final y algo", "COGER ", "coger algo", true},
    {"blanco final y blanco", "COGER ", "coger ", true},
    {"patron de un blanco", " ", "a b", true},
    {"patron de un blanco sin blanco", " ", "ab", false},
    {"patron vacio", "", "coger", false},
    {"patron y texto vacios", "", "", false},
    {"solo puntos", "MIRAR", ".", false},
    {"solo comas con blanco", " ", ",,", false},
    {"enie minuscula", "BAÑERA", "mirar bañera", true},
    {"enie mayuscula", "BAÑERA", "MIRAR BAÑERA", true},
    {"enie por ene", "BAÑERA", "mirar banera", false},
    {"tildes mayusculas", "ESTANTERIA", "MIRAR ESTANTERÍA", true},
    {"dieresis queda", "PINGUINO", "pingüino", false},
    {"agarrar dentro", "COGERLO", "agarrarlo", true},
    {"no latino", "MIRAR", "смотреть 見る", false},
    {"no latino y ver", "MIRAR", "ver 見る", true},
    {"patron en minusculas", "coger diario", "coger el diario", true},
    {"tabulador no es blanco", "COGER DIARIO", "coger\tdiario", false},
    {"eszett en el texto", "STRASSE", "straße", true},
    {"bytes invalidos no estorban", "MIRAR", "\xFF" "ver\xC3", true},
    {"tilde partida no es tilde", "SOFA", "sof\xC3", false},
    {"byte invalido no forma letra", "BAÑERA", "ba\xC3" "era", false},
};

class Comparador : public testing::TestWithParam<Coincidencia> {};

TEST_P(Comparador, patron_y_orden)
{
    const Coincidencia &c = GetParam();
    // The one-step Coincide must agree with the two-step path below on every row.
    EXPECT_EQ(Coincide(c.patron, c.texto), c.esperado);
    // The interpreter's way: the order normalised once, then every pattern tried on it.
    EXPECT_EQ(coincideNormalizado(c.patron, normalizarOrden(c.texto)), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, Comparador, testing::ValuesIn(Coincidencias),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

// The bad inputs are a cut two-byte sequence, an encoded surrogate and an overlong zero. Valid
// input, the empty string and U+FFFD itself all pass.
TEST(Utf8, bytes_validos_quedan_y_los_malos_son_U_FFFD)
{
    EXPECT_TRUE(esUtf8("bañera 😀"));
    EXPECT_TRUE(esUtf8(""));
    EXPECT_TRUE(esUtf8(U_FFFD));
    EXPECT_FALSE(esUtf8("\xC3"));
    EXPECT_FALSE(esUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(esUtf8("\xC0\x80"));
    EXPECT_EQ(utf8Valido("bañera 😀"), "bañera 😀");
    // A four-byte sequence cut after three bytes gives three replacement characters, one for each
    // byte, and the letter after it survives.
    EXPECT_EQ(utf8Valido("a\xF0\x9F\x98" "b"), "a" + U_FFFD + U_FFFD + U_FFFD + "b");
    // Each single Latin-1 byte becomes its UTF-8 letter, so F1 gives ñ and DF gives ß.
    EXPECT_EQ(latin1AUtf8("ba\xF1" "era \xDF"), "bañera ß");
    // Capitals follow the full mapping: ß widens to SS, and the title-case digraph becomes its
    // upper-case form.
    EXPECT_EQ(mayusculas("bañera ß ǅ"), "BAÑERA SS Ǆ");
}

}  // namespace
