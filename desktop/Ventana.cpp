#include "game/Ventana.h"

#include "game/Anunciador.h"
#include "game/Form1.h"
#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Twips.h"

#include <QCloseEvent>
#include <QLineEdit>

Ventana::Ventana(Juego &j, const QString &titulo, int anchoTwips, int altoTwips)
    : QWidget(nullptr), juego(j)
{
    instalarRolesAccesibles();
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

void Ventana::pasarA(Ventana &otra)
{
    hide();
    otra.mostrar();
}

void Ventana::volverAlJuego()
{
    Form1 &f = juego.form1();
    pasarA(f);
    f.Text1->setFocus();
}

void Ventana::closeEvent(QCloseEvent *evento)
{
    Unload();
    cargada_ = false;
    hide();
    evento->accept();
}
