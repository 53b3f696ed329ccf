#pragma once
// The main menu: the first window the player sees and the hub of all the others. It keeps
// nothing of its own; its items go to the controller, saving and loading among them.
#include "desktop/Ventana.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class Menu : public Ventana {
    Q_OBJECT
public:
    explicit Menu(const Vista &vista);

    QMenuBar *barra;
    QMenu *menuJuego;    // "Juego"
    QMenu *menuInfo;     // "Información"
    QMenu *menuPartida;  // "Partida"
    QAction *Ayuda;
    QAction *salirda;
    QAction *VerIntro;
    QAction *Autor;
    QAction *CargarPartida;
    QAction *GuardarPartida;
    QAction *voz;        // "Voz", checked while the game reads itself aloud

    // The item's tick, as the voice is now.
    void mostrarVoz(bool activa);

    // The client area under the menu bar, where the controls stand.
    QWidget *cliente;
    QPushButton *Command1;
    QLabel *Label1;

signals:
    // The player chose "Voz": on or off as the item's tick now says.
    void vozElegida(bool activa);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void abrirBarra();
};
