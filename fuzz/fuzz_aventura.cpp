// The rule book under random play: orders, buttons of any window (hidden ones and names no
// window has included), close boxes, clock ticks, saves that work or fail, and loads of
// any bytes. Beyond "no crash and no sanitizer report", every event must keep what the game
// promises its front ends; a broken promise names itself on stderr and aborts.
#include "core/Aventura.h"
#include "core/Ordenes.h"
#include "core/Partida.h"
#include "core/PruebasAventura.h"
#include "core/Texto.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// With FUZZ_TRAZA set, each event is printed: to read a crash input, run it alone.
const bool traza = std::getenv("FUZZ_TRAZA") != nullptr;

void anotar(const Aventura &j, const char *que, std::string_view detalle = {})
{
    if (traza)
        std::fprintf(stderr, "[%s en sala %d] %s %.*s\n", fichaVentana(j.ventana()).nombre, j.estado().pantalla,
                     que, int(detalle.size()), detalle.data());
}

void falla(bool condicion, const char *promesa)
{
    if (!condicion)
        return;
    std::fprintf(stderr, "promesa rota: %s\n", promesa);
    std::abort();
}

class EntornoAlAzar : public Entorno {
public:
    explicit EntornoAlAzar(FuzzedDataProvider &d) : datos(d) {}
    std::uint32_t sorteo() override { return datos.ConsumeIntegral<std::uint32_t>(); }
    std::optional<std::string> leerGuardada() override { return enDisco; }
    ResultadoGuardado escribirGuardada(std::string_view bytes) override
    {
        escrito = std::string(bytes);
        ultimo = {datos.ConsumeBool(), true, "partida.pit", "/carpeta/del juego"};
        if (ultimo.bien)
            enDisco = escrito;
        else
            ultimo.anteriorIntacta = datos.ConsumeBool();
        return ultimo;
    }
    bool hayFondo(std::string_view) override { return fondos; }

    FuzzedDataProvider &datos;
    std::optional<std::string> enDisco;
    std::optional<std::string> escrito;
    ResultadoGuardado ultimo;
    bool fondos = true;
};

// The words of every pattern, a few more a player types, and some punctuation.
const std::vector<std::string> &vocabulario()
{
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r = {"coger", "ver", "observar", "agarrar", "el", "la", "al", "usar",
                                      "sofá", "bañera", "estantería", "botiquín", ",", ".", "",
                                      "\xC3", "ÁÉÍÓÚ", "ß"};
        const auto anadir = [&](const TablaOrdenes &t) {
            for (const Orden &o : t)
                for (const char *p : o.patrones) {
                    std::string s = p;
                    for (std::size_t i = 0, j; i <= s.size(); i = j + 1) {
                        j = std::min(s.find(' ', i), s.size());
                        r.push_back(s.substr(i, j - i));
                    }
                }
        };
        for (int sala = 1; sala <= 8; ++sala)
            anadir(ordenesSala(sala));
        anadir(ordenesGenerales());
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }();
    return v;
}

const std::vector<std::string> &nombresDeControles()
{
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r = {"", "Nada", "command1"};
        for (IdVentana id : TodasLasVentanas)
            for (const Control &c : fichaVentana(id).botones)
                r.emplace_back(c.nombre);
        return r;
    }();
    return v;
}

// Everything a front end can read from the rule book between two events.
struct Foto {
    explicit Foto(const Aventura &j)
        : estado(j.estado()), ventana(j.ventana()), lista(j.lista()), pagina(j.pagina()), bien(j.bien())
    {
        for (Imagen i : {Imagen::Zombi1, Imagen::Zombi2, Imagen::Pistolita, Imagen::Libro})
            visibles.push_back(j.visible(i));
        activos = {j.activo(Reloj::Timer1), j.activo(Reloj::Timer2)};
        posiciones = {j.left(Imagen::Zombi1), j.left(Imagen::Zombi2)};
        for (IdVentana v : TodasLasVentanas)
            cargadas.push_back(j.cargada(v));
    }
    bool operator==(const Foto &) const = default;
    bool figurasIguales(const Foto &o) const { return visibles == o.visibles && activos == o.activos; }

    EstadoJuego estado;
    IdVentana ventana;
    std::vector<std::string> lista;
    int pagina, bien;
    std::vector<bool> visibles, activos, cargadas;
    std::vector<int> posiciones;
};

// What holds after any event.
void siempre(const Aventura &j, const Foto &antes, const Actualizacion &u)
{
    const EstadoJuego &e = j.estado();
    falla(e.pantalla < 1 || e.pantalla > 8, "la sala es siempre una de las ocho");
    falla(leerPartida(escribirPartida(valoresDe(e))) != valoresDe(e),
          "el estado se guarda y se lee igual");
    falla(j.pagina() < 1 || j.pagina() > PaginasDiario, "el diario está en una de sus páginas");
    falla(j.bien() < 0 || j.bien() > CajaAbierta, "la caja lleva de 0 a 5 botones bien");

    // The reply list is what the update says: emptied and refilled, or added to.
    std::vector<std::string> lista = u.limpiar ? std::vector<std::string>() : antes.lista;
    lista.insert(lista.end(), u.lineas.begin(), u.lineas.end());
    falla(j.lista() != lista, "la lista de respuestas es la que dice la actualización");

    falla(u.ventana ? j.ventana() != *u.ventana : j.ventana() != antes.ventana,
          "la ventana en pantalla cambia solo con la actualización");
    falla(!u.fin && !j.cargada(j.ventana()), "la ventana en pantalla está cargada");
    if (j.cargada(IdVentana::LibroAbierto)) {
        falla(j.botonVisible(IdVentana::LibroAbierto, "Command3") != (j.pagina() > 1),
              "\"Anterior página\" se ve de la página 2 a la 7");
        falla(j.botonVisible(IdVentana::LibroAbierto, "Command2") != (j.pagina() < PaginasDiario),
              "\"Siguiente página\" se ve de la página 1 a la 6");
    }

    if (!u.figuras)
        falla(!Foto(j).figurasIguales(antes), "iconos y relojes cambian solo con la actualización");
    if (e.pantalla != antes.estado.pantalla)
        falla(u.fondo.empty(), "un cambio de sala trae su dibujo");
    if (!u.fondo.empty())
        falla(!salaNumero(e.pantalla) || u.fondo != salaNumero(e.pantalla)->fondo, "el dibujo es el de la sala");

    // Each enemy and icon shows only in its room, and there exactly while it is alive or
    // not taken; a clock runs only there, or until the tick after its enemy's death.
    const auto vivo = [&](Bandera b) { return !activa(e, b); };
    falla(j.visible(Imagen::Zombi1) && e.pantalla != 2, "el zombi solo se ve en el recibidor");
    falla(j.visible(Imagen::Zombi2) && e.pantalla != 5, "el fantasma solo se ve arriba");
    falla(j.visible(Imagen::Pistolita) && e.pantalla != 3, "la pistola solo se ve en la cocina");
    falla(j.visible(Imagen::Libro) && e.pantalla != 7, "el diario solo se ve en el dormitorio");
    falla(j.activo(Reloj::Timer1) && e.pantalla != 2 && vivo(flag::Zombi1Muerto),
          "el reloj del zombi vivo solo corre en su sala");
    falla(j.activo(Reloj::Timer2) && e.pantalla != 5, "el reloj del fantasma solo corre en su sala");
    // The back hall's way to the hall hides the zombie whatever its flag says (it is dead
    // by then, unless a saved game says otherwise), so only a dead one is sure to be hidden.
    falla(!vivo(flag::Zombi1Muerto) && j.visible(Imagen::Zombi1), "el zombi muerto no se ve");
    falla(vivo(flag::Zombi1Muerto) && j.visible(Imagen::Zombi1) != j.activo(Reloj::Timer1),
          "el zombi vivo anda mientras se ve");
    falla(vivo(flag::Zombi2Muerto) && j.visible(Imagen::Zombi2) != j.activo(Reloj::Timer2),
          "el fantasma vivo anda mientras se ve");
    if (e.pantalla == 5)
        falla(j.visible(Imagen::Zombi2) != vivo(flag::Zombi2Muerto) ||
                  (vivo(flag::Zombi2Muerto) && !j.activo(Reloj::Timer2)),
              "arriba el fantasma vivo se ve y anda");
    if (e.pantalla == 3)
        falla(j.visible(Imagen::Pistolita) != vivo(flag::Pistola), "la pistola se ve hasta cogerla");
    if (e.pantalla == 7)
        falla(j.visible(Imagen::Libro) != vivo(flag::Diario), "el diario se ve hasta cogerlo");
}

// What holds after any event that is not a load: flags are only ever set, and the step
// counter moves only with a tick.
void sinCarga(const Aventura &j, const Foto &antes, bool esTic)
{
    const ValoresPartida a = valoresDe(antes.estado), d = valoresDe(j.estado());
    for (std::size_t i = 1; i + 1 < a.size(); ++i)
        falla(d[i] != a[i] && d[i] != 1, "una bandera solo se pone a 1");
    falla(!esTic && d[9] != a[9], "los pasos solo cambian con un tic");
}

void cargar(FuzzedDataProvider &datos, EntornoAlAzar &entorno, Aventura &juego)
{
    switch (datos.ConsumeIntegralInRange(0, 3)) {
    case 0: entorno.enDisco.reset(); break;
    case 1: entorno.enDisco = datos.ConsumeRandomLengthString(64); break;
    default: {
        ValoresPartida v{};
        for (auto &x : v)
            x = datos.ConsumeBool() ? std::int16_t(datos.ConsumeIntegralInRange(-1, 2))
                                    : datos.ConsumeIntegral<std::int16_t>();
        v[0] = std::int16_t(datos.ConsumeIntegralInRange(0, 9));
        entorno.enDisco = escribirPartida(v);
    }
    }
    entorno.fondos = datos.ConsumeIntegralInRange(0, 7) != 0;
    const Foto antes(juego);
    const bool enMenu = juego.ventana() == IdVentana::Menu;
    anotar(juego, "cargar", entorno.enDisco ? *entorno.enDisco : "(nada)");
    const Actualizacion u = juego.pulsar(IdVentana::Menu, "CargarPartida");
    siempre(juego, antes, u);
    if (!enMenu) {
        falla(!u.vacia() || Foto(juego) != antes, "un botón de una ventana oculta no hace nada");
        return;
    }
    const std::optional<ValoresPartida> v = entorno.enDisco ? leerPartida(*entorno.enDisco) : std::nullopt;
    if (v && (*v)[0] >= 1 && (*v)[0] <= 8 && entorno.fondos) {
        falla(valoresDe(juego.estado()) != *v, "la partida cargada es la del fichero");
        falla(juego.ventana() != IdVentana::Form1 || !juego.lista().empty() || !u.mensajes.empty(),
              "tras cargar se juega con la lista vacía y sin aviso");
        falla(juego.bien() != antes.bien || juego.pagina() != antes.pagina,
              "cargar no toca la caja ni el diario");
    } else {
        falla(u.mensajes.size() != 1 || u.mensajes[0].texto != MensajeNoSeCarga,
              "una carga fallida lo dice");
        falla(Foto(juego) != antes, "una carga fallida no cambia nada");
    }
}

void guardar(EntornoAlAzar &entorno, Aventura &juego)
{
    const Foto antes(juego);
    const bool enMenu = juego.ventana() == IdVentana::Menu;
    entorno.escrito.reset();
    anotar(juego, "guardar");
    const Actualizacion u = juego.pulsar(IdVentana::Menu, "GuardarPartida");
    siempre(juego, antes, u);
    falla(Foto(juego) != antes, "guardar no cambia nada");
    if (!enMenu) {
        falla(!u.vacia(), "un botón de una ventana oculta no hace nada");
        return;
    }
    falla(!entorno.escrito || u.mensajes.size() != 1 || u.mensajes[0].texto != mensajeGuardado(entorno.ultimo),
          "guardar escribe y lo dice");
    falla(leerPartida(*entorno.escrito) != valoresDe(juego.estado()), "lo guardado es el estado");
    if (entorno.ultimo.bien) {
        // Loaded straight back into a copy of the game, the save gives the same state.
        Aventura otra = juego;
        entorno.fondos = true;
        otra.pulsar(IdVentana::Menu, "CargarPartida");
        falla(otra.estado() != juego.estado() || otra.ventana() != IdVentana::Form1,
              "guardar y cargar deja el mismo estado");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t tam)
{
    FuzzedDataProvider datos(bytes, tam);
    EntornoAlAzar entorno(datos);
    Aventura juego(entorno);
    // The game window holds room 1's picture from the start: no picture comes with it.
    const Actualizacion inicio = juego.iniciar();
    falla(juego.ventana() != IdVentana::Menu || juego.estado().pantalla != 1 || !inicio.fondo.empty(),
          "el juego empieza en el menú, en la sala 1");
    for (int n = 0; n < 400 && datos.remaining_bytes() > 0; ++n) {
        const Foto antes(juego);
        Actualizacion u;
        bool esTic = false;
        switch (datos.ConsumeIntegralInRange(0, 9)) {
        case 0:
        case 1: {
            // The order box is in the game window: only typed while it shows.
            if (juego.ventana() != IdVentana::Form1)
                continue;
            std::string orden;
            if (datos.ConsumeIntegralInRange(0, 5) == 0) {
                orden = datos.ConsumeRandomLengthString(48);
            } else {
                const auto &v = vocabulario();
                for (int k = datos.ConsumeIntegralInRange(1, 4); k > 0; --k)
                    orden += (orden.empty() ? "" : " ") + v[datos.ConsumeIntegralInRange<std::size_t>(0, v.size() - 1)];
            }
            anotar(juego, "orden", orden);
            u = juego.orden(orden);
            break;
        }
        case 2: {
            // A button of the window on screen, among those it shows.
            const std::vector<Control> b = juego.botones(juego.ventana());
            if (b.empty())
                continue;
            const std::string c = b[datos.ConsumeIntegralInRange<std::size_t>(0, b.size() - 1)].nombre;
            if (juego.ventana() == IdVentana::Menu && (c == "CargarPartida" || c == "GuardarPartida")) {
                c == "CargarPartida" ? cargar(datos, entorno, juego) : guardar(entorno, juego);
                continue;
            }
            anotar(juego, "pulsar", c);
            u = juego.pulsar(juego.ventana(), c);
            break;
        }
        case 3: {
            // Any name on any window: only a button on screen may act.
            const IdVentana v = TodasLasVentanas[datos.ConsumeIntegralInRange<std::size_t>(0, std::size(TodasLasVentanas) - 1)];
            const auto &nombres = nombresDeControles();
            const std::string c = datos.ConsumeBool()
                                      ? nombres[datos.ConsumeIntegralInRange<std::size_t>(0, nombres.size() - 1)]
                                      : datos.ConsumeRandomLengthString(12);
            if (v == IdVentana::Menu && (c == "CargarPartida" || c == "GuardarPartida")) {
                c == "CargarPartida" ? cargar(datos, entorno, juego) : guardar(entorno, juego);
                continue;
            }
            const bool actua = v == juego.ventana() && juego.botonVisible(v, c);
            anotar(juego, fichaVentana(v).nombre, c);
            u = juego.pulsar(v, c);
            if (!actua)
                falla(!u.vacia() || Foto(juego) != antes, "un botón que no está en pantalla no hace nada");
            break;
        }
        case 4:
            anotar(juego, "cerrar");
            u = juego.cerrar(juego.ventana());
            break;
        case 5: {
            // A clock ticks only while it runs.
            const Reloj r = datos.ConsumeBool() ? Reloj::Timer1 : Reloj::Timer2;
            if (!juego.activo(r))
                continue;
            anotar(juego, r == Reloj::Timer1 ? "tic Timer1" : "tic Timer2");
            u = juego.tic(r);
            esTic = true;
            break;
        }
        case 6:
            if (juego.ventana() != IdVentana::Form1)
                continue;
            anotar(juego, "escape");
            u = juego.escape();
            falla(!u.fin || u.mensajes.size() != 1, "Escape se despide y termina");
            break;
        case 7:
            cargar(datos, entorno, juego);
            continue;
        case 8:
            guardar(entorno, juego);
            continue;
        case 9: {
            // The running game kept and read back, whole or spoilt: the same game, or no
            // change at all; and what a spoilt copy gave, if taken, reads back the same.
            const std::string guardada = juego.instantanea();
            std::string leida = guardada;
            const bool estropear = datos.ConsumeBool();
            if (estropear && !leida.empty()) {
                const std::size_t en = datos.ConsumeIntegralInRange<std::size_t>(0, leida.size() - 1);
                if (datos.ConsumeBool())
                    leida[en] = datos.ConsumeIntegral<char>();
                else
                    leida.resize(en);
            }
            anotar(juego, "restaurar", estropear ? "estropeada" : "entera");
            const std::optional<Actualizacion> r = juego.restaurar(leida);
            if (!estropear)
                falla(!r || juego.instantanea() != guardada || Foto(juego) != antes,
                      "la copia entera se lee y es el mismo juego");
            else if (!r)
                falla(juego.instantanea() != guardada || Foto(juego) != antes, "una copia que no se lee no cambia nada");
            else {
                falla(!juego.restaurar(juego.instantanea()), "lo leído se vuelve a leer");
                // Play on from the sound game, so the checks of every step still hold.
                falla(!juego.restaurar(guardada), "la copia entera se lee");
            }
            continue;
        }
        }
        siempre(juego, antes, u);
        sinCarga(juego, antes, esTic);
        if (u.fin)
            break;
    }
    return 0;
}
