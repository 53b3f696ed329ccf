#pragma once
// The owner's diary: seven dated pages on an open book, turned with two buttons.
#include "desktop/Ventana.h"

#include <array>

class Anunciador;
class QLabel;
class QPushButton;

class LibroAbierto : public Ventana {
    Q_OBJECT
public:
    explicit LibroAbierto(const Vista &vista);

    // Draws the rule book's page and page buttons.
    void dibujar(const Vista &vista) override;
    // Says which page a turn lands on.
    void anunciar(const QString &texto);

    QLabel *Image1;                 // the open book, behind everything
    QLabel *Label1;                 // the page's date
    std::array<QLabel *, 14> Label2; // one text line each, index 0 at the top
    QPushButton *Command1;          // "Ya lo he leido todo"
    QPushButton *Command2;          // "Siguiente página"
    QPushButton *Command3;          // "Anterior página"
    Anunciador *anunciador;         // says which page a turn lands on

protected:
    void Load() override;

private:
    void estrecharLineas();
};
