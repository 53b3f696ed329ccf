// The saved game of the terminal: the same partida.pit as the window's, both ways. A save
// the window wrote (its own spacing, a hand-edited empty field, any letter case of the
// name) loads as the rule book loads it; a save the terminal writes is the rule book's
// bytes. How the file is found and replaced is tested once for both programs, in
// tests/sistema.
//   partida_texto PROGRAMA
#include "Ejecutar.h"
#include "Guion.h"

#include "core/Partida.h"
#include "core/Resumen.h"
#include "terminal/Terminal.h"

#include <cstdio>

namespace {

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
        EntornoDePrueba referencia(0);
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
        EntornoDePrueba referencia(0);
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
