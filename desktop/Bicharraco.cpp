#include "screens/Bicharraco.h"

#include "game/Form1.h"
#include "game/Fuentes.h"
#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

struct Eleccion {
    QPushButton *Bicharraco::*boton;
    const char *nombre;
    const char *texto;
    int top;                              // twips; all share left 120, width 4215, height 255
    std::vector<const char *> lineas;
    bool pega;                            // the one choice that knocks out a tooth
};

// Top to bottom, as they stand in the window.
const Eleccion Elecciones[] = {
    {&Bicharraco::Chiste, "Chiste", "Contarle un chiste verde", 6120,
     {"- Este era un tío que se va a follar al puticlú",
      "con cien duros y dice ... ¡coño, no me acuerdo!.",
      "De todos modos, no ha pasado nada."},
     false},
    {&Bicharraco::Culo, "Culo", "Enseñarle el culo", 6480,
     {"¡¡Toma culo, bicharraco feo!!", "...No ha pasado nada...", "A lo mejor no le mola mi culo, ¿no?"},
     false},
    {&Bicharraco::Pegarle, "Pegarle", "Intentar pegarle", 6840,
     {"¡¡Toma puñetazo bicho feo!!", "Coño, le he arrancado un diente, lo cogeré",
      "¡Este tío no tiene cojones a volver salir!", "otra vez ..."},
     true},
    {&Bicharraco::Escupir, "Escupir", "Escupirle", 7200,
     {"¡¡Toma gargajo verde!!", "No ha pasado nada, y eso que el gargajo era", "de mocos verdes y rojos ..."},
     false},
    {&Bicharraco::Alejarse, "Alejarse", "Alejarse", 7560,
     {"¡Coño!, que bicho más feo, será mejor que me aleje", "de esa cosa ..."},
     false},
};

}  // namespace

Bicharraco::Bicharraco(Juego &j) : Ventana(j, QStringLiteral("Nublerio en \"La Zurrumbla\""), 4395, 7845)
{
    setObjectName(QStringLiteral("Bicharraco"));

    Fondo = new QLabel(this);
    Fondo->setObjectName(QStringLiteral("Fondo"));
    Fondo->setAccessibleName(QStringLiteral("Un bicho enorme sale del vater"));
    Fondo->setPixmap(imagenInterna(QStringLiteral("bicharraco.jpg"), devicePixelRatioF()));
    Fondo->move(0, 0);
    Fondo->resize(Fondo->pixmap().deviceIndependentSize().toSize());

    // Created before the buttons: its box reaches under the first of them.
    Label1 = new QLabel(
        QStringLiteral("Te acercas al vater y te sale un bicho muy grande y con cara de imbecil... ¿Qué haces?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(120, 5640, 4215, 615));
    Label1->setFont(fuenteArial(8.25, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (const Eleccion &e : Elecciones) {
        auto *b = new QPushButton(QString::fromUtf8(e.texto), this);
        b->setObjectName(QString::fromLatin1(e.nombre));
        b->setGeometry(rectTwips(120, e.top, 4215, 255));
        b->setFocusPolicy(Qt::StrongFocus);
        this->*e.boton = b;
        QStringList lineas;
        for (const char *l : e.lineas)
            lineas << QString::fromUtf8(l);
        connect(b, &QPushButton::clicked, this, [this, lineas, pega = e.pega] { responder(lineas, pega); });
    }
    setTabOrder(Chiste, Culo);
    setTabOrder(Culo, Escupir);
    setTabOrder(Escupir, Alejarse);
    setTabOrder(Alejarse, Pegarle);
}

void Bicharraco::Load()
{
    Chiste->setFocus();
}

void Bicharraco::Unload()
{
    volverAlJuego();
}

void Bicharraco::responder(const QStringList &lineas, bool pega)
{
    volverAlJuego();
    Form1 &f = juego.form1();
    // Added to what the list holds: the interpreter emptied it before opening this window.
    for (const QString &l : lineas)
        f.EscribirLinea(l);
    if (pega) {
        f.Diente = 1;
        f.NoSalir = 1;
    }
    f.anunciarRespuesta();
}
