/*
 * Turns each line typed into a call on the Aventura and each Actualizacion back into printable
 * text. linea cleans the bytes with ordenDeLinea, then routes them by the window on screen. In the
 * house, a line not starting with "/" goes to juego_.orden and a slash line must name a visible
 * house button. In any other window, a button is chosen by its number or its caption. mostrar
 * copies the update's Vista into vista_ before printing, so the helpers and the next line's
 * routing see the window the last update left. Each line read, and empezar and salir, call hablar,
 * so speech is cut every time.
 */
#include "terminal/Terminal.h"

#include "core/Texto.h"
#include "terminal/Entrada.h"


namespace {

// SGR parameters that pintar puts between "\033[" and "m": Negrita wraps a text as
// "\033[1m…\033[0m".
constexpr const char *Negrita = "1";
constexpr const char *Verde = "32";
constexpr const char *Amarillo = "33";
constexpr const char *Tenue = "2";

// Only blanks are trimmed, since ordenDeLinea has already turned tabs and other controls into
// blanks.
std::string_view recortarBlancos(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// At most three digits, so "0012" is refused and n stays at or below 999; "0" parses to 0, which
// boton then rejects.
std::optional<std::size_t> numero(std::string_view s)
{
    if (s.empty() || s.size() > 3)
        return std::nullopt;
    std::size_t n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + std::size_t(c - '0');
    }
    return n;
}

// "/menu" for the button "Menu": its caption in lower case.
std::string comoOrdenDeBarra(const char *caption)
{
    std::string r = "/";
    for (const char *c = caption; *c; ++c)
        r += *c >= 'A' && *c <= 'Z' ? char(*c - 'A' + 'a') : *c;
    return r;
}

// The house's buttons as the orders that press them: "/menu, /ayuda, /objetos".
std::string ordenesDeBarra(const Vista &vista)
{
    std::string r;
    for (const BotonVista &b : vista.botones)
        if (b.visible)
            r += (r.empty() ? "" : ", ") + comoOrdenDeBarra(b.texto.c_str());
    return r;
}

}  // namespace

Terminal::Terminal(Entorno &entorno, bool colores, Voz *voz) : juego_(entorno), colores_(colores), voz_(voz) {}

std::string Terminal::pintar(const char *codigo, std::string_view texto) const
{
    if (!colores_)
        return std::string(texto);
    // The reset code after the text keeps the colour from running into what is printed next.
    return "\033[" + std::string(codigo) + "m" + std::string(texto) + "\033[0m";
}

std::string Terminal::empezar()
{
    std::string out;
    const Actualizacion u = juego_.iniciar();
    mostrar(u, out);
    hablar(u.anuncio);
    return out;
}

// What was being said is old news once the player writes again, even when the new line
// has nothing to say.
void Terminal::hablar(const std::string &anuncio)
{
    if (!voz_)
        return;
    voz_->callar();
    if (!anuncio.empty())
        voz_->decir(anuncio);
}

void Terminal::pista(std::string_view texto, std::string &out) const
{
    out += pintar(Tenue, texto);
    out += '\n';
}

std::optional<BotonVista> Terminal::boton(std::string_view texto) const
{
    // Only visible buttons are numbered, as mostrarBotones lists them, so "2" presses the second
    // one shown.
    std::vector<BotonVista> botones;
    for (const BotonVista &b : vista_.botones)
        if (b.visible)
            botones.push_back(b);
    if (const auto n = numero(texto))
        return *n >= 1 && *n <= botones.size() ? std::optional(botones[*n - 1]) : std::nullopt;
    // By caption, as the matcher reads orders: any case, accents optional.
    const std::string dicho = normalizarOrden(texto);
    // Returning before the loop keeps a line that normalises to nothing from matching any button.
    if (dicho.empty())
        return std::nullopt;
    for (const BotonVista &b : botones)
        if (normalizarOrden(b.texto) == dicho)
            return b;
    return std::nullopt;
}

Salida Terminal::linea(std::string_view bytes, bool recortada, bool eco)
{
    // The whole cleaned line is echoed and given to the interpreter; only the trimmed copy decides
    // the route, so "  /menu" is still a slash order.
    const std::string orden = ordenDeLinea(bytes, recortada);
    Salida s;
    if (eco)
        s.texto += "> " + orden + "\n";
    if (recortada)
        pista("(Línea demasiado larga: solo cuentan sus primeros " + std::to_string(MaxOrden) + " bytes.)",
              s.texto);
    // The window as the previous update left it; mostrar below may replace vista_.
    const IdVentana v = vista_.id;
    const std::string_view dicho = recortarBlancos(orden);
    Actualizacion u;
    if (v == IdVentana::Form1 && !dicho.starts_with('/')) {
        u = juego_.orden(orden);
    } else if (v == IdVentana::Form1) {
        // The house's buttons; nothing that starts with "/" is an order for the game.
        std::optional<BotonVista> c;
        // There is no break, so when two visible captions normalise alike, the last one is
        // pressed.
        for (const BotonVista &b : vista_.botones)
            if (b.visible && normalizarOrden(dicho.substr(1)) == normalizarOrden(b.texto))
                c = b;
        if (!c) {
            pista("(No existe esa orden con barra. Hay estas: " + ordenesDeBarra(vista_) + ".)", s.texto);
            // Called with nothing to say only to cut the speech of the previous line.
            hablar({});
            return s;
        }
        u = juego_.pulsar(v, c->id);
    } else if (const auto c = boton(dicho)) {
        u = juego_.pulsar(v, c->id);
    } else {
        pista("(Escribe el número o el nombre de uno de estos botones.)", s.texto);
        mostrarBotones(s.texto);
        hablar({});
        return s;
    }
    mostrar(u, s.texto);
    hablar(u.anuncio);
    s.fin = u.fin;
    return s;
}

Salida Terminal::salir()
{
    const Actualizacion u = juego_.escape();
    Salida s;
    mostrar(u, s.texto);
    hablar(u.anuncio);
    s.fin = u.fin;
    return s;
}

void Terminal::pasarTiempo(double segundos)
{
    // Seconds to milliseconds: 0.25 s advances the game by 250.
    juego_.avanzar(segundos * 1000);
}

void Terminal::mostrar(const Actualizacion &u, std::string &out)
{
    // Stored first, so mostrarVentana, mostrarPagina and mostrarBotones render the new window, not
    // the old one.
    if (u.vista)
        vista_ = *u.vista;
    const auto lineas = [&] {
        for (const std::string &l : u.lineas)
            out += l + '\n';
    };
    // The reply list belongs to the house: its lines come before a window that replaces
    // the house, and after the house when it comes back.
    if (u.ventana && *u.ventana != IdVentana::Form1) {
        lineas();
        mostrarVentana(out);
    } else if (u.ventana) {
        mostrarVentana(out);
        lineas();
    } else {
        lineas();
    }
    // A page turned inside the open book reprints the page and its buttons even when no new window
    // came.
    if (u.pagina && vista_.id == IdVentana::LibroAbierto) {
        mostrarPagina(out);
        mostrarBotones(out);
    }
    // On entering a room, what is in it: the house's description.
    if (u.anunciarSala && vista_.clase == ClaseVentana::Casa && !vista_.descripcion.empty())
        out += pintar(Verde, vista_.descripcion) + '\n';
    // Messages come last, in yellow, after the room's description.
    for (const Mensaje &m : u.mensajes)
        out += pintar(Amarillo, m.texto) + '\n';
}

void Terminal::mostrarVentana(std::string &out) const
{
    out += pintar(Negrita, vista_.titulo) + '\n';
    // The house's description is what is in the room, said on the way in.
    if (vista_.clase != ClaseVentana::Casa && !vista_.descripcion.empty())
        out += "[" + vista_.descripcion + "]\n";
    if (vista_.id == IdVentana::LibroAbierto) {
        mostrarPagina(out);
    } else {
        for (const std::string &t : vista_.textos)
            out += t + '\n';
    }
    mostrarBotones(out);
}

void Terminal::mostrarPagina(std::string &out) const
{
    // The first text is the page's heading, in bold.
    for (std::size_t i = 0; i < vista_.textos.size(); ++i)
        out += (i == 0 ? pintar(Negrita, vista_.textos[i]) : vista_.textos[i]) + '\n';
}

void Terminal::mostrarBotones(std::string &out) const
{
    // In the house a bare line is an order for the interpreter, so the buttons are offered as
    // slash orders rather than numbers.
    if (vista_.clase == ClaseVentana::Casa) {
        pista("(Botones: " + ordenesDeBarra(vista_) + ".)", out);
        return;
    }
    std::size_t n = 0;
    for (const BotonVista &b : vista_.botones)
        if (b.visible)
            out += "  " + pintar(Negrita, std::to_string(++n) + ".") + " " + b.texto + '\n';
}
