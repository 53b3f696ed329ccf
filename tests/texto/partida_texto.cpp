// The saved game of the terminal: the same partida.pit as the window's, both ways. A save
// the window wrote (its own spacing, a hand-edited empty field, any letter case of the
// name) loads as the rule book loads it; a save the terminal writes is the rule book's
// bytes, written whole or not at all.
//   partida_texto PROGRAMA
#include "Ejecutar.h"
#include "Guion.h"

#include "app/EntornoTexto.h"
#include "core/Partida.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> nombres(const fs::path &carpeta)
{
    std::vector<std::string> r;
    for (const auto &f : fs::directory_iterator(carpeta))
        r.push_back(f.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

struct Carga {
    const char *nombre;
    const char *fichero;
    std::string contenido;
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: partida_texto PROGRAMA\n");
        return 2;
    }
    const std::string programa = argv[1];
    Fallos fallo;
    ValoresPartida valores{5, 0, 1, 1, 1, 1, 1, 1, 1, -32768};
    const std::string bytes = escribirPartida(valores);

    {  // A new save: the rule book's bytes, and nothing else left in the folder.
        CarpetaTemporal c;
        EntornoTexto entorno(c.ruta(), std::nullopt);
        const ResultadoGuardado r = entorno.escribirPartida(bytes);
        fallo(r.bien && r.fichero == "partida.pit" && r.carpeta == fs::canonical(c.ruta()).string(),
              "guardar en una carpeta vacía: " + r.fichero + " en " + r.carpeta);
        fallo(leerFichero(c.ruta() / "partida.pit") == bytes, "guardar: no son los bytes del reglamento");
        fallo(nombres(c.ruta()) == std::vector<std::string>{"partida.pit"}, "guardar deja ficheros de más");
        fallo(entorno.leerPartida() == bytes, "no se lee lo que se acaba de guardar");
    }
    {  // The window's save in capitals: found, replaced in place of a second one, its mode kept.
        CarpetaTemporal c;
        escribirFichero(c.ruta() / "PARTIDA.PIT", " 1  0  0  0  0  0  0  0  0  0 \r\n");
        fs::permissions(c.ruta() / "PARTIDA.PIT", fs::perms(0640));
        EntornoTexto entorno(c.ruta(), std::nullopt);
        fallo(entorno.leerPartida() == " 1  0  0  0  0  0  0  0  0  0 \r\n", "no se encuentra PARTIDA.PIT");
        const ResultadoGuardado r = entorno.escribirPartida(bytes);
        fallo(r.bien && r.fichero == "PARTIDA.PIT", "guardar sobre PARTIDA.PIT escribe " + r.fichero);
        fallo(nombres(c.ruta()) == std::vector<std::string>{"PARTIDA.PIT"}, "guardar sobre PARTIDA.PIT crea otro fichero");
        fallo(fs::status(c.ruta() / "PARTIDA.PIT").permissions() == fs::perms(0640), "guardar cambia los permisos");
    }
    {  // Two spellings: the exact name wins, as in the window.
        CarpetaTemporal c;
        escribirFichero(c.ruta() / "Partida.Pit", "otra");
        escribirFichero(c.ruta() / "partida.pit", bytes);
        EntornoTexto entorno(c.ruta(), std::nullopt);
        fallo(entorno.leerPartida() == bytes, "con dos partidas no se lee partida.pit");
    }
    {  // A save that cannot be written: said so, the old one intact, no debris.
        CarpetaTemporal c;
        fs::create_directory(c.ruta() / "partida.pit");
        EntornoTexto entorno(c.ruta(), std::nullopt);
        const ResultadoGuardado r = entorno.escribirPartida(bytes);
        fallo(!r.bien && r.anteriorIntacta && r.fichero == "partida.pit", "guardar donde no se puede dice que bien");
        fallo(nombres(c.ruta()) == std::vector<std::string>{"partida.pit"}, "un guardado fallido deja ficheros");
    }
    if (geteuid() != 0) {  // root writes anywhere, so only others can see this case
        // A folder that forbids new files, with the save itself writable: rewritten in place.
        CarpetaTemporal c;
        escribirFichero(c.ruta() / "partida.pit", " 1  0  0  0  0  0  0  0  0  0 \r\n");
        chmod(c.ruta().c_str(), 0500);
        EntornoTexto entorno(c.ruta(), std::nullopt);
        const ResultadoGuardado r = entorno.escribirPartida(bytes);
        chmod(c.ruta().c_str(), 0700);
        fallo(r.bien && leerFichero(c.ruta() / "partida.pit") == bytes, "no se reescribe en su sitio");
    } else {
        std::printf("sin probar como root: reescribir la partida en una carpeta de solo lectura\n");
    }

    // Loads through the program, each compared with the rule book loading the same bytes.
    const std::vector<Carga> cargas = {
        {"de la ventana", "partida.pit", " 8  0  0  0  1  0  1  1  1  12 \r\n"},
        {"con un hueco entre comas", "partida.pit", "3,,0,0,0,0,0,0,1,0"},
        {"con el nombre en mayúsculas", "PARTIDA.PIT", " 8  0  0  0  1  0  1  1  1  12 \r\n"},
        {"con BOM de un editor", "partida.pit", "\xEF\xBB\xBF" "2 0 0 0 0 0 0 0 0 7\n"},
        {"de una sala que no existe", "partida.pit", " 9  0  0  0  0  0  0  0  0  0 \r\n"},
        {"que no es una partida", "partida.pit", "hola"},
        {"demasiado grande", "partida.pit", std::string(TamMaximoPartida, ' ') + "1 0 0 0 0 0 0 0 0 0"},
    };
    for (const Carga &carga : cargas) {
        EntornoSembrado referencia(0);
        referencia.partida = carga.contenido;
        Aventura juego(referencia);
        juego.iniciar();
        const Actualizacion u = juego.pulsar(IdVentana::Menu, "CargarPartida");
        CarpetaTemporal c;
        escribirFichero(c.ruta() / carga.fichero, carga.contenido);
        const Ejecucion e = ejecutar(programa, {"--estado"}, c.ruta(), "Cargar Partida\n");
        const std::string n = std::string("cargar una partida ") + carga.nombre + ": ";
        fallo(e.estado == 0, n + "estado de salida " + std::to_string(e.estado));
        fallo(e.errores == "estado " + describirEstado(juego) + "\n", n + "no queda como en el reglamento\n  " + e.errores);
        for (const Mensaje &m : u.mensajes)
            fallo(e.salida.find(m.texto) != std::string::npos, n + "no dice «" + m.texto + "»");
        if (u.anunciarSala)
            fallo(e.salida.find(juego.cosasDeLaSala()) != std::string::npos, n + "no dice lo que hay en la sala");
    }

    {  // A save made in the terminal, from the house: the rule book's bytes, reported as saved.
        EntornoSembrado referencia(0);
        Aventura juego(referencia);
        juego.iniciar();
        juego.pulsar(IdVentana::Menu, "Command1");
        juego.orden("pasillo");
        juego.orden("puerta izquierda");
        juego.orden("coger pistola");
        juego.pulsar(IdVentana::Form1, "Command1");
        const Actualizacion u = juego.pulsar(IdVentana::Menu, "GuardarPartida");
        CarpetaTemporal c;
        const Ejecucion e = ejecutar(programa, {}, c.ruta(), "1\npasillo\npuerta izquierda\ncoger pistola\n/menu\nGuardar Partida\n");
        fallo(referencia.partida && leerFichero(c.ruta() / "partida.pit") == *referencia.partida,
              "la partida del terminal no es la del reglamento");
        fallo(!u.mensajes.empty() && e.salida.find("\n" + u.mensajes[0].texto + "\n") != std::string::npos,
              "guardar no dice «" + (u.mensajes.empty() ? std::string() : u.mensajes[0].texto) + "»");
    }

    std::printf("%d fallos\n", fallo.n);
    return fallo.n ? 1 : 0;
}
