#include "desktop/Intro.h"

#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QPainter>
#include <QPushButton>

Intro::Intro(const Vista &vista)
    : Ventana(vista, 7470, 7380),
      fondo(imagenInterna(qs(vista.dibujo + ".jpg"), devicePixelRatioF()))
{
    // The comic is painted, not a control: its story goes to screen readers here.
    setAccessibleDescription(qs(vista.descripcion));
    // The usual value of the system colour for menu text shows in the strip below.
    QPalette negro = palette();
    negro.setColor(QPalette::Window, Qt::black);
    setPalette(negro);
    setAutoFillBackground(true);

    Volver = new QPushButton(qs(vista.botones[0].texto), this);
    Volver->setObjectName(QStringLiteral("Volver"));
    Volver->setGeometry(rectTwips(240, 6840, 975, 375));
    connect(Volver, &QPushButton::clicked, this, [this] { pulsar("Volver"); });
    // Its one button has the keyboard from the start: Space presses it.
    Volver->setFocus();
}

void Intro::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, fondo);
}
