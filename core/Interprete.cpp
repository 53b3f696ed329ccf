// The interpreter: an order against the room's table, then the general one, then a random
// reply; what each row's effects do.
#include "core/Aventura.h"
#include "core/Texto.h"

#include <algorithm>
#include <cmath>

// Normalises the order once and tries the room's table, then the general table, running the first
// row that fits. Only a non-empty order that no row takes gets a NoPuedo reply. An empty order is
// still tried against both tables, and nothing is written if neither takes it.
Actualizacion Aventura::orden(std::string_view texto)
{
    Actualizacion u;
    // Orders are typed in the house; no other window has an order box.
    if (ventana_ != IdVentana::Form1)
        return u;
    // Kept from before any effect runs, so an IrA in the chosen row shows up at the end as a
    // changed room and the new room gets announced.
    const std::int16_t sala = estado_.pantalla;
    // Testing a pattern changes nothing, so the typed order is normalised once.
    const std::string normalizada = texto.empty() ? std::string() : normalizarOrden(texto);
    // The room's own orders first, then those that work anywhere, then the fallback.
    if (!probar(u, ordenesSala(estado_.pantalla), normalizada) && !probar(u, ordenesGenerales(), normalizada) &&
        !texto.empty())
        respuestaAzar(u, Azar::NoPuedo);
    u.anunciarSala = estado_.pantalla != sala;
    return anunciada(std::move(u));
}

// Rows are tried in table order, and the first one that fits runs. A row fits when any of its
// patterns matches and all of its conditions are 1. A row whose pattern matches but whose
// conditions fail is skipped, so a later row with the same pattern acts as its fallback. A row
// with no conditions always passes that test.
bool Aventura::probar(Actualizacion &u, const TablaOrdenes &tabla, std::string_view normalizada)
{
    for (const Orden &orden : tabla) {
        const bool coincide = std::any_of(orden.patrones.begin(), orden.patrones.end(),
                                          [&](const char *patron) { return coincideNormalizado(patron, normalizada); });
        if (!coincide)
            continue;
        const bool cumple = std::all_of(orden.condiciones.begin(), orden.condiciones.end(),
                                        [this](Bandera b) { return activa(estado_, b); });
        if (!cumple)
            continue;
        // Effects run in the row's order, so a limpiar placed before responder empties the list
        // before the new lines go in.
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
        // e.sala must be 1 to 8, since salaNumero gives nullptr outside that range and the next
        // line dereferences it.
        estado_.pantalla = std::int16_t(e.sala);
        u.fondo = salaNumero(e.sala)->fondo;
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
        // Bandera is a member pointer into EstadoJuego, so this writes the named flag of the live
        // state.
        estado_.*e.bandera = 1;
        break;
    case Efecto::Tipo::Abrir:
        switch (e.ventana) {
        case VentanaLateral::LibroAbierto: pasarA(u, IdVentana::LibroAbierto); break;
        case VentanaLateral::Bicharraco: pasarA(u, IdVentana::Bicharraco); break;
        case VentanaLateral::CajaFuerte: pasarA(u, IdVentana::CajaFuerte); break;
        }
        break;
    case Efecto::Tipo::Si:
        // Each branch runs through ejecutar again, so a Si can hold further Si effects.
        for (const Efecto &rama : activa(estado_, e.bandera) ? e.si : e.no)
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

// The list is emptied first, so the random line replaces earlier replies. Example with three
// lines: r = 0.5 gives floor(1.5) = 1, which picks lines[1].
void Aventura::respuestaAzar(Actualizacion &u, Azar cual)
{
    Limpiar(u);
    const double r = double(entorno_.sorteo() >> 8) / double(1u << 24);  // [0, 1)
    const auto &lineas = lineasAzar(cual);
    // The min keeps the index on the last line even if r * size rounds up to size.
    const auto n = std::min(lineas.size() - 1, std::size_t(std::floor(r * double(lineas.size()))));
    EscribirLinea(u, lineas[n]);
}

// Ends the game without the goodbye flag that the Despedida effect passes. It skips anunciada, so
// the update carries no announcement.
Actualizacion Aventura::escape()
{
    Actualizacion u;
    Salir(u, false);
    return u;
}
