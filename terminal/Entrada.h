#pragma once
// A line of input as the terminal game reads it: from any bytes to an order the rule book
// can take. Standard C++ only, so it is tested without a terminal.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Longer orders are cut here. A real one is a few words; a line of megabytes (a file piped
// in by mistake) is read to its end but only this much of it is kept.
inline constexpr std::size_t MaxOrden = 4096;

struct LineaLeida {
    std::string bytes;       // without the line feed
    bool recortada = false;  // the line went on past MaxOrden bytes
};

// The next line of `f`, however long, keeping at most MaxOrden bytes; nullopt at the end
// of the input (or on a read error) with nothing read. A last line without a line feed
// still counts.
std::optional<LineaLeida> leerLinea(std::FILE *f);

// The order typed: CR of a CR LF end dropped, Latin-1 read as such when the bytes are not
// UTF-8, control characters (NUL, escape codes) turned into blanks, and at most MaxOrden
// bytes, cut between two characters.
std::string ordenDeLinea(std::string_view bytes, bool recortada);
