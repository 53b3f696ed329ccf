// The terminal's voice, through a fake one that writes down each call. The whole walkthrough
// played through the front end: at the start and after every line, a stop and then the rule
// book's announcement for that step (nothing more when it has none), and the screen is the
// same as without a voice. Lines the game never gets only stop. And which installed voice
// is picked, never one of another language.
//   voz_texto RECORRIDO
#include "Ejecutar.h"
#include "Guion.h"
#include "VozApuntada.h"

#include "terminal/Terminal.h"

#include <cstdio>

namespace {

constexpr std::uint32_t Semilla = 1891;

std::string juntas(const std::vector<std::string> &llamadas)
{
    std::string r;
    for (const std::string &l : llamadas)
        r += (r.empty() ? "" : " | ") + l;
    return r.empty() ? "(nada)" : r;
}

void recorrido(const std::string &fichero, Fallos &fallo)
{
    std::string error;
    const std::vector<Jugada> pasos = leerFicheroRecorrido(fichero, error);
    const Guion guion = guionDeRecorrido(pasos, Semilla);
    if (!fallo(pasos.size() > 1 && guion.error.empty(), "el recorrido no se puede jugar: " + error + guion.error))
        return;
    EntornoDePrueba conVoz(Semilla), sinVoz(Semilla);
    VozApuntada voz;
    Terminal t(conVoz, false, &voz), mudo(sinVoz, false);
    fallo(t.empezar() == mudo.empezar(), "la voz cambia la pantalla del principio");
    fallo(voz.llamadas == VozApuntada::paraAnuncio(guion.anuncioInicial),
          "al empezar: " + juntas(voz.llamadas) + "\n  se esperaba: " + juntas(VozApuntada::paraAnuncio(guion.anuncioInicial)));
    std::size_t vacios = 0;
    for (std::size_t i = 0; i < guion.lineas.size(); ++i) {
        voz.llamadas.clear();
        const Salida a = t.linea(guion.lineas[i], false, true), b = mudo.linea(guion.lineas[i], false, true);
        const std::string paso = "«" + guion.lineas[i] + "» (paso " + std::to_string(i + 1) + ")";
        const std::vector<std::string> esperadas = VozApuntada::paraAnuncio(guion.anuncios[i]);
        vacios += guion.anuncios[i].empty();
        if (!fallo(voz.llamadas == esperadas,
                   paso + ": " + juntas(voz.llamadas) + "\n  se esperaba: " + juntas(esperadas)) ||
            !fallo(a.texto == b.texto && a.fin == b.fin, paso + ": la voz cambia la pantalla\n" + a.texto + "\n  sin voz:\n" + b.texto))
            break;
    }
    // Both kinds of step, or half of the rule above goes untested.
    fallo(vacios > 0 && vacios < guion.lineas.size(),
          "el recorrido ya no tiene pasos con y sin anuncio (" + std::to_string(vacios) + " sin anuncio)");
    std::printf("recorrido: %zu líneas, %zu sin nada que decir\n", guion.lineas.size(), vacios);
}

// Lines the game never gets: they stop the voice and say nothing, as on the screen the
// hint is all there is.
void sinJuego(Fallos &fallo)
{
    struct Caso {
        const char *nombre;
        std::vector<std::string> antes;
        std::string linea;
    };
    const Caso casos[] = {
        {"un botón que el menú no tiene", {}, "9"},
        {"una línea vacía en el menú", {}, ""},
        {"un nombre que no es de ningún botón", {}, "jugar"},
        {"una orden con barra que no existe", {"1"}, "/nada"},
        {"una barra sola", {"1"}, "/"},
    };
    for (const Caso &c : casos) {
        EntornoDePrueba entorno(Semilla);
        VozApuntada voz;
        Terminal t(entorno, false, &voz);
        t.empezar();
        for (const std::string &l : c.antes)
            t.linea(l, false, false);
        voz.llamadas.clear();
        const std::string estado = t.juego().instantanea();
        t.linea(c.linea, false, false);
        fallo(t.juego().instantanea() == estado, std::string(c.nombre) + ": la línea llegó al juego");
        fallo(voz.llamadas == std::vector<std::string>{"callar"}, std::string(c.nombre) + ": " + juntas(voz.llamadas));
    }
}

// Ctrl-D leaves as Esc does; what it announces is said like any other update.
void alSalir(Fallos &fallo)
{
    struct Caso {
        const char *nombre;
        std::vector<std::string> antes;
    };
    const Caso casos[] = {{"en el menú", {}}, {"en la casa", {"1"}}, {"con la ayuda abierta", {"1", "/ayuda"}}};
    for (const Caso &c : casos) {
        EntornoDePrueba entorno(Semilla), referencia(Semilla);
        VozApuntada voz;
        Terminal t(entorno, false, &voz), mudo(referencia, false);
        t.empezar();
        mudo.empezar();
        for (const std::string &l : c.antes)
            t.linea(l, false, false), mudo.linea(l, false, false);
        // What Esc announces, from the rule book itself.
        Aventura juego = mudo.juego();
        const std::string anuncio = juego.escape().anuncio;
        voz.llamadas.clear();
        t.salir();
        fallo(voz.llamadas == VozApuntada::paraAnuncio(anuncio),
              std::string("Ctrl-D ") + c.nombre + ": " + juntas(voz.llamadas) + "\n  se esperaba: " +
                  juntas(VozApuntada::paraAnuncio(anuncio)));
    }
}

void eleccion(Fallos &fallo)
{
    struct Caso {
        const char *nombre;
        std::vector<VozInstalada> voces;
        std::optional<std::string> elegida;
    };
    const Caso casos[] = {
        {"ninguna voz", {}, std::nullopt},
        {"solo inglés", {{"English", "en"}, {"American", "en-US"}}, std::nullopt},
        {"estonio y euskera no son español", {{"Eesti", "est"}, {"Euskara", "eu"}, {"E", "e"}}, std::nullopt},
        {"una voz española sin nombre no sirve", {{"", "es"}}, std::nullopt},
        {"la de España antes que la de América", {{"Latina", "es-419"}, {"Castellana", "es"}}, "Castellana"},
        {"es-ES y es_ES también son de España", {{"Mexicana", "es-MX"}, {"Madrid", "es_ES"}}, "Madrid"},
        {"las mayúsculas dan igual", {{"English", "EN"}, {"Madrid", "ES-es"}}, "Madrid"},
        {"solo de América: esa", {{"English", "en"}, {"Latina", "es-419"}}, "Latina"},
        {"de varias de España, la primera", {{"Spanish (Spain)", "es"}, {"Spanish (Spain)+Adam", "es"}}, "Spanish (Spain)"},
    };
    for (const Caso &c : casos) {
        const std::optional<std::string> r = vozEspanola(c.voces);
        fallo(r == c.elegida, std::string("elegir voz, ") + c.nombre + ": " + r.value_or("(ninguna)") + ", se esperaba " +
                                  c.elegida.value_or("(ninguna)"));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: voz_texto RECORRIDO\n");
        return 2;
    }
    Fallos fallo;
    recorrido(argv[1], fallo);
    sinJuego(fallo);
    alSalir(fallo);
    eleccion(fallo);
    std::printf("%d fallos\n", fallo.n);
    return fallo.n ? 1 : 0;
}
