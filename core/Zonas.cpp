/*
 * Maps a point on a room picture to the name of the thing drawn there. zonasDeSala picks the
 * room's rectangle list from an eight-entry array by room number, and nombreZona tests every
 * rectangle in that list against the point.
 */
#include "core/Zonas.h"

#include <array>
#include <vector>

namespace {

// One list a room, in the order they are tested: name, X1, X2, Y1, Y2 (twips).
const std::array<std::vector<Zona>, 8> zonas = {{
    {  // room 1
        {"Puerta", 285, 1230, 2430, 5760},
        {"Pasillo", 9000, 9675, 210, 6930},
        {"Cuadro Izquierdo", 2310, 3840, 1500, 3135},
        {"Cuadro Derecho", 6270, 8145, 1995, 2985},
    },
    {  // room 2
        {"Puerta Izquierda", 1275, 3165, 2520, 5595},
        {"Puerta Derecha", 6045, 8010, 135, 2295},
        {"Principal", 225, 765, 965, 6885},
        {"Pasillo", 8835, 9690, 135, 7005},
    },
    {  // room 3
        {"Sofá", 7755, 9330, 4605, 6690},
        {"Armario", 5940, 6930, 2280, 3285},
        {"Armario", 4575, 5610, 2265, 3270},
        {"Frigorífico", 2190, 3570, 3555, 5895},
        {"Puerta", 360, 1305, 3000, 5595},
    },
    {  // room 4
        {"Cuadro Izquierdo", 1125, 2970, 975, 2400},
        {"Cuadro Derecho", 4035, 5875, 975, 2415},
        {"Televisión", 3450, 4575, 3300, 4140},
        {"Sofá", 7095, 8895, 3945, 6405},
        {"Sangre", 2055, 2820, 5790, 6600},
        {"Sangre", 3885, 4560, 6000, 6525},
        {"Pasillo", 195, 585, 120, 6915},
        {"Abajo", 1065, 9585, 6735, 6930},
    },
    {  // room 5
        {"Cuadro", 2505, 3600, 390, 1095},
        {"Caja Fuerte", 2880, 3900, 2625, 3675},
        {"Sangre", 3145, 5970, 5865, 6630},
        {"Comedor", 8595, 9690, 195, 7005},
    },
    {  // room 6
        {"Planta", 1155, 3585, 3315, 5325},
        {"Puerta Izquierda", 4665, 6135, 2460, 5130},
        {"Puerta Derecha", 7965, 8700, 3150, 6270},
        {"Pasillo", 210, 810, 150, 6930},
    },
    {  // room 7
        {"Cartel Grande", 2415, 6180, 780, 1545},
        {"Cartel Pequeño", 4740, 6780, 2835, 3570},
        {"Cama", 4785, 7455, 4905, 5745},
        {"Estantería", 7770, 8835, 3825, 4665},
        {"Armario", 2040, 3690, 2730, 5745},
        {"Alfombra", 4875, 8385, 6315, 6780},
        {"Puerta", 345, 1230, 3345, 5670},
    },
    {  // room 8
        {"Puerta", 330, 1275, 2400, 5565},
        {"lavabo", 2280, 3435, 2535, 5355},
        {"Botiquín", 5325, 6555, 1320, 2505},
        {"Bañera", 4695, 6510, 3345, 5550},
        {"Vater", 8115, 8925, 1350, 6300},
        {"Alfombra", 1740, 7305, 5925, 6675},
    },
}};

}  // namespace

const std::vector<Zona> &zonasDeSala(int pantalla)
{
    // A static empty list, so the reference returned for any other room stays valid.
    static const std::vector<Zona> ninguna;
    // Room 1 reads zonas[0] and room 8 reads zonas[7]; 0, 9 or a negative number get the empty
    // list.
    return pantalla >= 1 && pantalla <= 8 ? zonas[pantalla - 1] : ninguna;
}

std::string nombreZona(int pantalla, double x, double y)
{
    // Starts empty, so a point outside every rectangle gives an empty string: (5000, 5000) in room
    // 1 hits none.
    const char *nombre = "";
    // The loop never stops early, so where rectangles overlap the last one listed gives the name.
    // The tests are inclusive against integer bounds: in room 1, x of 1230 with y of 3000 is still
    // "Puerta", but x of 1230.5 is not.
    for (const Zona &z : zonasDeSala(pantalla))
        if (z.x1 <= x && x <= z.x2 && z.y1 <= y && y <= z.y2)
            nombre = z.nombre;
    return nombre;
}
