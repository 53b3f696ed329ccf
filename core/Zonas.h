#pragma once
// The names of the things in each room picture, shown under the mouse.
#include <string>
#include <vector>

struct Zona {
    const char *nombre;  // UTF-8
    int x1, x2, y1, y2;  // twips from the picture's corner, both bounds inside
};

// The rectangles of a room in the order they are tested; empty outside rooms 1 to 8.
const std::vector<Zona> &zonasDeSala(int pantalla);

// The name at (x, y), in twips from the picture's top-left corner; empty outside every
// rectangle and for a room outside 1 to 8. Bounds are inclusive; a later rectangle wins.
std::string nombreZona(int pantalla, double x, double y);
