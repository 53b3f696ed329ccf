#include "desktop/CajaFuerte.h"

#include "desktop/Form1.h"
#include "desktop/Fuentes.h"
#include "desktop/Juego.h"
#include "desktop/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Where each picture button stands, in the rule book's tab order; what it means is the
// rule book's.
struct Sitio {
    QPushButton *CajaFuerte::*boton;
    int left, top;  // twips; every picture button is 975 by 495
};
const Sitio Sitios[] = {
    {&CajaFuerte::Huella, 1440, 2520},   {&CajaFuerte::Irreconocible, 2640, 1920},
    {&CajaFuerte::DosLineas, 1440, 720}, {&CajaFuerte::Sonrisa, 1440, 1920},
    {&CajaFuerte::Antorcha, 2640, 1320}, {&CajaFuerte::Tenis, 2640, 3120},
    {&CajaFuerte::Hielo, 1440, 1320},    {&CajaFuerte::Zombi, 2640, 2520},
    {&CajaFuerte::Planta, 1440, 3120},   {&CajaFuerte::Pistola, 2640, 720},
};

}  // namespace

CajaFuerte::CajaFuerte(Juego &j) : Ventana(j, IdVentana::CajaFuerte, 5445, 4485)
{
    const FichaVentana &ficha = fichaVentana(IdVentana::CajaFuerte);

    Label1 = new QLabel(qs(ficha.textos[0].texto), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(1320, 120, 3015, 495));
    Label1->setFont(fuenteSansSerif(12, true, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget *anterior = nullptr;
    const std::vector<BotonDeCaja> &botones = botonesCaja();
    for (std::size_t i = 0; i < botones.size(); ++i) {
        auto *b = new QPushButton(qs(botones[i].texto), this);
        b->setObjectName(qs(botones[i].nombre));
        b->setGeometry(rectTwips(Sitios[i].left, Sitios[i].top, 975, 495));
        b->setFocusPolicy(Qt::StrongFocus);
        this->*Sitios[i].boton = b;
        connect(b, &QPushButton::clicked, this, [this, nombre = botones[i].nombre] { pulsar(nombre); });
        if (anterior)
            setTabOrder(anterior, b);
        anterior = b;
    }

    NiPutaIdea = new QPushButton(qs(ficha.botones.back().texto), this);
    NiPutaIdea->setObjectName(QStringLiteral("NiPutaIdea"));
    NiPutaIdea->setGeometry(rectTwips(120, 3960, 1695, 375));
    NiPutaIdea->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(anterior, NiPutaIdea);
    connect(NiPutaIdea, &QPushButton::clicked, this, [this] {
        pulsar("NiPutaIdea");
        alJuego();
    });
}

void CajaFuerte::Load()
{
    // Only the focus starts again; `bien` carries over from any earlier visit.
    Huella->setFocus();
}

void CajaFuerte::Unload()
{
    Ventana::Unload();
    alJuego();
}

int CajaFuerte::bien() const
{
    return juego.aventura().bien();
}
