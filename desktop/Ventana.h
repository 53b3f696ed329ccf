#pragma once
// A window of the game. It is loaded the first time it is shown; its close box tells the
// controller and unloads the window, so the next showing runs Load again. Members keep
// their values through an unload. A window only draws and reports what the player does:
// what that means is the rule book's, asked by the controller.
#include "core/Aventura.h"

#include <QWidget>

struct Vista;

class Ventana : public QWidget {
    Q_OBJECT
public:
    // Titled and named as the rule book's view of it says.
    Ventana(const Vista &vista, int anchoTwips, int altoTwips);

    IdVentana id() const { return id_; }
    // Loads the window if it is not loaded, then shows it (never modal, never owned).
    void mostrar();
    // Loads the window without showing it (the game window at program start).
    void cargar();
    bool cargada() const { return cargada_; }
    // A screen reader reads a dialog's texts when it opens; the game window, whose text
    // changes with every order, speaks through its announcer instead.
    bool esDialogo() const { return clase_ != ClaseVentana::Casa; }

    // Draws the window as the rule book's view of it has it now. Most windows show fixed
    // texts and need nothing.
    virtual void dibujar(const Vista &vista);

signals:
    // A button or menu item, by its name in the window.
    void pulsado(IdVentana ventana, const char *control);
    // The close box, before the window is unloaded.
    void cerrado(IdVentana ventana);
    // The voice's keys, the same in every window: on and off, and say the last words again.
    void teclaVoz();
    void teclaRepetir();

protected:
    virtual void Load() {}
    void pulsar(const char *control) { emit pulsado(id_, control); }

    void closeEvent(QCloseEvent *evento) override;

private:
    IdVentana id_;
    ClaseVentana clase_;
    bool cargada_ = false;
};

// Qt text from the rule book's UTF-8.
inline QString qs(const std::string &s) { return QString::fromStdString(s); }
inline QString qs(const char *s) { return QString::fromUtf8(s); }
