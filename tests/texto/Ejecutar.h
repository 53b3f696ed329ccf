#pragma once
// Runs nublerio-texto as a player's shell would, in a private temporary folder, with the
// input from a file and both outputs caught.
#include <filesystem>
#include <string>
#include <vector>

struct Ejecucion {
    int estado = -1;  // exit status; -1 when it did not end normally
    std::string salida;
    std::string errores;
};

// A folder of its own under TMPDIR, removed with everything in it at the end.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal &) = delete;
    CarpetaTemporal &operator=(const CarpetaTemporal &) = delete;
    const std::filesystem::path &ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

// `programa` run in `carpeta` with standard input `entrada`.
Ejecucion ejecutar(const std::string &programa, const std::vector<std::string> &argumentos,
                   const std::filesystem::path &carpeta, const std::string &entrada);

std::string leerFichero(const std::filesystem::path &ruta);
void escribirFichero(const std::filesystem::path &ruta, const std::string &contenido);

// The lines of a text, without their line feeds.
std::vector<std::string> lineasDe(const std::string &texto);

// Counts failures, printing each one.
struct Fallos {
    int n = 0;
    bool operator()(bool bien, const std::string &que);
};
