#pragma once
// A game of the rule book in a world the test controls, and the means to bring it where a
// test needs it through the player's own actions: a saved game loaded from the menu, orders
// typed, buttons pressed.
#include "EntornoDePrueba.h"
#include "core/Aventura.h"
#include "core/Partida.h"
#include "core/PruebasAventura.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using Lineas = std::vector<std::string>;

// The flags as the saved game lists them after the room, and the rest of what can be on.
inline const std::pair<const char *, Bandera> NombresDeBanderas[] = {
    {"llave", &EstadoJuego::llave},     {"Zombi2Muerto", &EstadoJuego::Zombi2Muerto},
    {"NoSalir", &EstadoJuego::NoSalir}, {"brebaje", &EstadoJuego::brebaje},
    {"Diente", &EstadoJuego::Diente},   {"Diario", &EstadoJuego::Diario},
    {"Zombi1Muerto", &EstadoJuego::Zombi1Muerto}, {"Pistola", &EstadoJuego::Pistola},
};
inline const std::pair<const char *, Imagen> NombresDeImagenes[] = {
    {"Zombi1", Imagen::Zombi1}, {"Zombi2", Imagen::Zombi2},
    {"Pistolita", Imagen::Pistolita}, {"Libro", Imagen::Libro},
};

inline std::vector<std::string> palabras(const std::string &texto)
{
    std::istringstream s(texto);
    std::vector<std::string> r;
    for (std::string p; s >> p;)
        r.push_back(p);
    std::sort(r.begin(), r.end());
    return r;
}

// Everything that is on, sorted: flags at 1, icons and enemies shown, clocks running.
inline std::vector<std::string> encendido(const Aventura &j)
{
    std::vector<std::string> r;
    for (const auto &[nombre, b] : NombresDeBanderas)
        if (activa(j.estado(), b))
            r.emplace_back(nombre);
    for (const auto &[nombre, i] : NombresDeImagenes)
        if (j.visible(i))
            r.emplace_back(nombre);
    if (j.activo(Reloj::Timer1))
        r.emplace_back("Timer1");
    if (j.activo(Reloj::Timer2))
        r.emplace_back("Timer2");
    std::sort(r.begin(), r.end());
    return r;
}

inline std::string minusculas(std::string s)
{
    for (char &c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A test name for GoogleTest from a Spanish description: letters and digits, the rest '_'.
inline std::string nombreDePrueba(std::string_view descripcion)
{
    static const std::pair<std::string_view, char> tildes[] = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ñ", 'n'}, {"ü", 'u'},
        {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'}, {"Ó", 'O'}, {"Ú", 'U'}, {"Ñ", 'N'}, {"¿", '_'}, {"¡", '_'}};
    std::string r;
    for (std::size_t i = 0; i < descripcion.size();) {
        bool hecho = false;
        for (const auto &[de, a] : tildes)
            if (descripcion.substr(i).starts_with(de)) {
                r += a;
                i += de.size();
                hecho = true;
                break;
            }
        if (hecho)
            continue;
        const unsigned char c = static_cast<unsigned char>(descripcion[i++]);
        r += std::isalnum(c) ? char(c) : '_';
    }
    return r;
}

// A game started as the program starts it: the menu on screen, room 1.
class Juego {
public:
    Juego() { juego.iniciar(); }

    // Plays on from a saved game: `banderas` at 1, the rest 0, in room `sala`, loaded from
    // the menu as a player does. The icons, enemies and clocks follow from the load.
    void cargar(int sala, const std::string &banderas = "", std::int16_t pasos = 0)
    {
        EstadoJuego e;
        e.pantalla = std::int16_t(sala);
        e.pasos = pasos;
        for (const std::string &p : palabras(banderas)) {
            const auto *b = std::find_if(std::begin(NombresDeBanderas), std::end(NombresDeBanderas),
                                         [&](const auto &n) { return p == n.first; });
            ASSERT_NE(b, std::end(NombresDeBanderas)) << "bandera desconocida: " << p;
            e.*(b->second) = 1;
        }
        cargarBytes(escribirPartida(valoresDe(e)));
        ASSERT_EQ(juego.estado(), e);
    }

    void cargarBytes(const std::string &bytes)
    {
        if (juego.ventana() != IdVentana::Menu)
            pulsar(juego.ventana() == IdVentana::Form1 ? "Form1.Command1" : "");
        ASSERT_EQ(juego.ventana(), IdVentana::Menu);
        entorno.partida = bytes;
        const Actualizacion u = juego.pulsar(IdVentana::Menu, "CargarPartida");
        ASSERT_TRUE(u.mensajes.empty()) << u.mensajes[0].texto;
        ASSERT_EQ(juego.ventana(), IdVentana::Form1);
    }

    // Plays from the menu, in room 1 as the program starts.
    void jugar() { ASSERT_EQ(pulsar("Menu.Command1").ventana, IdVentana::Form1); }

    Actualizacion orden(const std::string &texto)
    {
        EXPECT_EQ(juego.ventana(), IdVentana::Form1) << "la caja de órdenes no está en pantalla: " << texto;
        return juego.orden(texto);
    }

    // "Ventana.Control", pressed on the window on screen, which must show that button.
    Actualizacion pulsar(const std::string &cual)
    {
        const std::size_t punto = cual.find('.');
        const auto v = ventanaPorNombre(cual.substr(0, punto));
        const std::string c = punto == std::string::npos ? std::string() : cual.substr(punto + 1);
        EXPECT_TRUE(v && juego.ventana() == *v && juego.botonVisible(*v, c))
            << cual << " no está en pantalla (se ve " << fichaVentana(juego.ventana()).nombre << ")";
        return v ? juego.pulsar(*v, c) : Actualizacion{};
    }

    // Orders, and buttons written "@Ventana.Control", one after another.
    void hacer(const std::vector<std::string> &acciones)
    {
        for (const std::string &a : acciones)
            a.starts_with("@") ? pulsar(a.substr(1)) : orden(a);
    }

    EntornoDePrueba entorno;
    Aventura juego{entorno};
};

inline Lineas lineas(std::initializer_list<const char *> l) { return Lineas(l.begin(), l.end()); }
