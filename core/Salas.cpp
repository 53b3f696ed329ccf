/*
 * Collects the eight room records into one table indexed by room number. Lookups by number for
 * orders, mouse zones and pictures go through it, giving empty results outside 1 to 8. The house's
 * icons and enemies are gathered once in Imagen order.
 */
#include "core/Salas.h"

#include <array>

namespace {

const std::array<const Sala *, NumeroDeSalas> &salas()
{
    // Built on first call, with slot numero - 1 holding room numero.
    static const std::array<const Sala *, NumeroDeSalas> todas = {
        &sala1(), &sala2(), &sala3(), &sala4(), &sala5(), &sala6(), &sala7(), &sala8(),
    };
    return todas;
}

}  // namespace

const Sala *salaNumero(int numero)
{
    return numero >= 1 && numero <= NumeroDeSalas ? salas()[std::size_t(numero - 1)] : nullptr;
}

const std::vector<Figura> &todasLasFiguras()
{
    // Figures are gathered per Imagen across all rooms, so figuraDe can index by the enum value.
    // This needs each Imagen to live in exactly one room.
    static const std::vector<Figura> figuras = [] {
        std::vector<Figura> r;
        for (const Imagen i : {Imagen::Zombi1, Imagen::Zombi2, Imagen::Pistolita, Imagen::Libro})
            for (const Sala *s : salas())
                for (const Figura &f : s->figuras)
                    if (f.imagen == i)
                        r.push_back(f);
        return r;
    }();
    return figuras;
}

const Figura &figuraDe(Imagen i) { return todasLasFiguras()[std::size_t(i)]; }

const TablaOrdenes &ordenesSala(int pantalla)
{
    // Unknown rooms get an empty table, so callers can loop over the result without a null check.
    static const TablaOrdenes ninguna;
    const Sala *s = salaNumero(pantalla);
    return s ? s->ordenes : ninguna;
}

const std::vector<Zona> &zonasDeSala(int pantalla)
{
    static const std::vector<Zona> ninguna;
    const Sala *s = salaNumero(pantalla);
    return s ? s->zonas : ninguna;
}

std::string nombreZona(int pantalla, double x, double y)
{
    const char *nombre = "";
    // Every zone is tested, and a later match overwrites an earlier one. A point in two
    // overlapping zones gets the later zone's name, and a point outside every zone gets an empty
    // name.
    for (const Zona &z : zonasDeSala(pantalla))
        if (z.x1 <= x && x <= z.x2 && z.y1 <= y && y <= z.y2)
            nombre = z.nombre;
    return nombre;
}
