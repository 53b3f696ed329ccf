#pragma once
// The orders of the game as data. Each room has a table of orders tried top to bottom;
// an order has alternative patterns, flags that must all be 1, and an action made of
// effects from one small vocabulary. The rows read like the rules they carry:
//
//   {{"PISTOLA"}, {&EstadoJuego::Pistola},
//    {limpiar(), responder({"Que pena que la pistola no tenga balas ..."})}},
#include "core/Estado.h"

#include <vector>

enum class Imagen { Zombi1, Zombi2, Pistolita, Libro };
enum class Reloj { Timer1, Timer2 };
enum class VentanaLateral { LibroAbierto, Bicharraco, CajaFuerte };
enum class Azar { Mirar, NoPuedo, Revista };

struct Efecto {
    enum class Tipo {
        Limpiar,    // empty the command box and the reply list
        Responder,  // append lines to the reply list
        IrA,        // set the room and load its picture (the room's own)
        Mostrar,    // show and enable an icon or sprite
        Ocultar,    // hide and disable it
        Arrancar,   // enable an enemy timer
        Parar,      // disable it
        Poner,      // set a flag to 1
        Abrir,      // hide the game window, show a side window
        Si,         // one branch or the other by a flag
        Azar,       // one of the random replies
        Despedida,  // the goodbye box, then the end of the program
    };
    Tipo tipo;
    std::vector<const char *> lineas = {};  // UTF-8 reply lines
    int sala = 0;
    Imagen imagen = Imagen::Zombi1;
    Reloj reloj = Reloj::Timer1;
    Bandera bandera = nullptr;
    VentanaLateral ventana = VentanaLateral::LibroAbierto;
    Azar azar = Azar::Mirar;
    std::vector<Efecto> si = {};
    std::vector<Efecto> no = {};
};

struct Orden {
    std::vector<const char *> patrones;  // alternatives: any one matching is enough
    std::vector<Bandera> condiciones;    // all must be 1
    std::vector<Efecto> accion;
};

using TablaOrdenes = std::vector<Orden>;

// The vocabulary the tables are written in.
inline Efecto limpiar() { return {.tipo = Efecto::Tipo::Limpiar}; }
inline Efecto responder(std::vector<const char *> lineas) { return {.tipo = Efecto::Tipo::Responder, .lineas = std::move(lineas)}; }
inline Efecto irA(int sala) { return {.tipo = Efecto::Tipo::IrA, .sala = sala}; }
inline Efecto mostrar(Imagen i) { return {.tipo = Efecto::Tipo::Mostrar, .imagen = i}; }
inline Efecto ocultar(Imagen i) { return {.tipo = Efecto::Tipo::Ocultar, .imagen = i}; }
inline Efecto arrancar(Reloj r) { return {.tipo = Efecto::Tipo::Arrancar, .reloj = r}; }
inline Efecto parar(Reloj r) { return {.tipo = Efecto::Tipo::Parar, .reloj = r}; }
inline Efecto poner(Bandera b) { return {.tipo = Efecto::Tipo::Poner, .bandera = b}; }
inline Efecto abrir(VentanaLateral v) { return {.tipo = Efecto::Tipo::Abrir, .ventana = v}; }
inline Efecto azar(Azar a) { return {.tipo = Efecto::Tipo::Azar, .azar = a}; }
inline Efecto despedida() { return {.tipo = Efecto::Tipo::Despedida}; }
inline Efecto si(Bandera b, std::vector<Efecto> entonces, std::vector<Efecto> sino = {})
{
    return {.tipo = Efecto::Tipo::Si, .bandera = b, .si = std::move(entonces), .no = std::move(sino)};
}

// Short names for the flags, so rows stay one line.
namespace flag {
constexpr Bandera llave = &EstadoJuego::llave;
constexpr Bandera Zombi2Muerto = &EstadoJuego::Zombi2Muerto;
constexpr Bandera NoSalir = &EstadoJuego::NoSalir;
constexpr Bandera brebaje = &EstadoJuego::brebaje;
constexpr Bandera Diente = &EstadoJuego::Diente;
constexpr Bandera Diario = &EstadoJuego::Diario;
constexpr Bandera Zombi1Muerto = &EstadoJuego::Zombi1Muerto;
constexpr Bandera Pistola = &EstadoJuego::Pistola;
}  // namespace flag

// The room's table (empty for a room outside 1 to 8), and the orders that work anywhere.
const TablaOrdenes &ordenesSala(int pantalla);
const TablaOrdenes &ordenesGenerales();

// The random replies: each draws one line of its list.
const std::vector<const char *> &lineasAzar(Azar a);
