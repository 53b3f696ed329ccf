/*
 * Builds the introduction window: the built-in intro.jpg is painted unscaled at the top-left over
 * a black background, with a Volver button below. Both the button and closing the window pass to
 * the main menu.
 */
#include "screens/Intro.h"

#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Twips.h"
#include "menu/Menu.h"

#include <QPainter>
#include <QPushButton>

Intro::Intro(Juego &j)
    : Ventana(j, QStringLiteral("Introducción ..."), 7470, 7380),
      fondo(imagenInterna(QStringLiteral("intro.jpg")))
{
    setObjectName(QStringLiteral("Intro"));
    // The usual value of the system colour for menu text shows in the strip below.
    QPalette negro = palette();
    negro.setColor(QPalette::Window, Qt::black);
    setPalette(negro);
    // Without auto-fill, the black palette colour would not be painted behind the picture.
    setAutoFillBackground(true);

    Volver = new QPushButton(QStringLiteral("Volver"), this);
    Volver->setObjectName(QStringLiteral("Volver"));
    Volver->setGeometry(rectTwips(240, 6840, 975, 375));
    connect(Volver, &QPushButton::clicked, this, [this] { pasarA(juego.menu()); });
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
