#pragma once
// A window of the game. It is loaded the first time it is shown; its close box runs the
// window's Unload handler and unloads it, so the next showing runs Load again. Members
// keep their values through an unload, as the safe's progress needs.
#include <QWidget>

class Juego;

class Ventana : public QWidget {
    Q_OBJECT
public:
    Ventana(Juego &juego, const QString &titulo, int anchoTwips, int altoTwips);

    // Loads the window if it is not loaded, then shows it (never modal, never owned).
    void mostrar();
    // Loads the window without showing it (the game window at program start).
    void cargar();
    bool cargada() const { return cargada_; }
    // A screen reader reads a dialog's texts when it opens; the game window, whose text
    // changes with every order, speaks through its announcer instead.
    virtual bool esDialogo() const { return true; }

protected:
    virtual void Load() {}
    // The close box: what the window does before it is unloaded.
    virtual void Unload() {}
    // Hides this window and shows `otra`: the one way of handing over.
    void pasarA(Ventana &otra);
    // Back from a side window to the game window, with the keyboard in the command box so
    // that the player can type at once.
    void volverAlJuego();

    void closeEvent(QCloseEvent *evento) override;

    Juego &juego;

private:
    bool cargada_ = false;
};
