#pragma once
// The rule book: the whole game with no screen, no file and no clock in it. A front end
// sends one event at a time (an order, a button, a close box, a clock tick) and draws the
// update it gets back; between events it reads what to show from here.
//
//   Aventura juego(entorno);
//   dibujar(juego.iniciar());                        // the main menu
//   dibujar(juego.pulsar(IdVentana::Menu, "Command1"));  // "Juego": into the house
//   dibujar(juego.orden("coger pistola"));
#include "core/Estado.h"
#include "core/Ordenes.h"
#include "core/Paseo.h"
#include "core/Salas.h"
#include "core/Ventanas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mensaje {
    std::string texto;
    std::string titulo;
    bool exclamacion = false;  // the exclamation icon; no icon otherwise
    bool operator==(const Mensaje &) const = default;
};

struct ResultadoGuardado {
    bool bien = false;            // written and read back whole
    bool anteriorIntacta = true;  // on failure: the previous save, or its absence, is as it was
    std::string fichero;          // the file written, or tried
    std::string carpeta;          // where, as the player knows the place
};

// What the rule book asks of the world around it. Each front end gives its own.
class Entorno {
public:
    virtual ~Entorno() = default;
    // A fresh 32-bit draw for each random reply.
    virtual std::uint32_t sorteo() = 0;
    // The saved game's bytes; nullopt when there is none or it cannot be read.
    virtual std::optional<std::string> leerGuardada() = 0;
    virtual ResultadoGuardado escribirGuardada(std::string_view bytes) = 0;
    // Whether the room picture `fichero` can be shown. A load whose room cannot be shown
    // changes nothing.
    virtual bool hayFondo(std::string_view fichero)
    {
        (void)fichero;
        return true;
    }
};

// A button of the window on screen: its name in the window, caption and keyboard letter,
// and whether it shows now.
struct BotonVista {
    IdBoton boton;
    const char *id;  // its name: "Command1"
    std::string texto;
    char letra = 0;
    bool visible = true;
    // Its place in a grid of picture buttons (the safe's), column and row from 1; 0 elsewhere.
    int columna = 0, fila = 0;
    bool operator==(const BotonVista &) const = default;
};

// The window on screen, whole, as a front end shows it.
struct Vista {
    IdVentana id = IdVentana::Menu;
    const char *nombre = "";  // Form1, Menu, LibroAbierto...
    ClaseVentana clase = ClaseVentana::MenuPrincipal;
    std::string titulo;
    // Its own picture, named without extension ("intro", "libro_abierto"); empty for the
    // house, which shows its room (fondoActual), and for windows of text alone.
    std::string dibujo;
    // What its picture shows, for those who cannot see it: in the house, what is in the room.
    std::string descripcion;
    // Its texts, top to bottom, the title not said again; the diary's page: its heading,
    // then its lines.
    std::vector<std::string> textos;
    std::string pie;                  // the diary's "Página N de 7"; empty elsewhere
    std::vector<BotonVista> botones;  // in tab order, hidden ones too
    bool operator==(const Vista &) const = default;
};

// What one event changed.
struct Actualizacion {
    bool limpiar = false;              // the order box and the reply list were emptied,
    std::vector<std::string> lineas;   // then these lines were added to the list
    std::string fondo;                 // the room picture to show now; empty: unchanged
    bool anunciarSala = false;         // the player is in a room anew: say what is in it
    bool figuras = false;              // an icon, enemy or enemy clock may have changed
    std::optional<IdVentana> ventana;  // the window handed over to, now the only one shown
    bool pagina = false;               // the diary shows another page
    std::vector<Mensaje> mensajes;     // message boxes, in order, each closed with OK
    std::optional<int> fin;            // the program ends now with this status
    // The window on screen, when it changed or shows other texts or buttons.
    std::optional<Vista> vista;
    // The words a screen reader or a voice says for this event, and nothing else: in the
    // house, the new reply and, on entering a room, what is in it; a window that opens, its
    // title, picture and texts; a diary page turned, which page. Empty: nothing to say.
    std::string anuncio;

    bool vacia() const
    {
        return !limpiar && lineas.empty() && fondo.empty() && !anunciarSala && !figuras && !ventana &&
               !pagina && mensajes.empty() && !fin && anuncio.empty() && !vista;
    }
    // What `despues` changed, on top of this: one update for two events in a row.
    void sumar(const Actualizacion &despues);
};

// An icon or enemy as it is drawn now.
struct FiguraVista {
    const Figura *figura;  // what it is: its control, name, picture and size
    bool visible = false;
    double x = 0, y = 0;   // top-left corner now, pixels of the room picture
    Mirada mirada = Mirada::SinCambio;  // the way an enemy faces; SinCambio for an icon
    bool espejo = false;   // its picture is drawn mirrored, to face that way
    // The file an enemy shows for that facing, in the folder of sprites; empty for an icon.
    std::string sprite;
    bool operator==(const FiguraVista &) const = default;
};

class Aventura {
public:
    explicit Aventura(Entorno &entorno);

    // Program start: the game window loads hidden, the main menu shows, room 1.
    Actualizacion iniciar();
    // Enter in the order box, with what it holds. Outside the house there is no order
    // box: nothing happens.
    Actualizacion orden(std::string_view texto);
    // Escape in the order box.
    Actualizacion escape();
    // A button or menu item of a window. A button that is hidden now, one the window does
    // not have, or a window not on screen, does nothing.
    Actualizacion pulsar(IdVentana ventana, IdBoton control);
    // The same by the control's name in the window, for front ends that get names: the
    // page, the terminal's slash orders. A name that is no button does nothing.
    Actualizacion pulsar(IdVentana ventana, std::string_view control);
    // A window's close box: what the window does, then it is unloaded.
    Actualizacion cerrar(IdVentana ventana);
    // One tick of an enemy's clock.
    Actualizacion tic(Reloj reloj);
    // Time passed: every running clock ticks once each PeriodoRelojMs. What is left of a
    // period counts towards the next call; a clock starts counting when it is switched on.
    // At most a day of ticks, so a clock that jumped does not keep a front end busy.
    Actualizacion avanzar(double ms);
    // Whether any clock runs, so a front end knows when to call avanzar().
    bool enMarcha() const { return activos_[0] || activos_[1]; }

    // The running game as text: the state, the windows, the reply list, the diary's page,
    // the safe, icons, enemies and clocks. Not the player's saved game: a front end keeps it
    // so that a game closed by accident goes on where it was.
    std::string instantanea() const;
    // The game as instantanea() wrote it, with the update that draws all of it. nullopt,
    // and nothing changed, for text that is not a whole, sound snapshot.
    std::optional<Actualizacion> restaurar(std::string_view texto);

    // The state, which the saved game holds.
    const EstadoJuego &estado() const { return estado_; }

    IdVentana ventana() const { return ventana_; }
    bool cargada(IdVentana v) const { return cargadas_[std::size_t(v)]; }
    // The reply list, line by line.
    const std::vector<std::string> &lista() const { return lista_; }
    bool visible(Imagen i) const { return visibles_[std::size_t(i)]; }
    bool activo(Reloj r) const { return activos_[std::size_t(r)]; }
    // An enemy's left edge in twips, and the way it faces (the picture it shows).
    int left(Imagen enemigo) const;
    Mirada mirada(Imagen enemigo) const;
    // The file of the sprite an enemy shows now, in the folder of sprites.
    const char *sprite(Imagen enemigo) const;
    // Every icon and enemy as drawn now, shown or not, in the order of Imagen.
    std::vector<FiguraVista> figuras() const;

    // The names a sighted player finds under the mouse in this room, icons and enemies
    // included: "En esta sala: Puerta, Pasillo, ..."; empty outside rooms 1 to 8.
    std::string cosasDeLaSala() const;
    // The name under the pointer at (x, y), in twips of the room picture, in the room the
    // player is in: the words the orders understand; empty over nothing.
    std::string nombreEn(double x, double y) const;
    // The name under the pointer over an icon or enemy: its own in its room, else empty.
    std::string nombreFigura(Imagen i) const;
    // The picture of the current room, as the interpreter names it; empty outside 1 to 8.
    std::string fondoActual() const;

    // The window on screen now, as its update's vista says it.
    Vista vista() const;
    // Any window as it would show now, for a front end that draws one before it opens.
    Vista vistaDe(IdVentana v) const;

    // The diary's page (1 to 7) and its texts: the heading, then the lines.
    int pagina() const { return pagina_; }
    std::vector<std::string> textosVentana(IdVentana v) const;
    // The buttons a window shows now, in tab order.
    std::vector<Control> botones(IdVentana v) const;
    bool botonVisible(IdVentana v, IdBoton control) const;
    bool botonVisible(IdVentana v, std::string_view control) const;
    // Buttons of the safe's combination pressed in a row so far, 0 to 5. Never reset, so an
    // entry can be finished on a later visit.
    int bien() const { return bien_; }

private:
    friend class PruebasAventura;
    // Makes icons, sprites and enemy clocks agree with the room and the flags.
    void VerObjetos(Actualizacion &u);
    Actualizacion anunciada(Actualizacion u) const;
    Actualizacion pulsarBoton(IdVentana v, IdBoton control);
    void Limpiar(Actualizacion &u);
    void EscribirLinea(Actualizacion &u, std::string linea);
    bool probar(Actualizacion &u, const TablaOrdenes &tabla, std::string_view normalizada);
    void ejecutar(Actualizacion &u, const Efecto &efecto);
    void respuestaAzar(Actualizacion &u, Azar cual);
    void Salir(Actualizacion &u, bool conPunto);
    void pasarA(Actualizacion &u, IdVentana otra);
    void cargarVentana(IdVentana v);
    void mostrarImagen(Actualizacion &u, Imagen i, bool visible);
    void ponerReloj(Actualizacion &u, Reloj r, bool activo);
    void MostrarPagina();
    void objetos(Actualizacion &u);
    void guardarPartida(Actualizacion &u);
    void cargarPartida(Actualizacion &u);

    Entorno &entorno_;
    EstadoJuego estado_;
    IdVentana ventana_ = IdVentana::Form1;
    std::array<bool, std::size(TodasLasVentanas)> cargadas_{};
    std::vector<std::string> lista_;
    std::array<bool, 4> visibles_{};
    std::array<bool, 2> activos_{};
    std::array<int, 2> left_;
    std::array<Mirada, 2> mirada_ = {Mirada::Izquierda, Mirada::Derecha};
    int pagina_ = 1;
    bool siguiente_ = true;   // "Siguiente página" shown
    bool anterior_ = false;   // "Anterior página" shown
    int bien_ = 0;
    double restoMs_ = 0;  // part of a clock period not yet ticked
};

// A test's hand on the rule book: what a front end never does, to start from a given
// screen. Only tests include core/PruebasAventura.h.
class PruebasAventura;
