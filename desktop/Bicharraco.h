#pragma once
// The creature in the toilet: five ways to face it. Each one hands back to the game window
// and adds its lines to the reply list there; only hitting it changes the game (the rule
// book's doing).
#include "desktop/Ventana.h"

class QLabel;
class QPushButton;

class Bicharraco : public Ventana {
    Q_OBJECT
public:
    explicit Bicharraco(const Vista &vista);

    QLabel *Fondo;  // the creature's picture, the window's background
    QLabel *Label1;
    QPushButton *Chiste;
    QPushButton *Culo;
    QPushButton *Pegarle;
    QPushButton *Escupir;
    QPushButton *Alejarse;

protected:
    void Load() override;
};
