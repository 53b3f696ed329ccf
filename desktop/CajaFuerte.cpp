#include "desktop/CajaFuerte.h"

#include "core/Aventura.h"
#include "desktop/Fuentes.h"
#include "desktop/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The grid of picture buttons, in twips: every one is 975 by 495.
QRect sitio(int columna, int fila)
{
    return rectTwips(1440 + (columna - 1) * 1200, 720 + (fila - 1) * 600, 975, 495);
}

}  // namespace

CajaFuerte::CajaFuerte(const Vista &vista) : Ventana(vista, 5445, 4485)
{
    Label1 = new QLabel(vista.textos.empty() ? QString() : qs(vista.textos.front()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(1320, 120, 3015, 495));
    Label1->setFont(fuenteSansSerif(12, true, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget *anterior = nullptr;
    for (const BotonVista &v : vista.botones) {
        auto *b = new QPushButton(qs(v.texto), this);
        b->setObjectName(QString::fromLatin1(v.id));
        // The one button outside the grid lets the player off, below it.
        b->setGeometry(v.columna > 0 ? sitio(v.columna, v.fila) : rectTwips(120, 3960, 1695, 375));
        b->setFocusPolicy(Qt::StrongFocus);
        connect(b, &QPushButton::clicked, this, [this, nombre = v.id] { pulsar(nombre); });
        if (anterior)
            setTabOrder(anterior, b);
        anterior = b;
    }
    const auto boton = [this](const char *nombre) {
        return findChild<QPushButton *>(QString::fromLatin1(nombre), Qt::FindDirectChildrenOnly);
    };
    DosLineas = boton("DosLineas");
    Pistola = boton("Pistola");
    Hielo = boton("Hielo");
    Antorcha = boton("Antorcha");
    Sonrisa = boton("Sonrisa");
    Irreconocible = boton("Irreconocible");
    Huella = boton("Huella");
    Zombi = boton("Zombi");
    Planta = boton("Planta");
    Tenis = boton("Tenis");
    NiPutaIdea = boton("NiPutaIdea");
}

void CajaFuerte::Load()
{
    // Only the focus starts again; the count of the entry carries over from any earlier visit.
    Huella->setFocus();
}
