#include "screens/Intro.h"

#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Twips.h"
#include "menu/Menu.h"

#include <QPainter>
#include <QPushButton>

Intro::Intro(Juego &j)
    : Ventana(j, QStringLiteral("Introducción ..."), 7470, 7380),
      fondo(imagenInterna(QStringLiteral("intro.jpg"), devicePixelRatioF()))
{
    setObjectName(QStringLiteral("Intro"));
    // The comic is painted, not a control: its story goes to screen readers here.
    setAccessibleDescription(QStringLiteral(
        "Cómic en cuatro viñetas. Un vagabundo muerto de sueño camina de noche por la calle. "
        "Ve una casa en lo alto de una colina, bajo la luna, y como no tiene adónde ir decide "
        "dormir allí. Al día siguiente, la puerta no se abre: está encerrado en una casa "
        "encantada y se pregunta qué hacer."));
    // The usual value of the system colour for menu text shows in the strip below.
    QPalette negro = palette();
    negro.setColor(QPalette::Window, Qt::black);
    setPalette(negro);
    setAutoFillBackground(true);

    Volver = new QPushButton(QStringLiteral("Volver"), this);
    Volver->setObjectName(QStringLiteral("Volver"));
    Volver->setGeometry(rectTwips(240, 6840, 975, 375));
    connect(Volver, &QPushButton::clicked, this, [this] { pasarA(juego.menu()); });
    // Its one button has the keyboard from the start: Space presses it.
    Volver->setFocus();
}

void Intro::Unload()
{
    pasarA(juego.menu());
}

void Intro::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, fondo);
}
