#pragma once
// The whole desktop program: the rule book, the game window and the side windows (created
// when first needed), and the platform seam they all share. Every window passes the
// player's input to the rule book and hands the update it gets back to aplicar().
#include "core/Aventura.h"

#include <QList>
#include <memory>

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

    // Program start: the game window's Load handler.
    void iniciar();

    Aventura &aventura() { return *aventura_; }
    Plataforma &plataforma() { return plataforma_; }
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
    // enemies, the window on screen, message boxes, and the end of the program.
    void aplicar(const Actualizacion &u);

    // The windows on screen now; only one is meant to be at any time.
    QList<QWidget *> ventanasVisibles() const;

private:
    class EntornoEscritorio;
    Plataforma &plataforma_;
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
};

// Qt text from the rule book's UTF-8.
inline QString qs(const std::string &s) { return QString::fromStdString(s); }
inline QString qs(const char *s) { return QString::fromUtf8(s); }
