#pragma once
// The safe: ten picture buttons, five of which open it when pressed in the right order.
#include "desktop/Ventana.h"

class QLabel;
class QPushButton;

class CajaFuerte : public Ventana {
    Q_OBJECT
public:
    explicit CajaFuerte(Juego &juego);

    // Buttons of the combination pressed in a row so far, 0 to 5 (kept by the rule book).
    int bien() const;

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
    void Unload() override;

};
