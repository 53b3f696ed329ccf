#pragma once
// The whole program: the game window and the side windows, created when first needed,
// and the platform seam they all share.
#include <QList>
#include <memory>

class QWidget;

class Plataforma;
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

    // The windows on screen now; only one is meant to be at any time.
    QList<QWidget *> ventanasVisibles() const;

private:
    Plataforma &plataforma_;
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
