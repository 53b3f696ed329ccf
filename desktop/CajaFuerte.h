#pragma once
// The safe: ten picture buttons, five of which open it when pressed in the right order
// (which the rule book keeps count of).
#include "desktop/Ventana.h"

class QLabel;
class QPushButton;

class CajaFuerte : public Ventana {
    Q_OBJECT
public:
    // Built from the rule book's view of the window: its text, and its buttons in tab
    // order, each picture button in its column and row.
    explicit CajaFuerte(const Vista &vista);

    QLabel *Label1;
    QPushButton *DosLineas;
    QPushButton *Pistola;
    QPushButton *Hielo;
    QPushButton *Antorcha;
    QPushButton *Sonrisa;
    QPushButton *Irreconocible;
    QPushButton *Huella;
    QPushButton *Zombi;
    QPushButton *Planta;
    QPushButton *Tenis;
    QPushButton *NiPutaIdea;

protected:
    void Load() override;
};
