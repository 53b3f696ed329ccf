// nublerio-texto --voz with the real engine: a speech-dispatcher of the test's own, started
// by tests/voz/con_voz.sh, which names its logs in VOZ_LOG and VOZ_MODULO. A few lines piped
// through; then the dispatcher's log must show each reply received word for word, in order,
// each after a stop of the one before, the language set to Spanish and a voice chosen before
// the first, and the connection closed at the end; the module must have spoken Spanish only.
// Without --voz the program never connects. With no dispatcher to reach it says so once,
// plays on the same, and starts none of its own.
//   bash tests/voz/con_voz.sh DIR -- voz_real_texto PROGRAMA
#include "Ejecutar.h"
#include "VozApuntada.h"

#include "EntornoDePrueba.h"
#include "core/Rotulos.h"
#include "terminal/Terminal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr std::uint32_t Semilla = 7;

// Into the house, a reply, a line the game never gets, the help window and back through the
// menu, the objects, and the same order again (said again).
const std::vector<std::string> Lineas = {
    "1", "mirar cuadro izquierdo", "/nada", "/ayuda", "1", "1", "/objetos", "mirar cuadro izquierdo",
};

std::string entrada()
{
    std::string r;
    for (const std::string &l : Lineas)
        r += l + "\n";
    return r;
}

std::string sinFinDeLinea(std::string l)
{
    while (!l.empty() && (l.back() == '\r' || l.back() == '\n'))
        l.pop_back();
    return l;
}

// The dispatcher writes each line a client sends as "<fd>:DATA:|<line>".
std::ptrdiff_t buscar(const std::vector<std::string> &log, const std::string &dato, std::size_t desde)
{
    const std::string fin = "DATA:|" + dato;
    for (std::size_t i = desde; i < log.size(); ++i)
        if (sinFinDeLinea(log[i]).ends_with(fin))
            return std::ptrdiff_t(i);
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *log = std::getenv("VOZ_LOG"), *modulo = std::getenv("VOZ_MODULO"),
               *direccion = std::getenv("SPEECHD_ADDRESS");
    if (argc < 2 || !log || !modulo || !direccion) {
        std::fprintf(stderr, "uso: bash tests/voz/con_voz.sh DIR -- voz_real_texto PROGRAMA\n");
        return 2;
    }
    const std::string programa = argv[1];
    Fallos fallo;

    // What must be said, from the front end itself with a voice that writes it down.
    std::vector<std::string> dichos;
    {
        EntornoDePrueba entorno(Semilla);
        VozApuntada voz;
        Terminal t(entorno, false, &voz);
        t.empezar();
        for (const std::string &l : Lineas)
            t.linea(l, false, true);
        for (const std::string &ll : voz.llamadas)
            if (ll.starts_with("decir «"))
                dichos.push_back(ll.substr(std::string("decir «").size(), ll.size() - std::string("decir «»").size()));
    }

    CarpetaTemporal carpeta;
    const std::vector<std::string> semilla = {"--semilla", std::to_string(Semilla)};
    std::vector<std::string> conVoz = semilla;
    conVoz.insert(conVoz.begin(), "--voz");
    const Ejecucion mudo = ejecutar(programa, semilla, carpeta.ruta(), entrada());
    const Ejecucion e = ejecutar(programa, conVoz, carpeta.ruta(), entrada());
    fallo(e.estado == 0 && mudo.estado == 0, "estado de salida " + std::to_string(e.estado) + " con voz, " +
                                                 std::to_string(mudo.estado) + " sin ella");
    fallo(e.salida == mudo.salida, "con voz la transcripción cambia");
    fallo(e.errores.empty(), "con una voz española, la salida de errores dice: " + e.errores);

    // The program has ended, but the dispatcher may still be writing its log: wait for the
    // connection's close, the last thing it writes of it (not a time limit of the test).
    std::vector<std::string> lineas;
    for (int i = 0; i < 100; ++i) {
        if (i)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lineas = lineasDe(leerFichero(log));
        if (lineas.size() && std::any_of(lineas.begin(), lineas.end(), [](const std::string &l) {
                return l.find("Closing clients file descriptor") != std::string::npos;
            }))
            break;
    }
    fallo(dichos.size() >= 5, std::to_string(dichos.size()) + " textos que decir: el guion ya no prueba nada");

    const auto cliente = [&](std::size_t desde) {
        for (std::size_t i = desde; i < lineas.size(); ++i)
            if (lineas[i].find("CLIENT_NAME \"") != std::string::npos && lineas[i].find(":nublerio-texto:") != std::string::npos)
                return std::ptrdiff_t(i);
        return std::ptrdiff_t(-1);
    };
    const std::ptrdiff_t conexion = cliente(0);
    if (fallo(conexion >= 0, std::string("nublerio-texto no se conectó a speech-dispatcher (") + log + ")")) {
        fallo(cliente(std::size_t(conexion) + 1) < 0, "se conectó más de una vez: también sin --voz");
        // Its file descriptor names its lines in the log.
        const std::string fd = lineas[std::size_t(conexion)].substr(0, lineas[std::size_t(conexion)].find(":DATA:"));
        const std::string suyo = fd.substr(fd.find_last_of(' ') + 1) + ":DATA:|";
        const auto enviado = [&](const std::string &prefijo, std::size_t desde, std::size_t hasta) {
            for (std::size_t i = desde; i < hasta && i < lineas.size(); ++i)
                if (lineas[i].find(suyo + prefijo) != std::string::npos)
                    return true;
            return false;
        };
        std::size_t desde = std::size_t(conexion);
        for (std::size_t k = 0; k < dichos.size(); ++k) {
            const std::ptrdiff_t n = buscar(lineas, dichos[k], desde);
            if (!fallo(n >= 0, "«" + dichos[k] + "» no llegó a speech-dispatcher, o no en su orden"))
                break;
            if (k == 0) {
                fallo(enviado("SET SELF LANGUAGE es", desde, std::size_t(n)), "no pide el español antes de hablar");
                fallo(enviado("SET SELF SYNTHESIS_VOICE ", desde, std::size_t(n)), "no elige voz antes de hablar");
                fallo(enviado("SET SELF RATE 0", desde, std::size_t(n)), "no pide la velocidad normal");
            }
            fallo(enviado("CANCEL SELF", desde, std::size_t(n)), "nada calla lo anterior antes de «" + dichos[k] + "»");
            desde = std::size_t(n) + 1;
        }
        // Everything sent was one of these texts: nothing else was said.
        std::size_t dichas = 0;
        for (std::size_t i = std::size_t(conexion); i < lineas.size(); ++i)
            dichas += lineas[i].find(suyo + "SPEAK") != std::string::npos || lineas[i].find(suyo + "speak") != std::string::npos;
        fallo(dichas == dichos.size(), std::to_string(dichas) + " textos enviados para " + std::to_string(dichos.size()));
        bool cerrada = false;
        for (std::size_t i = desde; i < lineas.size(); ++i)
            cerrada = cerrada || sinFinDeLinea(lineas[i]).ends_with("Closing clients file descriptor " + fd.substr(fd.find_last_of(' ') + 1));
        fallo(cerrada, "la conexión no se cierra al terminar");
    }

    // Spoken in Spanish, and in no other language.
    std::size_t idiomas = 0;
    for (const std::string &l : lineasDe(leerFichero(modulo))) {
        const std::size_t p = l.find("set_language_and_voice ");
        if (p == std::string::npos)
            continue;
        ++idiomas;
        const std::string idioma = l.substr(p + 23, l.find(' ', p + 23) - (p + 23));
        fallo(idioma == "es" || idioma.starts_with("es-"), "el módulo habla en «" + idioma + "»: " + l);
    }
    fallo(idiomas > 0, std::string("el módulo no eligió idioma (") + modulo + ")");

    // No dispatcher at the address named: said once, the same game, and none started there.
    struct SinNadie {
        const char *nombre;
        std::string direccion;
    };
    const std::vector<SinNadie> sinNadie = {
        {"nadie escucha en la dirección", "unix_socket:" + (carpeta.ruta() / "nadie.sock").string()},
        {"una dirección de un tipo que no existe", "tuberia:" + (carpeta.ruta() / "nadie").string()},
    };
    for (const SinNadie &s : sinNadie) {
        setenv("SPEECHD_ADDRESS", s.direccion.c_str(), 1);
        const Ejecucion r = ejecutar(programa, conVoz, carpeta.ruta(), entrada());
        const std::string n = std::string(s.nombre) + ": ";
        fallo(r.estado == 0, n + "estado de salida " + std::to_string(r.estado));
        fallo(r.salida == mudo.salida, n + "la partida no es la misma");
        fallo(r.errores == std::string(rotulo::SinVozEspanola) + "\n", n + "la salida de errores dice «" + r.errores + "»");
        fallo(!std::filesystem::exists(carpeta.ruta() / "nadie.sock"), n + "arrancó un speech-dispatcher propio");
    }
    setenv("SPEECHD_ADDRESS", direccion, 1);

    std::printf("%zu textos dichos, %d fallos\n", dichos.size(), fallo.n);
    return fallo.n ? 1 : 0;
}
