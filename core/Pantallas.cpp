// The windows: which one is on screen, what each shows, what their buttons do; the start of
// the program; and what each update says: the view and the words to announce.
#include "core/Aventura.h"

#include <algorithm>

// The open diary's texts come from the current page, header first. Every other window lists its
// record's text controls.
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

// In the diary, next and previous follow siguiente_ and anterior_. Every other case, including the
// diary's Command1, is visible when the window's record lists the button.
bool Aventura::botonVisible(IdVentana v, IdBoton control) const
{
    if (v == IdVentana::LibroAbierto) {
        if (control == IdBoton::Command2)
            return siguiente_;
        if (control == IdBoton::Command3)
            return anterior_;
    }
    const auto &b = fichaVentana(v).botones;
    const std::string_view nombre = nombreBoton(control);
    return std::any_of(b.begin(), b.end(), [&](const Control &c) { return nombre == c.nombre; });
}

// A name that is not a button id is never visible.
bool Aventura::botonVisible(IdVentana v, std::string_view control) const
{
    const std::optional<IdBoton> b = botonPorNombre(control);
    return b && botonVisible(v, *b);
}

// An unknown name gives an empty update that has not gone through anunciada.
Actualizacion Aventura::pulsar(IdVentana v, std::string_view control)
{
    const std::optional<IdBoton> b = botonPorNombre(control);
    return b ? pulsarBoton(v, *b) : Actualizacion{};
}

Actualizacion Aventura::pulsar(IdVentana v, IdBoton c) { return pulsarBoton(v, c); }

// The record's buttons are kept in record order, minus the hidden ones.
std::vector<Control> Aventura::botones(IdVentana v) const
{
    std::vector<Control> r;
    for (const Control &c : fichaVentana(v).botones)
        if (botonVisible(v, c.nombre))
            r.push_back(c);
    return r;
}

Actualizacion Aventura::pulsarBoton(IdVentana v, IdBoton c)
{
    using enum IdBoton;
    Actualizacion u;
    // A window that is not on screen shows no button either.
    if (v != ventana_ || !botonVisible(v, c))
        return u;
    switch (v) {
    case IdVentana::Form1:
        // In the house, Command1 opens the menu, Command2 opens help, and any other visible button
        // shows the objects.
        if (c == Command1)
            pasarA(u, IdVentana::Menu);
        else if (c == Command2)
            pasarA(u, IdVentana::PutaAyuda);
        else
            objetos(u);
        break;
    case IdVentana::Menu:
        if (c == Command1) {
            pasarA(u, IdVentana::Form1);
            // A player who cannot see the picture hears where the game goes on.
            u.anunciarSala = true;
        } else if (c == Ayuda) {
            pasarA(u, IdVentana::PutaAyuda);
        } else if (c == salirda) {
            // The menu's exit ends the program by setting fin directly, without going through
            // Salir.
            u.fin = 0;
        } else if (c == VerIntro) {
            pasarA(u, IdVentana::Intro);
        } else if (c == Autor) {
            pasarA(u, IdVentana::Acercade);
        } else if (c == CargarPartida) {
            cargarPartida(u);
        } else {
            // Any other visible menu button saves.
            guardarPartida(u);
        }
        break;
    case IdVentana::LibroAbierto:
        if (c == Command1) {
            pasarA(u, IdVentana::Form1);
        } else {
            // Only a visible button gets this far, so Command2 turns forward and the other one
            // turns back.
            pagina_ += c == Command2 ? 1 : -1;
            MostrarPagina();
            u.pagina = true;
        }
        break;
    case IdVentana::Bicharraco:
        // The game goes back to the house first. Then each choice whose name is the pressed button
        // adds its lines, and one with pega sets both Diente and NoSalir to 1.
        pasarA(u, IdVentana::Form1);
        for (const Eleccion &e : eleccionesBicharraco())
            if (std::string_view(nombreBoton(c)) == e.nombre) {
                // Added to what the list holds: the interpreter emptied it before.
                for (const char *l : e.lineas)
                    EscribirLinea(u, l);
                if (e.pega)
                    estado_.Diente = estado_.NoSalir = 1;
            }
        break;
    case IdVentana::CajaFuerte:
        if (c == NiPutaIdea) {
            pasarA(u, IdVentana::Form1);
            break;
        }
        // Each matching safe button moves bien_ on from its position. Reaching CajaAbierta opens
        // the final window and sets llave.
        for (const BotonDeCaja &b : botonesCaja())
            if (std::string_view(nombreBoton(c)) == b.nombre)
                bien_ = siguienteBien(bien_, b.posicion);
        if (bien_ == CajaAbierta) {
            pasarA(u, IdVentana::Final);
            estado_.llave = 1;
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

// Unlike pulsar, closing does not check that v is the window on screen. Each close box leads where
// that window's exit leads, and the house's close box says goodbye.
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
    // The closed window is marked unloaded, whichever it was.
    cargadas_[std::size_t(v)] = false;
    return anunciada(std::move(u));
}

Vista Aventura::vista() const { return vistaDe(ventana_); }

// The house's description is the room's current things, while other windows use their fixed one.
// The diary gets its page label, and safe buttons get their grid cell.
Vista Aventura::vistaDe(IdVentana id) const
{
    const FichaVentana &f = fichaVentana(id);
    Vista v;
    v.id = id;
    v.nombre = f.nombre;
    v.clase = claseVentana(id);
    v.titulo = f.titulo;
    v.dibujo = f.dibujo;
    v.descripcion = id == IdVentana::Form1 ? cosasDeLaSala() : f.descripcion;
    for (std::string &t : textosVentana(id))
        if (t != f.titulo)  // the main menu's heading says its title again
            v.textos.push_back(std::move(t));
    if (id == IdVentana::LibroAbierto)
        v.pie = rotuloPagina(pagina_);
    for (const Control &c : f.botones) {
        const IdBoton boton = *botonPorNombre(c.nombre);  // every button name is an id: tested
        BotonVista b{boton, c.nombre, c.texto, c.letra, botonVisible(id, boton)};
        if (id == IdVentana::CajaFuerte)
            for (const BotonDeCaja &caja : botonesCaja())
                if (std::string_view(caja.nombre) == c.nombre) {
                    b.columna = caja.columna;
                    b.fila = caja.fila;
                }
        v.botones.push_back(std::move(b));
    }
    return v;
}

// The house is marked loaded, the menu comes up first, and the game starts in room 1.
Actualizacion Aventura::iniciar()
{
    Actualizacion u;
    cargadas_[std::size_t(IdVentana::Form1)] = true;
    pasarA(u, IdVentana::Menu);
    estado_.pantalla = 1;
    return anunciada(std::move(u));
}

// Builds the words to speak and attaches the view when something on screen changed.
Actualizacion Aventura::anunciada(Actualizacion u) const
{
    // Trims blanks at both ends and joins non-empty parts with one space. For example, "  Menú "
    // and "Elige" give "Menú Elige".
    const auto unir = [](std::string &r, std::string_view parte) {
        while (!parte.empty() && std::isspace(static_cast<unsigned char>(parte.front())))
            parte.remove_prefix(1);
        while (!parte.empty() && std::isspace(static_cast<unsigned char>(parte.back())))
            parte.remove_suffix(1);
        if (!parte.empty())
            r.append(r.empty() ? "" : " ").append(parte);
    };
    std::string r;
    // A new window other than the house is announced from vista(), which reads ventana_, not
    // *u.ventana. In the house, the reply lines are spoken, plus the room's things when it was
    // entered.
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
