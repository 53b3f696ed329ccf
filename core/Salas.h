#pragma once
// The rooms of the house, each one record: its number, its picture, the names under the
// mouse, its orders and the icon or enemy that lives in it. Each room is written whole in
// its own file under core/salas/; a new room is that file and one line in Salas.cpp.
#include "core/Ordenes.h"
#include "core/Paseo.h"
#include "core/Zonas.h"

#include <optional>
#include <vector>

// The room picture is 651 x 474 pixels. The game window's layout is in twips, 15 to a
// pixel, and the picture sits 120 twips up and left of the window's corner.
constexpr int AnchoFondo = 651;
constexpr int AltoFondo = 474;
constexpr int TwipsPorPixel = 15;
constexpr int EsquinaFondoTwips = -120;
// A point of the window, in twips, as a pixel of the room picture.
constexpr double pixelDeFondo(int twipsVentana) { return double(twipsVentana - EsquinaFondoTwips) / TwipsPorPixel; }

// An icon or enemy, drawn over the picture of its room.
struct Figura {
    Imagen imagen;
    const char *id;          // its control in the game window: Zombi1, Pistolita...
    const char *nombre;      // what the mouse finds over it in its room: "Zombi", "Pistola"
    const char *dibujo;      // its picture, named without extension: "zombi", "pistola"
    Mirada miraDibujo;       // the way that picture faces; SinCambio for an icon
    double x, y;             // top-left corner, pixels of the room picture
    int ancho, alto;         // pixels
    Bandera ausente;         // gone from the room while this flag is 1: killed, taken
    const Paseo *paseo;      // an enemy's walk, from x; nullptr for an icon
    std::optional<Reloj> reloj;  // the enemy's clock, which runs while it shows
};

struct Sala {
    int numero;
    // Its picture, one spelling for every front end; the loaders match it in any case.
    const char *fondo;
    std::vector<Zona> zonas;      // tested in order; a later one wins
    TablaOrdenes ordenes;         // tried top to bottom, before the general orders
    std::vector<Figura> figuras;  // what lives in it
};

inline constexpr int NumeroDeSalas = 8;
// Room `numero`, or nullptr outside 1 to 8.
const Sala *salaNumero(int numero);
// Every icon and enemy of the house, in the order of Imagen.
const std::vector<Figura> &todasLasFiguras();
const Figura &figuraDe(Imagen i);

// One record a room, each in its own file.
const Sala &sala1();
const Sala &sala2();
const Sala &sala3();
const Sala &sala4();
const Sala &sala5();
const Sala &sala6();
const Sala &sala7();
const Sala &sala8();
