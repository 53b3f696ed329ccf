#include "terminal/Terminal.h"

#include "core/Partida.h"
#include "core/Texto.h"
#include "terminal/Entrada.h"


namespace {

constexpr const char *Negrita = "1";
constexpr const char *Verde = "32";
constexpr const char *Amarillo = "33";
constexpr const char *Tenue = "2";

std::string_view recortarBlancos(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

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

}  // namespace

Terminal::Terminal(Entorno &entorno, bool colores) : juego_(entorno), colores_(colores) {}

std::string Terminal::pintar(const char *codigo, std::string_view texto) const
{
    if (!colores_)
        return std::string(texto);
    return "\033[" + std::string(codigo) + "m" + std::string(texto) + "\033[0m";
}

std::string Terminal::empezar()
{
    std::string out;
    mostrar(juego_.iniciar(), out);
    return out;
}

void Terminal::pista(std::string_view texto, std::string &out) const
{
    out += pintar(Tenue, texto);
    out += '\n';
}

std::optional<Control> Terminal::boton(IdVentana v, std::string_view texto) const
{
    const std::vector<Control> botones = juego_.botones(v);
    if (const auto n = numero(texto))
        return *n >= 1 && *n <= botones.size() ? std::optional(botones[*n - 1]) : std::nullopt;
    // By caption, as the matcher reads orders: any case, accents optional.
    const std::string dicho = normalizarOrden(texto);
    if (dicho.empty())
        return std::nullopt;
    for (const Control &c : botones)
        if (normalizarOrden(c.texto) == dicho)
            return c;
    return std::nullopt;
}

Salida Terminal::linea(std::string_view bytes, bool recortada, bool eco)
{
    const std::string orden = ordenDeLinea(bytes, recortada);
    Salida s;
    if (eco)
        s.texto += "> " + orden + "\n";
    if (recortada)
        pista("(Línea demasiado larga: solo cuentan sus primeros " + std::to_string(MaxOrden) + " bytes.)",
              s.texto);
    const IdVentana v = juego_.ventana();
    const std::string_view dicho = recortarBlancos(orden);
    Actualizacion u;
    if (v == IdVentana::Form1 && !dicho.starts_with('/')) {
        u = juego_.orden(orden);
    } else if (v == IdVentana::Form1) {
        // The house's buttons; nothing that starts with "/" is an order for the game.
        std::optional<Control> c;
        for (const Control &b : juego_.botones(v))
            if (normalizarOrden(dicho.substr(1)) == normalizarOrden(b.texto))
                c = b;
        if (!c) {
            std::string barras;
            for (const Control &b : juego_.botones(v))
                barras += (barras.empty() ? "" : ", ") + comoOrdenDeBarra(b.texto);
            pista("(No existe esa orden con barra. Hay estas: " + barras + ".)", s.texto);
            return s;
        }
        u = juego_.pulsar(v, c->nombre);
    } else if (const auto c = boton(v, dicho)) {
        u = juego_.pulsar(v, c->nombre);
    } else {
        pista("(Escribe el número o el nombre de uno de estos botones.)", s.texto);
        mostrarBotones(v, s.texto);
        return s;
    }
    mostrar(u, s.texto);
    s.fin = u.fin;
    return s;
}

Salida Terminal::salir()
{
    const Actualizacion u = juego_.escape();
    Salida s;
    mostrar(u, s.texto);
    s.fin = u.fin;
    return s;
}

void Terminal::pasarTiempo(double segundos)
{
    juego_.avanzar(segundos * 1000);
}

void Terminal::mostrar(const Actualizacion &u, std::string &out) const
{
    const auto lineas = [&] {
        for (const std::string &l : u.lineas)
            out += l + '\n';
    };
    // The reply list belongs to the house: its lines come before a window that replaces
    // the house, and after the house when it comes back.
    if (u.ventana && *u.ventana != IdVentana::Form1) {
        lineas();
        mostrarVentana(*u.ventana, out);
    } else if (u.ventana) {
        mostrarVentana(*u.ventana, out);
        lineas();
    } else {
        lineas();
    }
    if (u.pagina && juego_.ventana() == IdVentana::LibroAbierto) {
        mostrarPagina(out);
        mostrarBotones(IdVentana::LibroAbierto, out);
    }
    if (u.anunciarSala && juego_.ventana() == IdVentana::Form1) {
        const std::string cosas = juego_.cosasDeLaSala();
        if (!cosas.empty())
            out += pintar(Verde, cosas) + '\n';
    }
    for (const Mensaje &m : u.mensajes)
        out += pintar(Amarillo, m.texto) + '\n';
}

void Terminal::mostrarVentana(IdVentana v, std::string &out) const
{
    const FichaVentana &f = fichaVentana(v);
    out += pintar(Negrita, f.titulo) + '\n';
    if (*f.descripcion)
        out += std::string("[") + f.descripcion + "]\n";
    if (v == IdVentana::LibroAbierto) {
        mostrarPagina(out);
    } else {
        for (const std::string &t : juego_.textosVentana(v))
            if (t != f.titulo)  // the menu's heading says its title again
                out += t + '\n';
    }
    mostrarBotones(v, out);
}

void Terminal::mostrarPagina(std::string &out) const
{
    const std::vector<std::string> textos = juego_.textosVentana(IdVentana::LibroAbierto);
    for (std::size_t i = 0; i < textos.size(); ++i)
        out += (i == 0 ? pintar(Negrita, textos[i]) : textos[i]) + '\n';
}

void Terminal::mostrarBotones(IdVentana v, std::string &out) const
{
    const std::vector<Control> botones = juego_.botones(v);
    if (v == IdVentana::Form1) {
        std::string barras;
        for (const Control &b : botones)
            barras += (barras.empty() ? "" : ", ") + comoOrdenDeBarra(b.texto);
        pista("(Botones: " + barras + ".)", out);
        return;
    }
    for (std::size_t i = 0; i < botones.size(); ++i)
        out += "  " + pintar(Negrita, std::to_string(i + 1) + ".") + " " + botones[i].texto + '\n';
}

std::string describirEstado(const Aventura &juego)
{
    std::string r = std::string("ventana=") + fichaVentana(juego.ventana()).nombre;
    const char *const nombres[] = {"sala", "llave", "Zombi2Muerto", "NoSalir", "brebaje",
                                   "Diente", "Diario", "Zombi1Muerto", "Pistola", "pasos"};
    const ValoresPartida valores = valoresDe(juego.estado);
    for (std::size_t i = 0; i < valores.size(); ++i)
        r += std::string(" ") + nombres[i] + "=" + std::to_string(valores[i]);
    r += " pagina=" + std::to_string(juego.pagina()) + " bien=" + std::to_string(juego.bien());
    r += " visibles=";
    for (const Imagen i : {Imagen::Zombi1, Imagen::Zombi2, Imagen::Pistolita, Imagen::Libro})
        r += juego.visible(i) ? '1' : '0';
    r += " activos=";
    for (const Reloj c : {Reloj::Timer1, Reloj::Timer2})
        r += juego.activo(c) ? '1' : '0';
    r += " lista=[";
    for (std::size_t i = 0; i < juego.lista().size(); ++i)
        r += (i ? " | " : "") + juego.lista()[i];
    return r + "]";
}
