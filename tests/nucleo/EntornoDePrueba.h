#pragma once
// The world every test of the rule book plays in: draws that the test fixes (one number, or
// the sequence of a seed, as nublerio-texto --semilla draws them), the saved game in memory,
// a save that works or fails as the test says, and room pictures that exist or not.
#include "core/Aventura.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

class EntornoDePrueba : public Entorno {
public:
    EntornoDePrueba() = default;
    explicit EntornoDePrueba(std::uint32_t semilla) : generador_(semilla) {}

    std::uint32_t sorteo() override { return generador_ ? (*generador_)() : numero; }
    std::optional<std::string> leerGuardada() override { return partida; }
    ResultadoGuardado escribirGuardada(std::string_view bytes) override
    {
        escritos.emplace_back(bytes);
        if (resultado.bien)
            partida = std::string(bytes);
        return resultado;
    }
    bool hayFondo(std::string_view fichero) override
    {
        pedidos.emplace_back(fichero);
        return fondos;
    }

    std::uint32_t numero = 0;  // every draw, when there is no seed
    std::optional<std::string> partida;
    ResultadoGuardado resultado{true, true, "partida.pit", "/home/jugador/juego"};
    bool fondos = true;
    std::vector<std::string> escritos;  // every save asked for
    std::vector<std::string> pedidos;   // every room picture asked about

private:
    std::optional<std::mt19937> generador_;
};
