#pragma once
// The ending: shown by the safe when it opens; its button and its close box end the game.
#include "desktop/Ventana.h"

class QLabel;
class QPushButton;

class Final : public Ventana {
    Q_OBJECT
public:
    explicit Final(const Vista &vista);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;
};
