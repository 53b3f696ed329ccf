// Odd input through a pipe: each odd line must do what its plain twin does (same state after
// every line, same output but for the echo), never crash, hang or let a byte through that
// is not UTF-8 or that drives the terminal. Then the random replies under --semilla.
//   entrada_texto PROGRAMA
#include "Ejecutar.h"
#include "Guion.h"

#include "core/Texto.h"
#include "terminal/Entrada.h"
#include "core/Resumen.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

std::string repetir(std::string_view s, std::size_t n)
{
    std::string r;
    r.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        r += s;
    return r;
}

const std::string Casa = "1\n";      // from the menu into the house
const std::string Prueba = "abrir puerta\n";  // an order after the odd line, to see the game go on

struct Caso {
    const char *nombre;
    std::string antes;    // plain lines before
    std::string rara;     // the odd line, without its line feed
    std::string llana;    // what a player types for the same effect
    std::string despues = Prueba;
    std::optional<std::string> eco = {};  // the echo of the odd line, when not the plain one
    bool nota = false;        // too long: a note says that only the start counts
    bool nadaCambia = false;  // the state after it is the state before it
    bool sinSalto = false;    // the last bytes of the input, with no line feed
};

std::vector<std::string> estados(const Ejecucion &e)
{
    std::vector<std::string> r;
    for (const std::string &l : lineasDe(e.errores))
        if (l.rfind("estado ", 0) == 0)
            r.push_back(l);
    return r;
}

// The output without echoed lines and without the too-long note.
std::vector<std::string> respuestas(const Ejecucion &e)
{
    std::vector<std::string> r;
    for (const std::string &l : lineasDe(e.salida))
        if (l.rfind("> ", 0) != 0 && l.rfind("(Línea demasiado larga", 0) != 0)
            r.push_back(l);
    return r;
}

std::size_t cuenta(const std::string &texto, const std::string &que)
{
    std::size_t n = 0;
    for (std::size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1))
        ++n;
    return n;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: entrada_texto PROGRAMA\n");
        return 2;
    }
    const std::string programa = argv[1];
    const std::string Menu = "";
    const std::string Juego = "1\n";
    // To the help and back: in the menu, with a state to compare with.
    const std::string IdaYVuelta = "Ayuda\nvale, lo entiendo\n";
    using namespace std::string_literals;
    const std::vector<Caso> casos = {
        {"CR LF", Casa, "abrir puerta\r", "abrir puerta"},
        {"Latin-1", Casa, "\xBF" "abrir puerta?", "¿abrir puerta?"},
        {"Latin-1 con CR LF", Casa, "\xBF" "abrir puerta?\r", "¿abrir puerta?"},
        {"NUL en medio", Casa, "abrir\0puerta"s, "abrir puerta"},
        {"códigos de escape y C1", Casa, "abrir puerta\x1B[2J\x07\xC2\x9B" "0m", "abrir puerta [2J  0m"},
        {"línea vacía", Casa, "", "", Prueba, {}, false, true},
        {"megas de ASCII", Casa, repetir("x", 2 << 20), repetir("x", MaxOrden), Prueba, {}, true},
        {"megas de UTF-8 de 3 bytes, cortado entre caracteres", Casa, repetir("€", 700000),
         repetir("€", MaxOrden / 3), Prueba, {}, true},
        {"megas de Latin-1", Casa, repetir("\xF1", 1 << 20), repetir("ñ", MaxOrden / 2), Prueba, {}, true},
        {"megas de NUL", Casa, repetir("\0"s, 1 << 20), repetir(" ", MaxOrden), Prueba, {}, true},
        {"última línea sin salto", Casa, "abrir puerta", "abrir puerta", "", {}, false, false, true},
        {"/salir no llega al intérprete", Casa, "/salir", "/salir", Prueba, {}, false, true},
        {"/MENU en mayúsculas", Casa, "/MENU", "/menu", Juego, "/MENU"},
        {"botón por nombre, mayúsculas y blancos", Menu, "  ver INTRODUCCIÓN  ", "Ver introducción", "1\n1\n",
         "  ver INTRODUCCIÓN  "},
        {"botón sin tildes", Menu, "ver introduccion", "Ver introducción", "1\n1\n", "ver introduccion"},
        {"botón en Latin-1", Menu, "Ver introducci\xF3n", "Ver introducción", "1\n1\n"},
        {"botón por número", Menu, "5", "Sobre el autor", "1\n1\n", "5"},
        {"número que no es de ningún botón", IdaYVuelta, "99999999999999999999", "0", Juego, "99999999999999999999",
         false, true},
        {"nombre que no es de ningún botón", IdaYVuelta, "abrir puerta", "0", Juego, "abrir puerta", false, true},
    };

    Fallos fallo;
    for (const Caso &c : casos) {
        const std::string fin = c.sinSalto ? "" : "\n";
        CarpetaTemporal a, b;
        const Ejecucion rara = ejecutar(programa, {"--semilla", "7", "--estado"}, a.ruta(), c.antes + c.rara + fin + c.despues);
        const Ejecucion llana = ejecutar(programa, {"--semilla", "7", "--estado"}, b.ruta(), c.antes + c.llana + fin + c.despues);
        const std::string n = std::string(c.nombre) + ": ";
        fallo(rara.estado == 0, n + "estado de salida " + std::to_string(rara.estado));
        fallo(esUtf8(rara.salida), n + "la salida no es UTF-8");
        fallo(rara.salida.find('\0') == std::string::npos && rara.salida.find('\033') == std::string::npos &&
                  rara.salida.find("\xC2\x9B") == std::string::npos,
              n + "la salida lleva NUL o códigos de control");
        fallo(estados(rara) == estados(llana), n + "el estado no es el de «" + c.llana.substr(0, 40) + "»");
        fallo(respuestas(rara) == respuestas(llana), n + "la respuesta no es la de «" + c.llana.substr(0, 40) + "»");
        fallo(lineasDe(rara.salida).size() > 0 &&
                  rara.salida.find("\n> " + c.eco.value_or(c.llana) + "\n") != std::string::npos,
              n + "sin el eco «> " + c.eco.value_or(c.llana).substr(0, 40) + "»");
        fallo(cuenta(rara.salida, "(Línea demasiado larga") == (c.nota ? 1u : 0u),
              n + (c.nota ? "sin" : "con") + " la nota de línea larga");
        const std::vector<std::string> e = estados(rara);
        const std::size_t antes = std::size_t(std::count(c.antes.begin(), c.antes.end(), '\n'));
        if (c.nadaCambia)
            fallo(e.size() > antes && antes > 0 && e[antes] == e[antes - 1], n + "cambia el estado");
        fallo(e.size() == antes + 1 + std::size_t(std::count(c.despues.begin(), c.despues.end(), '\n')),
              n + "no se responde a cada línea");
    }

    // The random replies: with --semilla, those of std::mt19937 seeded with it, draw by draw;
    // repeatable; and the seed makes a difference.
    const std::vector<std::string> azar = {"1", "mirar", "mirar", "revista porno", "xyzzy", "mirar cuadro raro", "revista porno"};
    std::string entrada;
    for (const std::string &l : azar)
        entrada += l + "\n";
    std::set<std::string> distintas;
    for (const std::uint32_t semilla : {0u, 1u, 42u, 4294967295u}) {
        EntornoDePrueba entorno(semilla);
        Aventura juego(entorno);
        juego.iniciar();
        juego.pulsar(IdVentana::Menu, "Command1");
        std::vector<std::string> esperados = {"estado " + describirEstado(juego)};
        for (std::size_t i = 1; i < azar.size(); ++i) {
            juego.orden(azar[i]);
            esperados.push_back("estado " + describirEstado(juego));
        }
        CarpetaTemporal c;
        const auto args = std::vector<std::string>{"--semilla", std::to_string(semilla), "--estado"};
        const Ejecucion una = ejecutar(programa, args, c.ruta(), entrada);
        const Ejecucion otra = ejecutar(programa, args, c.ruta(), entrada);
        const std::string n = "semilla " + std::to_string(semilla) + ": ";
        fallo(estados(una) == esperados, n + "las respuestas no son las del reglamento con esa semilla");
        fallo(una.salida == otra.salida, n + "dos partidas iguales no dan la misma transcripción");
        distintas.insert(una.salida);
    }
    fallo(distintas.size() > 1, "la semilla no cambia las respuestas al azar");

    std::printf("%zu casos, %d fallos\n", casos.size(), fallo.n);
    return fallo.n ? 1 : 0;
}
