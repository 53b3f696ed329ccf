// The rule book's events and the update they give back; each part of the game lives in a
// file of its own: the orders (Interprete.cpp), the rooms' icons, enemies and clocks
// (Escena.cpp), the windows (Pantallas.cpp) and the saved game (Guardado.cpp).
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

Actualizacion Aventura::iniciar()
{
    Actualizacion u;
    cargadas_[std::size_t(IdVentana::Form1)] = true;
    pasarA(u, IdVentana::Menu);
    estado_.pantalla = 1;
    return anunciada(std::move(u));
}

Actualizacion Aventura::escape()
{
    Actualizacion u;
    Salir(u, false);
    return u;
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
