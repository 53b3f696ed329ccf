#pragma once
// The clock that seeds the random replies, the same for every program that has one.
#include <cstdint>

// Seconds since local midnight, to the millisecond.
float segundosDesdeMedianoche();

// The game's draw: a generator seeded afresh from the seconds since midnight, for every
// reply. Two draws within the same millisecond are the same draw.
std::uint32_t sorteoDeSegundos(float segundos);
