#pragma once
// The introduction: a comic strip that tells how the story begins. Goes back to the menu.
#include "desktop/Ventana.h"

#include <QPixmap>

class QPushButton;

class Intro : public Ventana {
    Q_OBJECT
public:
    explicit Intro(const Vista &vista);

    QPushButton *Volver;
    // Drawn from the top-left corner, leaving a strip at the bottom for the button.
    const QPixmap fondo;

protected:
    void paintEvent(QPaintEvent *evento) override;
};
