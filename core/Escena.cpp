// The scene: icons, enemies and their clocks, and the names of what is in a room.
#include "core/Aventura.h"

#include <algorithm>
#include <cmath>

namespace {

const Paseo &paseoDe(Imagen enemigo) { return *figuraDe(enemigo).paseo; }

// The enemy whose clock this is.
const Figura &enemigoDe(Reloj reloj)
{
    for (const Figura &f : todasLasFiguras())
        if (f.reloj == reloj)
            return f;
    return figuraDe(Imagen::Zombi1);
}

// The two enemies are the first two pictures, each with its clock.
std::size_t enemigo(Imagen i) { return i == Imagen::Zombi2 ? 1 : 0; }

}  // namespace

// Every icon is hidden first, so leaving a room never leaves its icon on screen. Enemies are
// skipped in that pass, so an enemy in another room keeps its visibility and clock.
void Aventura::VerObjetos(Actualizacion &u)
{
    // Every icon hides; then only the current room's icon or enemy is looked at, and the
    // enemies of other rooms stay as they are.
    for (const Figura &f : todasLasFiguras())
        if (!f.paseo)
            mostrarImagen(u, f.imagen, false);
    // Outside rooms 1 to 8 there is no room, so nothing is shown and no clock is switched.
    const Sala *sala = salaNumero(estado_.pantalla);
    if (!sala)
        return;
    for (const Figura &f : sala->figuras) {
        // A figure shows, and its clock runs, unless its absence flag holds exactly 1.
        const bool esta = !activa(estado_, f.ausente);
        // Only enemies have a clock; an icon is just shown or hidden.
        if (f.reloj)
            ponerReloj(u, *f.reloj, esta);
        mostrarImagen(u, f.imagen, esta);
    }
}

// A tick moves the enemy one step along its walk and advances the step counter that both walks
// share. It reports `figuras` only when the enemy's place or facing really changed.
Actualizacion Aventura::tic(Reloj reloj)
{
    Actualizacion u;
    const Figura &f = enemigoDe(reloj);
    // An enemy whose absence flag is set switches its own clock off and does not move.
    if (activa(estado_, f.ausente)) {
        ponerReloj(u, reloj, false);
        return u;
    }
    const std::size_t e = enemigo(f.imagen);
    const Paso paso = darPaso(*f.paseo, estado_.pasos, left_[e]);
    estado_.pasos = paso.pasos;
    // SinCambio means this step keeps the facing it had.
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
    // With no clock running the leftover is dropped, so a clock switched on later starts counting
    // from zero.
    if (!enMarcha()) {
        restoMs_ = 0;
        return u;
    }
    // This also catches NaN, which fails every comparison.
    if (!(ms > 0))
        return u;
    constexpr double UnDiaMs = 24.0 * 3600 * 1000;
    // With period P, a total of 2.5P gives 2 ticks and keeps 0.5P for the next call.
    const double total = std::min(ms + restoMs_, UnDiaMs);
    const double tics = std::floor(total / PeriodoRelojMs);
    restoMs_ = total - tics * PeriodoRelojMs;
    // Each round ticks Timer1, then Timer2, each only while still running, so a tick that stops a
    // clock ends it for later rounds too. `sumar` folds every tick into one update.
    for (long i = 0; i < long(tics); ++i)
        for (const Reloj r : {Reloj::Timer1, Reloj::Timer2})
            if (activo(r))
                u.sumar(tic(r));
    return u;
}

int Aventura::left(Imagen i) const { return left_[enemigo(i)]; }
Mirada Aventura::mirada(Imagen i) const { return mirada_[enemigo(i)]; }

const char *Aventura::sprite(Imagen i) const
{
    const Paseo &p = paseoDe(i);
    return mirada(i) == Mirada::Derecha ? p.ficheroDerecha : p.ficheroIzquierda;
}

// Icons keep their fixed place from the figure table. An enemy's x comes from its left edge in
// twips, turned into pixels of the room picture. Its picture is mirrored when it faces away from
// the way the picture is drawn.
std::vector<FiguraVista> Aventura::figuras() const
{
    std::vector<FiguraVista> r;
    for (const Figura &f : todasLasFiguras()) {
        FiguraVista v;
        v.figura = &f;
        v.visible = visible(f.imagen);
        v.x = f.x;
        v.y = f.y;
        if (f.paseo) {
            v.x = pixelDeFondo(left(f.imagen));
            v.mirada = mirada(f.imagen);
            v.espejo = v.mirada != f.miraDibujo;
            v.sprite = sprite(f.imagen);
        }
        r.push_back(std::move(v));
    }
    return r;
}

std::string Aventura::cosasDeLaSala() const
{
    const Sala *sala = salaNumero(estado_.pantalla);
    if (!sala)
        return {};
    std::vector<std::string> nombres;
    // Several zones can share a name; each name is listed once, in zone order.
    for (const Zona &z : sala->zonas)
        if (std::find(nombres.begin(), nombres.end(), z.nombre) == nombres.end())
            nombres.emplace_back(z.nombre);
    // As under the mouse: an icon or enemy counts while it shows.
    for (const Figura &f : sala->figuras)
        if (visible(f.imagen))
            nombres.emplace_back(f.nombre);
    // Two zones and a shown enemy give "En esta sala: Puerta, Pasillo, Zombi.", ending in a full
    // stop.
    std::string r = "En esta sala: ";
    for (std::size_t i = 0; i < nombres.size(); ++i)
        r += (i ? ", " : "") + nombres[i];
    return r + '.';
}

std::string Aventura::nombreEn(double x, double y) const
{
    return nombreZona(estado_.pantalla, x, y);
}

// The result is empty when the figure belongs to another room or the player is in no room.
std::string Aventura::nombreFigura(Imagen i) const
{
    const Sala *sala = salaNumero(estado_.pantalla);
    if (sala)
        for (const Figura &f : sala->figuras)
            if (f.imagen == i)
                return f.nombre;
    return {};
}

std::string Aventura::fondoActual() const
{
    const Sala *sala = salaNumero(estado_.pantalla);
    return sala ? sala->fondo : "";
}
