#include "desktop/Acercade.h"

#include "core/Rotulos.h"

#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QLabel>
#include <QPushButton>

Acercade::Acercade(const Vista &vista) : Ventana(vista, 5475, 5610)
{
    // The credits are painted, and a screen reader passes over one-word labels such as
    // the web address: both are told here, and read when the window opens.
    setAccessibleDescription(qs(vista.descripcion));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(qs(rotulo::Creditos));
    const QPixmap creditos = imagenInterna(qs(vista.dibujo + ".jpg"), devicePixelRatioF());
    Image1->setPixmap(creditos);
    // An image box is as large as its picture.
    Image1->setGeometry(QRect(QPoint(px(120), px(120)), creditos.deviceIndependentSize().toSize()));

    Label1 = new QLabel(qs(vista.textos[0]), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fuenteSansSerif(9.75));
    Label1->setGeometry(rectTwips(240, 3960, 4575, 255));

    Label2 = new QLabel(qs(vista.textos[1]), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fuenteSansSerif(9.75));
    Label2->setGeometry(rectTwips(240, 4200, 4455, 255));

    Command1 = new QPushButton(qs(vista.botones[0].texto), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectTwips(240, 4920, 1095, 495));
    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    // Its one button has the keyboard from the start: Space presses it.
    Command1->setFocus();
}
