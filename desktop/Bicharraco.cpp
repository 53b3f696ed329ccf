/*
 * Builds the creature window: its picture as the background, the question above the buttons, and
 * one button per choice of eleccionesBicharraco(), each sending its own name through pulsar. The
 * i-th choice is placed by the i-th Sitios entry, which gives its height and the member that keeps
 * the button. The tab order is fixed once all five exist, and Load puts the focus back on Chiste.
 */
#include "desktop/Bicharraco.h"

#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

// Where each answer stands; what it says and does is the rule book's.
struct Sitio {
    // The member that keeps the button, filled through this->* in the loop.
    QPushButton *Bicharraco::*boton;
    int top;  // twips; all share left 120, width 4215, height 255
};
const Sitio Sitios[] = {
    {&Bicharraco::Chiste, 6120}, {&Bicharraco::Culo, 6480},     {&Bicharraco::Pegarle, 6840},
    {&Bicharraco::Escupir, 7200}, {&Bicharraco::Alejarse, 7560},
};

}  // namespace

Bicharraco::Bicharraco(const Vista &vista) : Ventana(vista, 4395, 7845)
{

    Fondo = new QLabel(this);
    Fondo->setObjectName(QStringLiteral("Fondo"));
    Fondo->setAccessibleName(qs(vista.descripcion));
    Fondo->setPixmap(imagenInterna(qs(vista.dibujo + ".jpg"), devicePixelRatioF()));
    Fondo->move(0, 0);
    Fondo->resize(Fondo->pixmap().deviceIndependentSize().toSize());

    // Created before the buttons: its box reaches under the first of them.
    Label1 = new QLabel(qs(PreguntaBicharraco), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(120, 5640, 4215, 615));
    Label1->setFont(fuenteArial(8.25, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::vector<Eleccion> &elecciones = eleccionesBicharraco();
    for (std::size_t i = 0; i < elecciones.size(); ++i) {
        const Eleccion &e = elecciones[i];
        auto *b = new QPushButton(qs(e.texto), this);
        b->setObjectName(qs(e.nombre));
        b->setGeometry(rectTwips(120, Sitios[i].top, 4215, 255));
        b->setFocusPolicy(Qt::StrongFocus);
        this->*Sitios[i].boton = b;
        connect(b, &QPushButton::clicked, this, [this, nombre = e.nombre] { pulsar(nombre); });
    }
    // The tab order differs from the screen order: Pegarle, third on screen, is reached last.
    setTabOrder(Chiste, Culo);
    setTabOrder(Culo, Escupir);
    setTabOrder(Escupir, Alejarse);
    setTabOrder(Alejarse, Pegarle);
}

void Bicharraco::Load()
{
    Chiste->setFocus();
}
