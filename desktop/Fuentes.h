#pragma once
// The faces the windows were laid out with, mapped once to metric-compatible ones.
#include <QFont>

void instalarFuentes();
QFont fuenteSansSerif(double puntos, bool negrita = false, bool subrayada = false);  // "MS Sans Serif"
QFont fuenteArial(double puntos, bool negrita = false, bool subrayada = false);
