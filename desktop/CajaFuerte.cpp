#include "screens/CajaFuerte.h"

#include "game/Form1.h"
#include "game/Fuentes.h"
#include "game/Juego.h"
#include "game/Twips.h"
#include "screens/Final.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr qint16 Abierta = 5;

// The whole lock: the button at `posicion` of the combination (1 to 5; 0 for a button
// outside it) moves `bien` on only from the step just before it, and back to 0 otherwise.
// So a repeated first button starts the entry again too.
qint16 siguienteBien(qint16 bien, int posicion)
{
    return posicion > 0 && bien == posicion - 1 ? qint16(posicion) : qint16(0);
}

struct BotonDeCaja {
    QPushButton *CajaFuerte::*boton;
    const char *nombre;
    const char *texto;
    int left, top;  // twips; every picture button is 975 by 495
    int posicion;   // place in the combination, 0 when it has none
};

// In tab order.
const BotonDeCaja Botones[] = {
    {&CajaFuerte::Huella, "Huella", "Huella", 1440, 2520, 5},
    {&CajaFuerte::Irreconocible, "Irreconocible", "¿?", 2640, 1920, 4},
    {&CajaFuerte::DosLineas, "DosLineas", "Lineas", 1440, 720, 3},
    {&CajaFuerte::Sonrisa, "Sonrisa", "Sonrisa", 1440, 1920, 2},
    {&CajaFuerte::Antorcha, "Antorcha", "Antorcha", 2640, 1320, 1},
    {&CajaFuerte::Tenis, "Tenis", "Tenis", 2640, 3120, 0},
    {&CajaFuerte::Hielo, "Hielo", "Hielo", 1440, 1320, 0},
    {&CajaFuerte::Zombi, "Zombi", "Zombi", 2640, 2520, 0},
    {&CajaFuerte::Planta, "Planta", "Panta", 1440, 3120, 0},
    {&CajaFuerte::Pistola, "Pistola", "Pistola", 2640, 720, 0},
};

}  // namespace

CajaFuerte::CajaFuerte(Juego &j) : Ventana(j, QStringLiteral("Combinación de la caja fuerte"), 5445, 4485)
{
    setObjectName(QStringLiteral("CajaFuerte"));

    Label1 = new QLabel(QStringLiteral("Inicie la combinación"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(1320, 120, 3015, 495));
    Label1->setFont(fuenteSansSerif(12, true, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget *anterior = nullptr;
    for (const BotonDeCaja &d : Botones) {
        auto *b = new QPushButton(QString::fromUtf8(d.texto), this);
        b->setObjectName(QString::fromLatin1(d.nombre));
        b->setGeometry(rectTwips(d.left, d.top, 975, 495));
        b->setFocusPolicy(Qt::StrongFocus);
        this->*d.boton = b;
        connect(b, &QPushButton::clicked, this, [this, p = d.posicion] { pulsar(p); });
        if (anterior)
            setTabOrder(anterior, b);
        anterior = b;
    }

    NiPutaIdea = new QPushButton(QStringLiteral("Ni puta idea"), this);
    NiPutaIdea->setObjectName(QStringLiteral("NiPutaIdea"));
    NiPutaIdea->setGeometry(rectTwips(120, 3960, 1695, 375));
    NiPutaIdea->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(anterior, NiPutaIdea);
    connect(NiPutaIdea, &QPushButton::clicked, this, [this] { volverAlJuego(); });
}

void CajaFuerte::Load()
{
    // Only the focus starts again; `bien` carries over from any earlier visit.
    Huella->setFocus();
}

void CajaFuerte::Unload()
{
    volverAlJuego();
}

void CajaFuerte::pulsar(int posicion)
{
    bien = siguienteBien(bien, posicion);
    if (bien == Abierta)
        AbrirCaja();
}

void CajaFuerte::AbrirCaja()
{
    pasarA(juego.final_());
    juego.form1().llave = 1;
}
