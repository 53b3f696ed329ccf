// The scene: icons, enemies and their clocks, and the names of what is in a room.
#include "core/Aventura.h"
#include "core/Zonas.h"

#include <algorithm>
#include <cmath>

namespace {

const Paseo &paseoDe(Imagen enemigo)
{
    return enemigo == Imagen::Zombi2 ? paseoFantasma : paseoZombi;
}

std::size_t indice(Imagen i) { return std::size_t(i); }
std::size_t indice(Reloj r) { return std::size_t(r); }
// The two enemies are the first two pictures, each with its clock.
std::size_t enemigo(Imagen i) { return i == Imagen::Zombi2 ? 1 : 0; }

}  // namespace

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
