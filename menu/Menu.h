#pragma once
// The main menu: the first window the player sees and the hub of all the others.
#include "game/Ventana.h"

class QLabel;
class QMenuBar;
class QPushButton;

class Menu : public Ventana {
    Q_OBJECT
public:
    explicit Menu(Juego &juego);

    QPushButton *Command1;
    QLabel *Label1;
    QMenuBar *barra;

protected:
    void Unload() override;

private:
    void Command1_Click();
};
