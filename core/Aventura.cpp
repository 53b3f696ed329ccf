// The small moves every part of the rule book makes: the reply list, the window handed
// over to, an icon shown, a clock switched, the goodbye. Each part of the game lives in a
// file of its own, each using only those below it: this one, the rooms' icons, enemies and
// clocks (Escena.cpp), the saved game (Guardado.cpp), the windows and what each update says
// (Pantallas.cpp), the orders (Interprete.cpp), and the snapshot (Instantanea.cpp).
#include "core/Aventura.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char *Adios = "¡Gracias por jugar!, y vuelva pronto";

}  // namespace

Aventura::Aventura(Entorno &entorno) : entorno_(entorno)
{
    left_ = {paseoZombi.casa, paseoFantasma.casa};
}

void Aventura::Salir(Actualizacion &u, bool conPunto)
{
    u.mensajes.push_back({std::string(Adios) + (conPunto ? "." : ""), "Salir", true});
    u.fin = 0;
}

void Actualizacion::sumar(const Actualizacion &d)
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

void Aventura::EscribirLinea(Actualizacion &u, std::string linea)
{
    lista_.push_back(linea);
    u.lineas.push_back(std::move(linea));
}

void Aventura::Limpiar(Actualizacion &u)
{
    u.limpiar = true;
    u.lineas.clear();
    lista_.clear();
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
        if (activa(estado_, bandera))
            EscribirLinea(u, linea);
}

void Aventura::pasarA(Actualizacion &u, IdVentana otra)
{
    ventana_ = otra;
    u.ventana = otra;
    cargarVentana(otra);
}

void Aventura::cargarVentana(IdVentana v)
{
    if (cargadas_[std::size_t(v)])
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

void Aventura::mostrarImagen(Actualizacion &u, Imagen i, bool visible)
{
    visibles_[std::size_t(i)] = visible;
    u.figuras = true;
}

void Aventura::ponerReloj(Actualizacion &u, Reloj r, bool activo)
{
    activos_[std::size_t(r)] = activo;
    u.figuras = true;
}
