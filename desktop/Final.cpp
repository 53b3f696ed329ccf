#include "screens/Final.h"

#include "game/Fuentes.h"
#include "game/Juego.h"
#include "game/Plataforma.h"
#include "game/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString TextoFinal = QStringLiteral(
    "Has acertado la combinación de la caja fuerte, y has cogido la llave de la puerta "
    "principal que había en el interior,  ¡la clave eran los cuadros!.  Enhorabuena, has "
    "podido salir de la casa tranquilamente. Pero, por desgracia, sin querer te dejas la "
    "puerta abierta ... ¿Será eso, gesto de irresponsabilidad en un futuro ...?, todo se "
    "verá a su tiempo.");
}

Final::Final(Juego &j) : Ventana(j, QStringLiteral("Fin del juego"), 6150, 3090)
{
    setObjectName(QStringLiteral("Final"));

    Label1 = new QLabel(QStringLiteral("¡¡Enhorabuena, te has pasado el juego!!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(fuenteArial(12, true, true));
    Label1->setGeometry(rectTwips(600, 240, 5055, 735));

    Label2 = new QLabel(TextoFinal, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(rectTwips(480, 1080, 5295, 1095));

    Command1 = new QPushButton(QStringLiteral("FIN"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(fuenteSansSerif(12, true));
    Command1->setGeometry(rectTwips(2520, 2400, 855, 375));
    // The last window of a game: no goodbye box, nothing saved.
    connect(Command1, &QPushButton::clicked, this, [this] { juego.plataforma().terminar(0); });
    // Its one button has the keyboard from the start: Space presses it.
    Command1->setFocus();
}

void Final::Unload()
{
    juego.plataforma().terminar(0);
}
