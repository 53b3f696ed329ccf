#include "desktop/Ventana.h"

#include "core/PruebasAventura.h"

#include "desktop/Anunciador.h"
#include "desktop/Form1.h"
#include "desktop/Imagenes.h"
#include "desktop/Juego.h"
#include "desktop/Twips.h"

#include <QCloseEvent>
#include <QLineEdit>

Ventana::Ventana(Juego &j, IdVentana id, int anchoTwips, int altoTwips)
    : QWidget(nullptr), juego(j), id_(id)
{
    instalarRolesAccesibles();
    const QString titulo = qs(fichaVentana(id).titulo);
    setObjectName(qs(fichaVentana(id).nombre));
    setWindowTitle(titulo);
    setWindowIcon(iconoDelJuego());
    setFixedSize(px(anchoTwips), px(altoTwips));
    setAccessibleName(titulo);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Ventana::cargar()
{
    if (!cargada_) {
        cargada_ = true;
        Load();
    }
}

void Ventana::mostrar()
{
    PruebasAventura(juego.aventura()).ponerVentana(id_);
    cargar();
    show();
    activateWindow();
}

Actualizacion Ventana::pulsar(const char *control)
{
    Actualizacion u = juego.aventura().pulsar(id_, control);
    juego.aplicar(u);
    return u;
}

void Ventana::alJuego()
{
    juego.form1().Text1->setFocus();
}

void Ventana::Unload()
{
    juego.aplicar(juego.aventura().cerrar(id_));
}

void Ventana::closeEvent(QCloseEvent *evento)
{
    Unload();
    cargada_ = false;
    hide();
    evento->accept();
}
