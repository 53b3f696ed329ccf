#pragma once
// How to play: a framed paragraph and a button back to the menu, wherever it was opened.
#include "desktop/Ventana.h"

class QFrame;
class QLabel;
class QPushButton;

class PutaAyuda : public Ventana {
    Q_OBJECT
public:
    explicit PutaAyuda(const Vista &vista);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;
    QFrame *Line1;  // top edge of the frame around the text
    QFrame *Line2;  // right
    QFrame *Line3;  // bottom
    QFrame *Line4;  // left
};
