// Writes the page with its main menu already in it, from the rule book: the first thing a
// player sees is on screen as soon as the page is read, before the rule book has loaded.
// The page then draws the menu again from the rule book itself, with its handlers.
//   prerender < index.html > sitio/index.html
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

}  // namespace

int main()
{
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
