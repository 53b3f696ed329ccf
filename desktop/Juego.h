#pragma once
// The whole desktop program and its one controller: the rule book, the game window and the
// side windows (created when first needed), the pictures read at run time, the enemies'
// clock, and the platform seam they all share. The windows report the player's input; the
// controller passes it to the rule book and draws the update it gets back with aplicar().
// No window asks the rule book anything.
#include "core/Aventura.h"
#include "desktop/Dibujos.h"
#include "desktop/Voz.h"

#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class QWidget;

class Plataforma;
class Ventana;
class Form1;
class Menu;
class LibroAbierto;
class Bicharraco;
class CajaFuerte;
class Intro;
class PutaAyuda;
class Acercade;
class Final;

class Juego {
public:
    explicit Juego(Plataforma &plataforma);
    ~Juego();
    Juego(const Juego &) = delete;
    Juego &operator=(const Juego &) = delete;

    // Program start: the game window loads hidden and the main menu shows.
    void iniciar();

    // The rule book. Only the controller plays it; tests read it and set screens up with it.
    Aventura &aventura() { return *aventura_; }
    Plataforma &plataforma() { return plataforma_; }
    Dibujos &dibujos() { return dibujos_; }
    // The game read aloud: on as the player left it last time, and by F2 and "Voz".
    Voz &voz() { return voz_; }
    Form1 &form1() { return *form1_; }
    Menu &menu();
    LibroAbierto &libroAbierto();
    Bicharraco &bicharraco();
    CajaFuerte &cajaFuerte();
    Intro &intro();
    PutaAyuda &putaAyuda();
    Acercade &acercade();
    Final &final_();
    Ventana &ventana(IdVentana id);

    // Draws what the rule book says changed: the reply list, the room picture, icons and
    // enemies, the window on screen, message boxes, and the end of the program; then runs
    // the clock while an enemy walks.
    void aplicar(const Actualizacion &u);

    // Time passed: the rule book's running clocks tick, and an enemy that stepped shows
    // the sprite of the way it faces. The clock below calls it; so can a test.
    void avanzar(double ms);
    // Runs, at the rule book's period, only while one of its clocks does.
    const QTimer &reloj() const { return reloj_; }

    // The windows on screen now; only one is meant to be at any time.
    QList<QWidget *> ventanasVisibles() const;

private:
    class EntornoEscritorio;
    template <class T>
    T &crear(std::unique_ptr<T> &ventana, IdVentana id);
    void conectar(Ventana &ventana);

    // The player's input, reported by the windows.
    void orden(const QString &texto);
    void pulsar(IdVentana ventana, const char *control);
    void cerrar(IdVentana ventana);
    // Draws an update that answers the player, then sends the keyboard back to the command
    // box if asked, and has the window on screen say the announcement.
    void responder(const Actualizacion &u, bool alJuego);
    void anunciar(const Actualizacion &u);
    // The voice says the event's words; a reply list emptied in the house stops it.
    void hablar(const Actualizacion &u);
    // aplicar() with the figures already read from the rule book for this update (when it
    // says they may have changed), and whether what is in the room must be read again.
    void dibujar(const Actualizacion &u, std::vector<FiguraVista> figuras, bool releerSala);
    void ponerEnHora();

    Plataforma &plataforma_;
    Dibujos dibujos_;
    std::unique_ptr<EntornoEscritorio> entorno_;
    std::unique_ptr<Aventura> aventura_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Menu> menu_;
    std::unique_ptr<LibroAbierto> libroAbierto_;
    std::unique_ptr<Bicharraco> bicharraco_;
    std::unique_ptr<CajaFuerte> cajaFuerte_;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<PutaAyuda> putaAyuda_;
    std::unique_ptr<Acercade> acercade_;
    std::unique_ptr<Final> final__;
    Voz voz_;
    // Each figure's walking picture now, in the rule book's order; null until its first step.
    std::vector<QPixmap> pasos_;
    // The sprite file each one was last asked for, so a step in the same direction looks
    // nothing up.
    std::vector<std::string> ficheroPaso_;
    QTimer reloj_;
    QElapsedTimer medido_;  // since the clock's last tick
};
