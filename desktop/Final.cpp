#include "desktop/Final.h"

#include "desktop/Fuentes.h"
#include "desktop/Twips.h"

#include <QLabel>
#include <QPushButton>

Final::Final(const Vista &vista) : Ventana(vista, 6150, 3090)
{

    Label1 = new QLabel(qs(vista.textos[0]), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(fuenteArial(12, true, true));
    Label1->setGeometry(rectTwips(600, 240, 5055, 735));

    Label2 = new QLabel(qs(vista.textos[1]), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(rectTwips(480, 1080, 5295, 1095));

    Command1 = new QPushButton(qs(vista.botones[0].texto), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(fuenteSansSerif(12, true));
    Command1->setGeometry(rectTwips(2520, 2400, 855, 375));
    // The last window of a game: no goodbye box, nothing saved.
    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    // Its one button has the keyboard from the start: Space presses it.
    Command1->setFocus();
}
