#pragma once
// The names of the things in each room picture, shown under the mouse.
#include <QString>

// The name at (x, y), in twips from the picture's top-left corner; empty outside every
// rectangle and for a room outside 1 to 8. Bounds are inclusive; a later rectangle wins.
QString nombreZona(int pantalla, double x, double y);
