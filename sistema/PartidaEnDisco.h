#pragma once
// The saved game "partida.pit" in a folder of the disk: found whatever the letter case of its
// name, read no further than a save can reach, and replaced so that a failure never leaves
// half a save. The window and the terminal game both keep their saves here. What the bytes
// mean is the rule book's (core/Partida.h).
#include "core/Aventura.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The saved game in `carpeta` whatever the letter case of its name: the exact name when it
// is there, else the first other spelling by name; empty when there is none.
std::filesystem::path buscarFicheroPartida(const std::filesystem::path &carpeta);

// The first TamMaximoPartida + 1 bytes of the saved game of `carpeta` (one over is enough to
// refuse it); nullopt when there is none or it cannot be read.
std::optional<std::string> leerFicheroPartida(const std::filesystem::path &carpeta);

enum class Guardado {
    Sustituida,  // written beside the old save and renamed over it (or written anew)
    EnSuSitio,   // the folder takes no new file, so the save itself was rewritten
    NoGuardada,  // not saved; the previous save, or its absence, is as it was
    Estropeada,  // not saved, and the previous save is no longer as it was
};

struct GuardadoEnDisco {
    Guardado como = Guardado::NoGuardada;
    std::string fichero;  // the file's name as spelled in the folder, written or tried
    std::string carpeta;  // the folder, absolute: the place as the player knows it

    bool bien() const { return como == Guardado::Sustituida || como == Guardado::EnSuSitio; }
    ResultadoGuardado paraElReglamento() const;
};

// Replaces the saved game of `carpeta` (the one buscarFicheroPartida finds, or a new
// "partida.pit") with `bytes`, and reads it back. A temporary file beside it, flushed to the
// disk, is renamed over the old one; only where the folder takes no new file but the save
// itself may be written is it rewritten in place. A save the player made read-only is
// refused, and one that is a link keeps its link: the file it points to is replaced.
GuardadoEnDisco guardarFicheroPartida(const std::filesystem::path &carpeta, std::string_view bytes);
