// The rule book as the page sees it: one game, its events in, each update out as a plain
// JavaScript object. Nothing is decided here; names of windows, pictures and controls
// pass through as the rule book spells them, turned into the SVG files the page ships.
#include "core/Aventura.h"
#include "core/Partida.h"
#include "core/Rotulos.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cctype>
#include <optional>
#include <string>

using emscripten::val;

namespace {

// The browser's side of the world: its random numbers and its storage (one saved game).
EM_JS(unsigned, sorteoNavegador, (), {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return a[0];
});
EM_JS(char *, leerAlmacen, (), {
    let t = null;
    try { t = localStorage.getItem("nublerio.partida"); } catch (e) {}
    return t === null ? 0 : stringToNewUTF8(t);
});
EM_JS(int, escribirAlmacen, (const char *bytes), {
    try { localStorage.setItem("nublerio.partida", UTF8ToString(bytes)); return 1; } catch (e) { return 0; }
});

class EntornoWeb : public Entorno {
public:
    std::uint32_t sorteo() override { return sorteoNavegador(); }
    std::optional<std::string> leerGuardada() override
    {
        if (importada)
            return std::exchange(importada, std::nullopt);
        char *t = leerAlmacen();
        if (!t)
            return std::nullopt;
        std::string r(t);
        free(t);
        return r;
    }
    ResultadoGuardado escribirGuardada(std::string_view bytes) override
    {
        const bool bien = escribirAlmacen(std::string(bytes).c_str());
        return {bien, true, std::string(NombrePartida), rotulo::AlmacenNavegador};
    }
    // A file the player chose, read by the next load instead of the stored game.
    std::optional<std::string> importada;
};

const char *const NombresImagen[] = {"Zombi1", "Zombi2", "Pistolita", "Libro"};

std::optional<Imagen> imagenPorNombre(const std::string &n)
{
    for (int i = 0; i < 4; ++i)
        if (n == NombresImagen[i])
            return Imagen(i);
    return std::nullopt;
}

// The page draws each picture from its SVG: "casa1.jpg" is art/casa1.svg.
std::string svgDe(std::string fichero)
{
    if (fichero.empty())
        return {};
    return fichero.substr(0, fichero.rfind('.')) + ".svg";
}

val lista(const std::vector<std::string> &v)
{
    val r = val::array();
    for (const std::string &s : v)
        r.call<void>("push", s);
    return r;
}

val aObjeto(const Actualizacion &u)
{
    val r = val::object();
    r.set("limpiar", u.limpiar);
    r.set("lineas", lista(u.lineas));
    r.set("fondo", svgDe(u.fondo));
    r.set("anunciarSala", u.anunciarSala);
    r.set("ventana", u.ventana ? std::string(fichaVentana(*u.ventana).nombre) : std::string());
    // A view of its own (the main menu, the house) or one shown over it (a side window, the
    // ending): the page draws the one as a page and the other as a dialog.
    r.set("dialogo", u.ventana && (claseVentana(*u.ventana) == ClaseVentana::Lateral ||
                                   claseVentana(*u.ventana) == ClaseVentana::Final));
    r.set("pagina", u.pagina);
    val m = val::array();
    for (const Mensaje &x : u.mensajes) {
        val o = val::object();
        o.set("texto", x.texto);
        o.set("titulo", x.titulo);
        o.set("exclamacion", x.exclamacion);
        m.call<void>("push", o);
    }
    r.set("mensajes", m);
    r.set("fin", u.fin.has_value());
    r.set("anuncio", u.anuncio);
    return r;
}

class JuegoWeb {
public:
    JuegoWeb() : juego_(entorno_) {}

    val iniciar() { return aObjeto(juego_.iniciar()); }
    val orden(const std::string &texto) { return aObjeto(juego_.orden(texto)); }
    val escape() { return aObjeto(juego_.escape()); }
    val pulsar(const std::string &ventana, const std::string &control)
    {
        const auto v = ventanaPorNombre(ventana);
        return aObjeto(v ? juego_.pulsar(*v, control) : Actualizacion{});
    }
    val cerrar(const std::string &ventana)
    {
        const auto v = ventanaPorNombre(ventana);
        return aObjeto(v ? juego_.cerrar(*v) : Actualizacion{});
    }
    val avanzar(double ms) { return aObjeto(juego_.avanzar(ms)); }
    bool enMarcha() const { return juego_.enMarcha(); }

    // "Cargar Partida" on the bytes of a file instead of the stored game; once loaded, they
    // are the stored game, as a file dropped in the desktop game's folder would be.
    val importar(const std::string &bytes)
    {
        entorno_.importada = bytes;
        const Actualizacion u = juego_.pulsar(IdVentana::Menu, "CargarPartida");
        entorno_.importada.reset();
        if (u.ventana == IdVentana::Form1)
            entorno_.escribirGuardada(escribirPartida(valoresDe(juego_.estado())));
        return aObjeto(u);
    }
    std::string exportar() const { return escribirPartida(valoresDe(juego_.estado())); }

    // The running game as the rule book writes it, kept by the page so that a closed tab
    // goes on where it was; read back, the update that draws all of it, or null (nothing
    // changed) for anything that is not a whole snapshot.
    std::string instantanea() const { return juego_.instantanea(); }
    val restaurar(const std::string &texto)
    {
        const std::optional<Actualizacion> u = juego_.restaurar(texto);
        return u ? aObjeto(*u) : val::null();
    }

    std::string ventana() const { return fichaVentana(juego_.ventana()).nombre; }
    val respuestas() const { return lista(juego_.lista()); }
    int sala() const { return juego_.estado().pantalla; }
    std::string fondo() const { return svgDe(juego_.fondoActual()); }
    std::string cosasDeLaSala() const { return juego_.cosasDeLaSala(); }
    // (x, y) in pixels of the room picture.
    std::string nombreZona(double x, double y) const { return juego_.nombreEn(x * TwipsPorPixel, y * TwipsPorPixel); }
    std::string nombreFigura(const std::string &n) const
    {
        const auto i = imagenPorNombre(n);
        return i ? juego_.nombreFigura(*i) : std::string();
    }
    bool activo(int reloj) const { return juego_.activo(reloj == 2 ? Reloj::Timer2 : Reloj::Timer1); }

    // Icons and enemies as the rule book places them: shown or not, corner and width in
    // pixels of the room picture, the SVG drawn and whether it is mirrored.
    val figuras() const
    {
        val r = val::object();
        for (const FiguraVista &v : juego_.figuras()) {
            val f = val::object();
            f.set("visible", v.visible);
            f.set("x", v.x);
            f.set("y", v.y);
            f.set("ancho", v.figura->ancho);
            f.set("dibujo", std::string(v.figura->dibujo) + ".svg");
            f.set("espejo", v.espejo);
            r.set(v.figura->id, f);
        }
        return r;
    }

    // A window as the rule book describes it: title, the words of its picture, texts, the
    // diary's page, and the buttons it shows now.
    val ficha(const std::string &nombre) const
    {
        val r = val::object();
        const auto v = ventanaPorNombre(nombre);
        if (!v)
            return r;
        const Vista vista = juego_.vistaDe(*v);
        r.set("titulo", vista.titulo);
        r.set("dibujo", vista.dibujo.empty() ? std::string() : vista.dibujo + ".svg");
        r.set("descripcion", vista.descripcion);
        r.set("textos", lista(vista.textos));
        r.set("pie", vista.pie);
        val b = val::array();
        for (const BotonVista &c : vista.botones) {
            if (!c.visible)
                continue;
            val o = val::object();
            o.set("nombre", std::string(c.id));
            o.set("texto", c.texto);
            o.set("letra", c.letra ? std::string(1, c.letra) : std::string());
            o.set("columna", c.columna);
            o.set("fila", c.fila);
            b.call<void>("push", o);
        }
        r.set("botones", b);
        return r;
    }

    // The state, for the page's tests.
    val estado() const
    {
        const EstadoJuego &e = juego_.estado();
        val r = val::object();
        const std::pair<const char *, int> campos[] = {
            {"sala", e.pantalla},     {"llave", e.llave},   {"Zombi2Muerto", e.Zombi2Muerto},
            {"NoSalir", e.NoSalir},   {"brebaje", e.brebaje}, {"Diente", e.Diente},
            {"Diario", e.Diario},     {"Zombi1Muerto", e.Zombi1Muerto}, {"Pistola", e.Pistola},
            {"pasos", e.pasos},
        };
        for (const auto &[n, v] : campos)
            r.set(n, v);
        return r;
    }

private:
    EntornoWeb entorno_;
    Aventura juego_;
};

// The goodbye the game window says when it is closed: the page shows it on every way out.
std::string despedida()
{
    EntornoWeb entorno;
    Aventura juego(entorno);
    const Actualizacion u = juego.cerrar(IdVentana::Form1);
    return u.mensajes.empty() ? std::string() : u.mensajes.front().texto;
}

val rotulos()
{
    val r = val::object();
    r.set("orden", std::string(rotulo::Orden));
    r.set("respuestas", std::string(rotulo::Respuestas));
    r.set("habitacion", std::string(rotulo::Habitacion));
    r.set("aceptar", std::string(rotulo::Aceptar));
    val extra = val::array();
    for (const Control &c : botonesDeLaPagina()) {
        val o = val::object();
        o.set("nombre", std::string(c.nombre));
        o.set("texto", std::string(c.texto));
        extra.call<void>("push", o);
    }
    r.set("botonesDeLaPagina", extra);
    r.set("otraVez", std::string(rotulo::JugarOtraVez));
    r.set("voz", std::string(rotulo::Voz));
    r.set("teclaVoz", std::string(rotulo::TeclaVoz));
    r.set("teclaRepetir", std::string(rotulo::TeclaRepetir));
    r.set("sinVozEspanola", std::string(rotulo::SinVozEspanola));
    r.set("aviso", std::string(rotulo::Aviso));
    r.set("despedida", despedida());
    r.set("titulo", std::string(fichaVentana(IdVentana::Form1).titulo));
    r.set("fichero", std::string(NombrePartida));
    r.set("limite", int(TamMaximoPartida));
    r.set("periodo", PeriodoRelojMs);
    r.set("anchoFondo", AnchoFondo);
    r.set("altoFondo", AltoFondo);
    return r;
}

}  // namespace

EMSCRIPTEN_BINDINGS(nublerio)
{
    emscripten::class_<JuegoWeb>("JuegoWeb")
        .constructor<>()
        .function("iniciar", &JuegoWeb::iniciar)
        .function("orden", &JuegoWeb::orden)
        .function("escape", &JuegoWeb::escape)
        .function("pulsar", &JuegoWeb::pulsar)
        .function("cerrar", &JuegoWeb::cerrar)
        .function("avanzar", &JuegoWeb::avanzar)
        .function("enMarcha", &JuegoWeb::enMarcha)
        .function("importar", &JuegoWeb::importar)
        .function("exportar", &JuegoWeb::exportar)
        .function("instantanea", &JuegoWeb::instantanea)
        .function("restaurar", &JuegoWeb::restaurar)
        .function("ventana", &JuegoWeb::ventana)
        .function("respuestas", &JuegoWeb::respuestas)
        .function("sala", &JuegoWeb::sala)
        .function("fondo", &JuegoWeb::fondo)
        .function("cosasDeLaSala", &JuegoWeb::cosasDeLaSala)
        .function("nombreZona", &JuegoWeb::nombreZona)
        .function("nombreFigura", &JuegoWeb::nombreFigura)
        .function("activo", &JuegoWeb::activo)
        .function("figuras", &JuegoWeb::figuras)
        .function("ficha", &JuegoWeb::ficha)
        .function("estado", &JuegoWeb::estado);
    emscripten::function("rotulos", &rotulos);
}
