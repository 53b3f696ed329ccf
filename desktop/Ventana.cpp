#include "desktop/Ventana.h"

#include "desktop/Anunciador.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QCloseEvent>

Ventana::Ventana(IdVentana id, int anchoTwips, int altoTwips) : QWidget(nullptr), id_(id)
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
    cargar();
    show();
    activateWindow();
}

void Ventana::dibujar(const Vista &) {}

void Ventana::closeEvent(QCloseEvent *evento)
{
    emit cerrado(id_);
    cargada_ = false;
    hide();
    evento->accept();
}
