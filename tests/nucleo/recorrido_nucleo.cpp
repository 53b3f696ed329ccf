// The whole walkthrough played against the rule book alone: no Qt, no screen. Built by g++
// for the test suite and by em++ to run under Node. Reads the walkthrough on standard input
// or from the file named, prints each failure, and ends with status 1 if there was one.
#include "Recorrido.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int main(int argc, char **argv)
{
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
    const std::vector<std::string> fallos = jugarRecorrido(pasos);
    for (const std::string &f : fallos)
        std::cout << "FALLO " << f << "\n";
    std::cout << pasos.size() - 1 << " pasos, " << fallos.size() << " fallos\n";
    return fallos.empty() ? 0 : 1;
}
