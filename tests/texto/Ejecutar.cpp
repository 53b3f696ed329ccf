/*
 * Helpers for tests that run a program as a child process. `ejecutar` writes the input to a file
 * in a fresh `CarpetaTemporal`, then forks. The child points standard input, output and error at
 * files in that folder, moves into the given folder and executes the program. The parent waits,
 * then reads both output files back before the temporary folder is removed. The file and text
 * helpers and the `Fallos` failure counter are shared by the text tests.
 */
#include "Ejecutar.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

CarpetaTemporal::CarpetaTemporal()
{
    // mkdtemp replaces the six X's and creates the folder. If it cannot, the whole test process
    // ends with status 2, because no later step can work without the folder.
    std::string plantilla = (fs::temp_directory_path() / "nublerio-texto-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal()
{
    std::error_code e;
    // Owner rights are added back first so that a folder a test left read-only cannot stop
    // remove_all. Errors go into `e`, so the destructor never throws.
    fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(ruta_, e);
}

std::string leerFichero(const fs::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void escribirFichero(const fs::path &ruta, const std::string &contenido)
{
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

// Splits on '\n' only. "a\nb" and "a\nb\n" both give {"a", "b"}, an empty text gives no lines, and
// a '\r' stays on its line.
std::vector<std::string> lineasDe(const std::string &texto)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t fin = texto.find('\n', i);
        r.push_back(texto.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
        i = fin == std::string::npos ? texto.size() : fin + 1;
    }
    return r;
}

Ejecucion ejecutar(const std::string &nombre, const std::vector<std::string> &argumentos,
                   const fs::path &carpeta, const std::string &entrada)
{
    // Run from another folder, so a relative path would no longer lead to it.
    const std::string programa = fs::absolute(nombre).string();
    CarpetaTemporal io;
    const fs::path fEntrada = io.ruta() / "entrada", fSalida = io.ruta() / "salida",
                   fErrores = io.ruta() / "errores";
    escribirFichero(fEntrada, entrada);
    std::vector<char *> argv;
    // argv is built before the fork, so the child only calls open, chdir, dup2, execv and _exit.
    // Its pointers stay valid because `programa` and `argumentos` outlive the execv.
    argv.push_back(const_cast<char *>(programa.c_str()));
    for (const std::string &a : argumentos)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The three files are opened before chdir, so their paths resolve from the test's own
        // folder. Any failure in setup ends the child with 127, the same status as a failed execv.
        const int in = open(fEntrada.c_str(), O_RDONLY);
        const int out = open(fSalida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(fErrores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || chdir(carpeta.c_str()) != 0)
            _exit(127);
        dup2(in, 0), dup2(out, 1), dup2(err, 2);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    int estado = 0;
    waitpid(pid, &estado, 0);
    Ejecucion r;
    // A child killed by a signal reports -1. A program that itself exits with 127 cannot be told
    // apart from a failed start.
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.salida = leerFichero(fSalida);
    r.errores = leerFichero(fErrores);
    return r;
}

// Returns `bien` unchanged, so a check can also guard what follows it.
bool Fallos::operator()(bool bien, const std::string &que)
{
    if (!bien) {
        ++n;
        std::printf("FALLO %s\n", que.c_str());
    }
    return bien;
}
