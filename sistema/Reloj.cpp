#include "sistema/Reloj.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <random>

float segundosDesdeMedianoche()
{
    const auto ahora = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    // Whole milliseconds divided once, as the window's clock has always given them: the same
    // instant gives the same bits, so the same seed.
    const long desdeMedianoche = (local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec) * 1000L + long(ms);
    return float(desdeMedianoche) / 1000.0f;
}

std::uint32_t sorteoDeSegundos(float segundos)
{
    return std::mt19937(std::bit_cast<std::uint32_t>(segundos))();
}
