// Writes the page with its main menu already in it, from the rule book: the first thing a
// player sees is on screen as soon as the page is read, before the rule book has loaded.
// The page then draws the menu again from the rule book itself, with its handlers.
//   prerender < index.html > sitio/index.html
// With --manifiesto COLOR it writes instead the web app manifest, named from the rule book,
// in the page's own colour (what a phone shows while the game opens, and around it).
//   prerender --manifiesto '#1b1714' > sitio/manifiesto.webmanifest
#include "core/Aventura.h"
#include "core/Rotulos.h"

#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string html(const std::string &texto)
{
    std::string r;
    for (const char c : texto) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

std::string boton(const std::string &texto, const std::string &nombre, bool primero = false)
{
    return "<button type=\"button\" data-control=\"" + html(nombre) + "\"" + (primero ? " autofocus" : "") +
           ">" + html(texto) + "</button>";
}

bool poner(std::string &pagina, const std::string &hueco, const std::string &relleno)
{
    const std::size_t en = pagina.find(hueco);
    if (en == std::string::npos)
        return false;
    pagina.replace(en, hueco.size(), relleno);
    return true;
}

// A game that only starts: no draw, no saved game.
class SinMundo : public Entorno {
public:
    std::uint32_t sorteo() override { return 0; }
    std::optional<std::string> leerGuardada() override { return std::nullopt; }
    ResultadoGuardado escribirGuardada(std::string_view) override { return {}; }
};

std::string json(const std::string &texto)
{
    std::string r = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r + "\"";
}

// The game's name as the window's title says it, and its first word where a phone has
// room for a short one under the icon.
int manifiesto(const std::string &color)
{
    const std::string nombre = fichaVentana(IdVentana::Form1).titulo;
    const std::string corto = nombre.substr(0, nombre.find(' '));
    const auto icono = [](const char *fichero, int lado, const char *uso) {
        const std::string l = std::to_string(lado);
        return "    {\"src\": \"iconos/" + std::string(fichero) + "\", \"sizes\": \"" + l + "x" + l +
               "\", \"type\": \"image/png\", \"purpose\": \"" + uso + "\"}";
    };
    std::cout << "{\n"
              << "  \"name\": " << json(nombre) << ",\n"
              << "  \"short_name\": " << json(corto) << ",\n"
              << "  \"lang\": \"es\",\n"
              << "  \"dir\": \"ltr\",\n"
              << "  \"start_url\": \"./\",\n"
              << "  \"scope\": \"./\",\n"
              << "  \"display\": \"standalone\",\n"
              << "  \"theme_color\": " << json(color) << ",\n"
              << "  \"background_color\": " << json(color) << ",\n"
              << "  \"icons\": [\n"
              << icono("icono-192.png", 192, "any") << ",\n"
              << icono("icono-512.png", 512, "any") << ",\n"
              << icono("icono-mascara.png", 512, "maskable") << "\n"
              << "  ]\n}\n";
    return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--manifiesto")
        return manifiesto(argv[2]);
    std::string pagina(std::istreambuf_iterator<char>(std::cin), {});
    // The menu exactly as the rule book shows it when the program starts.
    SinMundo mundo;
    Aventura juego(mundo);
    juego.iniciar();
    const Vista menu = juego.vista();
    std::string botones;
    for (const BotonVista &c : menu.botones)
        if (c.visible)
            botones += boton(c.texto, c.id, botones.empty());
    for (const Control &c : botonesDeLaPagina())
        botones += boton(c.texto, c.nombre);
    const std::string titulo = html(fichaVentana(IdVentana::Form1).titulo);
    const bool bien =
        poner(pagina, "<title>Nublerio</title>", "<title>" + titulo + "</title>") &&
        poner(pagina, "<section id=\"Menu\" class=\"vista\" hidden", "<section id=\"Menu\" class=\"vista\"") &&
        poner(pagina, "<h1 id=\"menuTitulo\"></h1>", "<h1 id=\"menuTitulo\">" + html(menu.titulo) + "</h1>") &&
        poner(pagina, "<div class=\"botones\" id=\"menuBotones\"></div>",
              "<div class=\"botones\" id=\"menuBotones\">" + botones + "</div>");
    if (!bien) {
        std::cerr << "prerender: la página no tiene los huecos del menú\n";
        return 1;
    }
    std::cout << pagina;
    return std::cout ? 0 : 1;
}
