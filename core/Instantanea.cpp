// The running game as text, and back: what a front end keeps so that a game closed by
// accident (a tab dropped, a browser restarted) goes on exactly where it was. It is not the
// player's saved game, which holds the ten values alone.
#include "core/Aventura.h"
#include "core/Partida.h"

#include <charconv>
#include <sstream>

namespace {

// This must be the exact first line; `restaurar` rejects any other.
constexpr std::string_view Cabecera = "nublerio-instantanea 1";
// Far more than any real one, which is under a kilobyte.
constexpr std::size_t TamMaximoInstantanea = 64 * 1024;
// The most reply-list lines the "lista" count may claim.
constexpr std::size_t LineasMaximas = 1000;

// Writes one '0' or '1' per flag, in array order: {true, false, true} gives "101".
std::string bits(const auto &banderas)
{
    std::string r;
    for (const bool b : banderas)
        r += b ? '1' : '0';
    return r;
}

// The length must match exactly and only '0' and '1' are allowed. On failure `banderas` may be
// half written, which is harmless because `restaurar` reads into copies.
bool leerBits(std::string_view s, auto &banderas)
{
    if (s.size() != banderas.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '0' && s[i] != '1')
            return false;
        banderas[i] = s[i] == '1';
    }
    return true;
}

// The whole text must be the number: "12x", "" and "+3" fail, as do values beyond int or outside
// [minimo, maximo].
bool entero(std::string_view s, int &n, int minimo, int maximo)
{
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    return error == std::errc() && fin == s.data() + s.size() && n >= minimo && n <= maximo;
}

// "clave valor" as one line; the value is the rest of the line.
bool campo(std::string_view linea, std::string_view clave, std::string_view &valor)
{
    // With key "bien", the line "bien 3" gives "3"; "bien" alone and "bienes 3" fail.
    if (linea.size() <= clave.size() || !linea.starts_with(clave) || linea[clave.size()] != ' ')
        return false;
    valor = linea.substr(clave.size() + 1);
    return true;
}

// Splits on single spaces and keeps empty pieces: "a  b" gives "a", "", "b". A trailing space adds
// no empty last piece.
std::vector<std::string_view> partes(std::string_view s)
{
    std::vector<std::string_view> r;
    while (!s.empty()) {
        const std::size_t e = s.find(' ');
        r.push_back(s.substr(0, e));
        if (e == std::string_view::npos)
            break;
        s.remove_prefix(e + 1);
    }
    return r;
}

}  // namespace

// Ten fixed lines in fixed order, then the reply list's lines, each ending in a newline, as
// `restaurar` requires.
std::string Aventura::instantanea() const
{
    std::string r(Cabecera);
    r += "\nvalores";
    for (const std::int16_t v : valoresDe(estado_))
        r += ' ' + std::to_string(v);
    r += "\nventana " + std::string(fichaVentana(ventana_).nombre);
    r += "\ncargadas " + bits(cargadas_);
    // "pagina 3 10" means page 3, "next" shown, "previous" hidden.
    r += "\npagina " + std::to_string(pagina_) + ' ' + (siguiente_ ? '1' : '0') + (anterior_ ? '1' : '0');
    r += "\nbien " + std::to_string(bien_);
    r += "\nfiguras " + bits(visibles_);
    r += "\nrelojes " + bits(activos_);
    r += "\nenemigos";
    for (std::size_t e = 0; e < left_.size(); ++e)
        r += ' ' + std::to_string(left_[e]) + (mirada_[e] == Mirada::Derecha ? 'D' : 'I');
    r += "\nlista " + std::to_string(lista_.size());
    for (const std::string &l : lista_)
        r += '\n' + l;
    return r + '\n';
}

std::optional<Actualizacion> Aventura::restaurar(std::string_view texto)
{
    if (texto.size() > TamMaximoInstantanea)
        return std::nullopt;
    std::vector<std::string_view> lineas;
    while (!texto.empty()) {
        // Text whose last line has no newline is rejected.
        const std::size_t e = texto.find('\n');
        if (e == std::string_view::npos)
            return std::nullopt;  // every line ends: a cut-off copy is no copy
        lineas.push_back(texto.substr(0, e));
        texto.remove_prefix(e + 1);
    }
    // Ten fixed lines come before the reply list.
    if (lineas.size() < 10 || lineas[0] != Cabecera)
        return std::nullopt;

    // Everything is read into a copy first; the game changes only when all of it is sound.
    EstadoJuego estado;
    IdVentana ventana{};
    std::array<bool, std::size(TodasLasVentanas)> cargadas{};
    int pagina = 0, bien = 0;
    std::array<bool, 2> pagBotones{};
    std::array<bool, 4> visibles{};
    std::array<bool, 2> activos{};
    std::array<int, 2> left{};
    std::array<Mirada, 2> mirada{};
    std::vector<std::string> lista;
    std::string_view v;

    if (!campo(lineas[1], "valores", v))
        return std::nullopt;
    // There must be exactly as many values as ValoresPartida holds, and the first must name an
    // existing room.
    if (partes(v).size() != std::tuple_size_v<ValoresPartida>)
        return std::nullopt;
    const std::optional<ValoresPartida> leidos = leerPartida(v);
    if (!leidos || !salaNumero((*leidos)[0]))
        return std::nullopt;
    ponerValores(estado, *leidos);

    if (!campo(lineas[2], "ventana", v))
        return std::nullopt;
    const std::optional<IdVentana> id = ventanaPorNombre(v);
    if (!id)
        return std::nullopt;
    ventana = *id;
    // Both the window on screen and the house window must be marked loaded.
    if (!campo(lineas[3], "cargadas", v) || !leerBits(v, cargadas) || !cargadas[std::size_t(ventana)] ||
        !cargadas[std::size_t(IdVentana::Form1)])
        return std::nullopt;
    if (!campo(lineas[4], "pagina", v))
        return std::nullopt;
    const auto p = partes(v);
    if (p.size() != 2 || !entero(p[0], pagina, 1, PaginasDiario) || !leerBits(p[1], pagBotones))
        return std::nullopt;
    if (!campo(lineas[5], "bien", v) || !entero(v, bien, 0, CajaAbierta))
        return std::nullopt;
    if (!campo(lineas[6], "figuras", v) || !leerBits(v, visibles))
        return std::nullopt;
    if (!campo(lineas[7], "relojes", v) || !leerBits(v, activos))
        return std::nullopt;
    if (!campo(lineas[8], "enemigos", v))
        return std::nullopt;
    const auto e = partes(v);
    if (e.size() != 2)
        return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i) {
        if (e[i].size() < 2 || (e[i].back() != 'I' && e[i].back() != 'D') ||
            !entero(e[i].substr(0, e[i].size() - 1), left[i], -1000000, 1000000))
            return std::nullopt;
        mirada[i] = e[i].back() == 'D' ? Mirada::Derecha : Mirada::Izquierda;
    }
    int cuantas = 0;
    // The count must equal the lines that remain exactly: "lista 2" needs 12 lines in all.
    if (!campo(lineas[9], "lista", v) || !entero(v, cuantas, 0, int(LineasMaximas)) ||
        lineas.size() != 10 + std::size_t(cuantas))
        return std::nullopt;
    for (std::size_t i = 10; i < lineas.size(); ++i)
        lista.emplace_back(lineas[i]);

    // All checks have passed, so the game changes here and nowhere earlier.
    estado_ = estado;
    ventana_ = ventana;
    cargadas_ = cargadas;
    pagina_ = pagina;
    siguiente_ = pagBotones[0];
    anterior_ = pagBotones[1];
    bien_ = bien;
    visibles_ = visibles;
    activos_ = activos;
    left_ = left;
    mirada_ = mirada;
    lista_ = std::move(lista);
    // Leftover clock time is dropped, so the clocks count from the restore.
    restoMs_ = 0;

    // Everything to draw, as if the window had just opened over its room.
    Actualizacion u;
    u.limpiar = true;
    u.lineas = lista_;
    // The room exists, because the first value was checked with `salaNumero` before anything
    // changed.
    u.fondo = salaNumero(estado_.pantalla)->fondo;
    u.figuras = true;
    u.ventana = ventana_;
    // Only the house window announces what is in its room.
    u.anunciarSala = ventana_ == IdVentana::Form1;
    u.vista = vista();
    return anunciada(std::move(u));
}
