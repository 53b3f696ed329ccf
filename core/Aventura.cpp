#include "core/Aventura.h"

#include "core/Partida.h"
#include "core/Rotulos.h"
#include "core/Texto.h"
#include "core/Zonas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr const char *Adios = "¡Gracias por jugar!, y vuelva pronto";

const Paseo &paseoDe(Imagen enemigo)
{
    return enemigo == Imagen::Zombi2 ? paseoFantasma : paseoZombi;
}

std::size_t indice(Imagen i) { return std::size_t(i); }
std::size_t indice(Reloj r) { return std::size_t(r); }
// The two enemies are the first two pictures, each with its clock.
std::size_t enemigo(Imagen i) { return i == Imagen::Zombi2 ? 1 : 0; }

}  // namespace

const char *const MensajeNoSeCarga =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero";

std::string mensajeGuardado(const ResultadoGuardado &r)
{
    if (r.bien)
        return "Partida guardada";
    std::string texto = "La partida NO se ha guardado: no se ha podido escribir el fichero \"" + r.fichero +
                        "\" en la carpeta \"" + r.carpeta + "\".";
    // Rewritten in place and failed half way, the old save is gone: never claim otherwise.
    texto += r.anteriorIntacta ? " La partida guardada antes, si la había, sigue como estaba."
                               : " La partida guardada antes se ha estropeado al intentarlo.";
    return texto;
}

Aventura::Aventura(Entorno &entorno) : entorno_(entorno)
{
    left_ = {paseoZombi.casa, paseoFantasma.casa};
}

Actualizacion Aventura::iniciar()
{
    Actualizacion u;
    cargadas_[std::size_t(IdVentana::Form1)] = true;
    pasarA(u, IdVentana::Menu);
    estado.pantalla = 1;
    return anunciada(std::move(u));
}

// ---- the game window --------------------------------------------------------------------

Actualizacion Aventura::orden(std::string_view texto)
{
    Actualizacion u;
    // Orders are typed in the house; no other window has an order box.
    if (ventana_ != IdVentana::Form1)
        return u;
    const std::int16_t sala = estado.pantalla;
    // Testing a pattern changes nothing, so the typed order is normalised once.
    const std::string normalizada = texto.empty() ? std::string() : normalizarOrden(texto);
    // The room's own orders first, then those that work anywhere, then the fallback.
    if (!probar(u, ordenesSala(estado.pantalla), normalizada) && !probar(u, ordenesGenerales(), normalizada) &&
        !texto.empty())
        respuestaAzar(u, Azar::NoPuedo);
    u.anunciarSala = estado.pantalla != sala;
    return anunciada(std::move(u));
}

Actualizacion Aventura::escape()
{
    Actualizacion u;
    Salir(u, false);
    return u;
}

bool Aventura::probar(Actualizacion &u, const TablaOrdenes &tabla, std::string_view normalizada)
{
    for (const Orden &orden : tabla) {
        const bool coincide = std::any_of(orden.patrones.begin(), orden.patrones.end(),
                                          [&](const char *patron) { return coincideNormalizado(patron, normalizada); });
        if (!coincide)
            continue;
        const bool cumple = std::all_of(orden.condiciones.begin(), orden.condiciones.end(),
                                        [this](Bandera b) { return activa(estado, b); });
        if (!cumple)
            continue;
        for (const Efecto &efecto : orden.accion)
            ejecutar(u, efecto);
        return true;
    }
    return false;
}

void Aventura::ejecutar(Actualizacion &u, const Efecto &e)
{
    switch (e.tipo) {
    case Efecto::Tipo::Limpiar:
        Limpiar(u);
        break;
    case Efecto::Tipo::Responder:
        for (const char *linea : e.lineas)
            EscribirLinea(u, linea);
        break;
    case Efecto::Tipo::IrA:
        estado.pantalla = std::int16_t(e.sala);
        u.fondo = e.fichero;
        break;
    case Efecto::Tipo::Mostrar:
        mostrarImagen(u, e.imagen, true);
        break;
    case Efecto::Tipo::Ocultar:
        mostrarImagen(u, e.imagen, false);
        break;
    case Efecto::Tipo::Arrancar:
        ponerReloj(u, e.reloj, true);
        break;
    case Efecto::Tipo::Parar:
        ponerReloj(u, e.reloj, false);
        break;
    case Efecto::Tipo::Poner:
        estado.*e.bandera = 1;
        break;
    case Efecto::Tipo::Abrir:
        switch (e.ventana) {
        case VentanaLateral::LibroAbierto: pasarA(u, IdVentana::LibroAbierto); break;
        case VentanaLateral::Bicharraco: pasarA(u, IdVentana::Bicharraco); break;
        case VentanaLateral::CajaFuerte: pasarA(u, IdVentana::CajaFuerte); break;
        }
        break;
    case Efecto::Tipo::Si:
        for (const Efecto &rama : activa(estado, e.bandera) ? e.si : e.no)
            ejecutar(u, rama);
        break;
    case Efecto::Tipo::Azar:
        respuestaAzar(u, e.azar);
        break;
    case Efecto::Tipo::Despedida:
        Salir(u, true);
        break;
    }
}

void Aventura::Limpiar(Actualizacion &u)
{
    u.limpiar = true;
    u.lineas.clear();
    lista_.clear();
}

void Aventura::EscribirLinea(Actualizacion &u, std::string linea)
{
    lista_.push_back(linea);
    u.lineas.push_back(std::move(linea));
}

void Aventura::respuestaAzar(Actualizacion &u, Azar cual)
{
    Limpiar(u);
    const double r = double(entorno_.sorteo() >> 8) / double(1u << 24);  // [0, 1)
    const auto &lineas = lineasAzar(cual);
    const auto n = std::min(lineas.size() - 1, std::size_t(std::floor(r * double(lineas.size()))));
    EscribirLinea(u, lineas[n]);
}

void Aventura::Salir(Actualizacion &u, bool conPunto)
{
    u.mensajes.push_back({std::string(Adios) + (conPunto ? "." : ""), "Salir", true});
    u.fin = 0;
}

void Aventura::objetos(Actualizacion &u)
{
    Limpiar(u);
    EscribirLinea(u, "Objetos: ");
    EscribirLinea(u, "- Revista Porno");
    const std::pair<Bandera, const char *> objetos[] = {
        {flag::Pistola, "- Pistola"}, {flag::Diario, "- Diario"}, {flag::Diente, "- Diente"},
        {flag::brebaje, "- Brebaje"}, {flag::llave, "- Llave"},
    };
    for (const auto &[bandera, linea] : objetos)
        if (activa(estado, bandera))
            EscribirLinea(u, linea);
}

// ---- icons, enemies and their clocks ------------------------------------------------------

void Aventura::mostrarImagen(Actualizacion &u, Imagen i, bool visible)
{
    visibles_[indice(i)] = visible;
    u.figuras = true;
}

void Aventura::ponerReloj(Actualizacion &u, Reloj r, bool activo)
{
    activos_[indice(r)] = activo;
    u.figuras = true;
}

void Aventura::VerObjetos(Actualizacion &u)
{
    mostrarImagen(u, Imagen::Pistolita, false);
    mostrarImagen(u, Imagen::Libro, false);
    // Only the current room's enemy or icon is looked at; the others stay as they are.
    const auto enemigo = [&](Bandera muerto, Reloj reloj, Imagen sprite) {
        const bool vivo = !activa(estado, muerto);
        ponerReloj(u, reloj, vivo);
        mostrarImagen(u, sprite, vivo);
    };
    switch (estado.pantalla) {
    case 2: enemigo(flag::Zombi1Muerto, Reloj::Timer1, Imagen::Zombi1); break;
    case 3: mostrarImagen(u, Imagen::Pistolita, !activa(estado, flag::Pistola)); break;
    case 5: enemigo(flag::Zombi2Muerto, Reloj::Timer2, Imagen::Zombi2); break;
    case 7: mostrarImagen(u, Imagen::Libro, !activa(estado, flag::Diario)); break;
    default: break;
    }
}

Actualizacion Aventura::tic(Reloj reloj)
{
    Actualizacion u;
    const Imagen sprite = reloj == Reloj::Timer1 ? Imagen::Zombi1 : Imagen::Zombi2;
    const Bandera muerto = reloj == Reloj::Timer1 ? flag::Zombi1Muerto : flag::Zombi2Muerto;
    if (activa(estado, muerto)) {
        ponerReloj(u, reloj, false);
        return u;
    }
    const std::size_t e = enemigo(sprite);
    const Paso paso = darPaso(paseoDe(sprite), estado.pasos, left_[e]);
    estado.pasos = paso.pasos;
    if (paso.mirada != Mirada::SinCambio && paso.mirada != mirada_[e]) {
        mirada_[e] = paso.mirada;
        u.figuras = true;
    }
    if (paso.left != left_[e]) {
        left_[e] = paso.left;
        u.figuras = true;
    }
    return u;
}

Actualizacion Aventura::avanzar(double ms)
{
    Actualizacion u;
    if (!enMarcha()) {
        restoMs_ = 0;
        return u;
    }
    if (!(ms > 0))
        return u;
    constexpr double UnDiaMs = 24.0 * 3600 * 1000;
    const double total = std::min(ms + restoMs_, UnDiaMs);
    const double tics = std::floor(total / PeriodoRelojMs);
    restoMs_ = total - tics * PeriodoRelojMs;
    for (long i = 0; i < long(tics); ++i)
        for (const Reloj r : {Reloj::Timer1, Reloj::Timer2})
            if (activo(r))
                u.anadir(tic(r));
    return u;
}

void Actualizacion::anadir(const Actualizacion &d)
{
    if (d.limpiar) {
        limpiar = true;
        lineas.clear();
    }
    lineas.insert(lineas.end(), d.lineas.begin(), d.lineas.end());
    if (!d.fondo.empty())
        fondo = d.fondo;
    anunciarSala = anunciarSala || d.anunciarSala;
    figuras = figuras || d.figuras;
    if (d.ventana)
        ventana = d.ventana;
    pagina = pagina || d.pagina;
    mensajes.insert(mensajes.end(), d.mensajes.begin(), d.mensajes.end());
    if (d.fin)
        fin = d.fin;
    if (!d.anuncio.empty())
        anuncio = d.anuncio;
    if (d.vista)
        vista = d.vista;
}

Vista Aventura::vista() const
{
    const FichaVentana &f = fichaVentana(ventana_);
    Vista v;
    v.id = ventana_;
    v.nombre = f.nombre;
    v.clase = claseVentana(ventana_);
    v.titulo = f.titulo;
    v.descripcion = ventana_ == IdVentana::Form1 ? cosasDeLaSala() : f.descripcion;
    for (std::string &t : textosVentana(ventana_))
        if (t != f.titulo)  // the main menu's heading says its title again
            v.textos.push_back(std::move(t));
    if (ventana_ == IdVentana::LibroAbierto)
        v.pie = rotuloPagina(pagina_);
    for (const Control &c : f.botones)
        v.botones.push_back({c.nombre, c.texto, c.letra, botonVisible(ventana_, c.nombre)});
    return v;
}

Actualizacion Aventura::anunciada(Actualizacion u) const
{
    const auto unir = [](std::string &r, std::string_view parte) {
        while (!parte.empty() && std::isspace(static_cast<unsigned char>(parte.front())))
            parte.remove_prefix(1);
        while (!parte.empty() && std::isspace(static_cast<unsigned char>(parte.back())))
            parte.remove_suffix(1);
        if (!parte.empty())
            r.append(r.empty() ? "" : " ").append(parte);
    };
    std::string r;
    if (u.ventana && *u.ventana != IdVentana::Form1) {
        const Vista v = vista();
        unir(r, v.titulo);
        unir(r, v.descripcion);
        for (const std::string &t : v.textos)
            unir(r, t);
    } else if (ventana_ == IdVentana::Form1) {
        for (const std::string &l : u.lineas)
            unir(r, l);
        if (u.anunciarSala)
            unir(r, cosasDeLaSala());
    } else if (u.pagina && ventana_ == IdVentana::LibroAbierto) {
        r = rotuloPagina(pagina_);
    }
    u.anuncio = std::move(r);
    // A room entered or its things changed show in the house's description too.
    if (u.ventana || u.pagina || (ventana_ == IdVentana::Form1 && (u.anunciarSala || u.figuras)))
        u.vista = vista();
    return u;
}

int Aventura::left(Imagen i) const { return left_[enemigo(i)]; }
Mirada Aventura::mirada(Imagen i) const { return mirada_[enemigo(i)]; }

const char *Aventura::sprite(Imagen i) const
{
    const Paseo &p = paseoDe(i);
    return mirada(i) == Mirada::Derecha ? p.ficheroDerecha : p.ficheroIzquierda;
}

std::string Aventura::cosasDeLaSala() const
{
    std::vector<std::string> nombres;
    for (const Zona &z : zonasDeSala(estado.pantalla))
        if (std::find(nombres.begin(), nombres.end(), z.nombre) == nombres.end())
            nombres.emplace_back(z.nombre);
    if (nombres.empty())
        return {};
    // As under the mouse: an icon or enemy counts in its own room while it is there.
    for (const Figura &f : Figuras)
        if (estado.pantalla == f.sala && visible(f.imagen))
            nombres.emplace_back(f.nombre);
    std::string r = "En esta sala: ";
    for (std::size_t i = 0; i < nombres.size(); ++i)
        r += (i ? ", " : "") + nombres[i];
    return r + '.';
}

std::string Aventura::nombreEn(double x, double y) const
{
    return nombreZona(estado.pantalla, x, y);
}

std::string Aventura::nombreFigura(Imagen i) const
{
    for (const Figura &f : Figuras)
        if (f.imagen == i)
            return estado.pantalla == f.sala ? f.nombre : "";
    return {};
}

std::string Aventura::fondoActual() const
{
    // The interpreter's spellings, as the orders name the pictures.
    static const char *const nombres[] = {"casa1.jpg", "casa2.jpg", "cocina.jpg", "Arriba1.jpg",
                                          "arriba2.jpg", "casa3.jpg", "habitacion.jpg", "Aseo.jpg"};
    const int s = estado.pantalla;
    return s >= 1 && s <= 8 ? nombres[s - 1] : "";
}

// ---- windows ----------------------------------------------------------------------------

void Aventura::pasarA(Actualizacion &u, IdVentana otra)
{
    ventana_ = otra;
    u.ventana = otra;
    cargarVentana(otra);
}

void Aventura::cargarVentana(IdVentana v)
{
    if (cargada(v))
        return;
    cargadas_[std::size_t(v)] = true;
    if (v == IdVentana::LibroAbierto) {
        // A fresh load puts the book back as it was made: on page 1, only "next" shown.
        siguiente_ = true;
        anterior_ = false;
        pagina_ = 1;
        MostrarPagina();
    }
}

void Aventura::MostrarPagina()
{
    if (pagina_ < 1 || pagina_ > PaginasDiario)
        return;
    switch (paginaDiario(pagina_).cambio) {
    case CambioBoton::Ninguno: break;
    case CambioBoton::OcultarAnterior: anterior_ = false; break;
    case CambioBoton::MostrarAnterior: anterior_ = true; break;
    case CambioBoton::MostrarSiguiente: siguiente_ = true; break;
    case CambioBoton::OcultarSiguiente: siguiente_ = false; break;
    }
}

std::vector<std::string> Aventura::textosVentana(IdVentana v) const
{
    std::vector<std::string> r;
    if (v == IdVentana::LibroAbierto) {
        const Pagina &p = paginaDiario(pagina_);
        r.emplace_back(p.cabecera);
        r.insert(r.end(), p.lineas.begin(), p.lineas.end());
        return r;
    }
    for (const Control &c : fichaVentana(v).textos)
        r.emplace_back(c.texto);
    return r;
}

bool Aventura::botonVisible(IdVentana v, std::string_view control) const
{
    if (v == IdVentana::LibroAbierto) {
        if (control == "Command2")
            return siguiente_;
        if (control == "Command3")
            return anterior_;
    }
    const auto &b = fichaVentana(v).botones;
    return std::any_of(b.begin(), b.end(), [&](const Control &c) { return control == c.nombre; });
}

std::vector<Control> Aventura::botones(IdVentana v) const
{
    std::vector<Control> r;
    for (const Control &c : fichaVentana(v).botones)
        if (botonVisible(v, c.nombre))
            r.push_back(c);
    return r;
}

Actualizacion Aventura::pulsar(IdVentana v, std::string_view c)
{
    Actualizacion u;
    // A window that is not on screen shows no button either.
    if (v != ventana_ || !botonVisible(v, c))
        return u;
    switch (v) {
    case IdVentana::Form1:
        if (c == "Command1")
            pasarA(u, IdVentana::Menu);
        else if (c == "Command2")
            pasarA(u, IdVentana::PutaAyuda);
        else
            objetos(u);
        break;
    case IdVentana::Menu:
        if (c == "Command1") {
            pasarA(u, IdVentana::Form1);
            // A player who cannot see the picture hears where the game goes on.
            u.anunciarSala = true;
        } else if (c == "Ayuda") {
            pasarA(u, IdVentana::PutaAyuda);
        } else if (c == "salirda") {
            u.fin = 0;
        } else if (c == "VerIntro") {
            pasarA(u, IdVentana::Intro);
        } else if (c == "Autor") {
            pasarA(u, IdVentana::Acercade);
        } else if (c == "CargarPartida") {
            cargar(u);
        } else {
            guardar(u);
        }
        break;
    case IdVentana::LibroAbierto:
        if (c == "Command1") {
            pasarA(u, IdVentana::Form1);
        } else {
            pagina_ += c == "Command2" ? 1 : -1;
            MostrarPagina();
            u.pagina = true;
        }
        break;
    case IdVentana::Bicharraco:
        pasarA(u, IdVentana::Form1);
        for (const Eleccion &e : eleccionesBicharraco())
            if (c == e.nombre) {
                // Added to what the list holds: the interpreter emptied it before.
                for (const char *l : e.lineas)
                    EscribirLinea(u, l);
                if (e.pega)
                    estado.Diente = estado.NoSalir = 1;
            }
        break;
    case IdVentana::CajaFuerte:
        if (c == "NiPutaIdea") {
            pasarA(u, IdVentana::Form1);
            break;
        }
        for (const BotonDeCaja &b : botonesCaja())
            if (c == b.nombre)
                bien_ = siguienteBien(bien_, b.posicion);
        if (bien_ == CajaAbierta) {
            pasarA(u, IdVentana::Final);
            estado.llave = 1;
        }
        break;
    case IdVentana::Intro:
    case IdVentana::PutaAyuda:
    case IdVentana::Acercade:
        pasarA(u, IdVentana::Menu);
        break;
    case IdVentana::Final:
        // The last window of a game: no goodbye box, nothing saved.
        u.fin = 0;
        break;
    }
    return anunciada(std::move(u));
}

Actualizacion Aventura::cerrar(IdVentana v)
{
    Actualizacion u;
    switch (v) {
    case IdVentana::Form1: Salir(u, true); break;
    // The menu's close box plays on, as "Juego" does.
    case IdVentana::Menu: pasarA(u, IdVentana::Form1); break;
    case IdVentana::LibroAbierto:
    case IdVentana::Bicharraco:
    case IdVentana::CajaFuerte: pasarA(u, IdVentana::Form1); break;
    case IdVentana::Intro:
    case IdVentana::PutaAyuda:
    case IdVentana::Acercade: pasarA(u, IdVentana::Menu); break;
    case IdVentana::Final: u.fin = 0; break;
    }
    cargadas_[std::size_t(v)] = false;
    return anunciada(std::move(u));
}

// ---- the saved game ---------------------------------------------------------------------

void Aventura::guardar(Actualizacion &u)
{
    const ResultadoGuardado r = entorno_.escribirGuardada(escribirPartida(valoresDe(estado)));
    u.mensajes.push_back({mensajeGuardado(r), rotulo::Aviso, false});
}

void Aventura::cargar(Actualizacion &u)
{
    // Everything is read and checked before anything changes, so a failed load leaves the
    // game, its windows and its clocks exactly as they were.
    const std::optional<std::string> contenido = entorno_.leerGuardada();
    const std::optional<ValoresPartida> valores = contenido ? leerPartida(*contenido) : std::nullopt;
    const std::string fondo = valores ? fondoDeSala((*valores)[0]) : std::string();
    if (fondo.empty() || !entorno_.hayFondo(fondo)) {
        u.mensajes.push_back({MensajeNoSeCarga, rotulo::Aviso, false});
        return;
    }
    ponerValores(estado, *valores);
    Limpiar(u);
    u.fondo = fondo;
    pasarA(u, IdVentana::Form1);
    u.anunciarSala = true;
    ponerReloj(u, Reloj::Timer1, false);
    mostrarImagen(u, Imagen::Zombi1, false);
    ponerReloj(u, Reloj::Timer2, false);
    mostrarImagen(u, Imagen::Zombi2, false);
    VerObjetos(u);
}
