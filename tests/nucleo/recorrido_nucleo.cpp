// The whole walkthrough played against the rule book alone: no Qt, no screen. Built by g++
// for the test suite and by em++ to run under Node. Reads the walkthrough on standard input
// or from the file named, prints each failure, and ends with status 1 if there was one.
// With --json first, it only reads the walkthrough and prints its steps as JSON, so that
// the page's test plays the very steps this parser reads.
#include "Recorrido.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

std::string json(const std::string &s)
{
    std::string r = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            r += u;
        } else {
            r += c;
        }
    }
    return r + '"';
}

void escribirJson(const std::vector<Jugada> &pasos)
{
    std::cout << "[";
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        const Jugada &p = pasos[i];
        std::cout << (i ? ",\n" : "") << "{\"n\":" << p.linea << ",\"accion\":" << json(p.accion)
                  << ",\"conRespuesta\":" << (p.conRespuesta ? "true" : "false") << ",\"respuesta\":[";
        for (std::size_t j = 0; j < p.respuesta.size(); ++j)
            std::cout << (j ? "," : "") << json(p.respuesta[j]);
        std::cout << "],\"checks\":[";
        for (std::size_t j = 0; j < p.comprobaciones.size(); ++j)
            std::cout << (j ? "," : "") << "{\"n\":" << p.comprobaciones[j].linea
                      << ",\"que\":" << json(p.comprobaciones[j].que) << "}";
        std::cout << "]}";
    }
    std::cout << "]\n";
}

}  // namespace

int main(int argc, char **argv)
{
    const bool soloJson = argc > 1 && std::string(argv[1]) == "--json";
    if (soloJson) {
        --argc;
        ++argv;
    }
    std::string texto;
    if (argc > 1) {
        std::ifstream f(argv[1], std::ios::binary);
        if (!f) {
            std::cerr << "no se puede leer " << argv[1] << "\n";
            return 2;
        }
        texto.assign(std::istreambuf_iterator<char>(f), {});
    } else {
        texto.assign(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::string error;
    const std::vector<Jugada> pasos = leerRecorrido(texto, error);
    if (pasos.size() < 2) {
        std::cerr << (error.empty() ? "recorrido vacío" : error) << "\n";
        return 2;
    }
    if (soloJson) {
        escribirJson(pasos);
        return std::cout ? 0 : 1;
    }
    const std::vector<std::string> fallos = jugarRecorrido(pasos);
    for (const std::string &f : fallos)
        std::cout << "FALLO " << f << "\n";
    std::cout << pasos.size() - 1 << " pasos, " << fallos.size() << " fallos\n";
    return fallos.empty() ? 0 : 1;
}
