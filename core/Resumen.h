#pragma once
// The whole game in one line, for transcripts and tests: the window, the ten saved values,
// the diary's page, the safe's progress, the icons and clocks, and the reply list. What a
// front end draws comes from the update and the view, never from this.
#include "core/Aventura.h"

#include <string>

std::string describirEstado(const Aventura &juego);
