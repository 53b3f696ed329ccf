#pragma once
// A window of the game. It is loaded the first time it is shown; its close box hands the
// event to the rule book and unloads the window, so the next showing runs Load again.
// Members keep their values through an unload.
#include "core/Ventanas.h"

#include <QWidget>

class Juego;
struct Actualizacion;

class Ventana : public QWidget {
    Q_OBJECT
public:
    Ventana(Juego &juego, IdVentana id, int anchoTwips, int altoTwips);

    IdVentana id() const { return id_; }
    // Loads the window if it is not loaded, then shows it (never modal, never owned).
    void mostrar();
    // Loads the window without showing it (the game window at program start).
    void cargar();
    bool cargada() const { return cargada_; }
    // A screen reader reads a dialog's texts when it opens; the game window, whose text
    // changes with every order, speaks through its announcer instead.
    bool esDialogo() const { return claseVentana(id_) != ClaseVentana::Casa; }

protected:
    virtual void Load() {}
    // The close box: what the window does before it is unloaded. By default, what the rule
    // book says.
    virtual void Unload();
    // A button of this window, by its name: the rule book decides, the windows draw it.
    Actualizacion pulsar(const char *control);
    // Back in the game window, with the keyboard in the command box so that the player
    // can type at once.
    void alJuego();

    void closeEvent(QCloseEvent *evento) override;

    Juego &juego;

private:
    IdVentana id_;
    bool cargada_ = false;
};
