#pragma once
// What the rule book asks of the world, for the terminal program: random draws (from the
// clock as the window does, or from a fixed seed for transcripts that repeat) and the
// saved game in a folder.
#include "core/Aventura.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>

class EntornoTexto : public Entorno {
public:
    EntornoTexto(std::filesystem::path carpeta, std::optional<std::uint32_t> semilla);

    std::uint32_t sorteo() override;
    std::optional<std::string> leerGuardada() override;
    ResultadoGuardado escribirGuardada(std::string_view bytes) override;

private:
    std::filesystem::path carpeta_;
    std::optional<std::mt19937> fijo_;
};
