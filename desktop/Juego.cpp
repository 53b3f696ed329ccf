#include "game/Juego.h"

#include "game/Estilo.h"
#include "game/Form1.h"
#include "game/Fuentes.h"
#include "menu/Menu.h"
#include "screens/Acercade.h"
#include "screens/Bicharraco.h"
#include "screens/CajaFuerte.h"
#include "screens/Final.h"
#include "screens/Intro.h"
#include "screens/LibroAbierto.h"
#include "screens/PutaAyuda.h"

#include <QApplication>

namespace {
// Side windows are built the first time they are needed, so start-up builds two.
template <class T>
T &crear(std::unique_ptr<T> &ventana, Juego &juego)
{
    if (!ventana)
        ventana = std::make_unique<T>(juego);
    return *ventana;
}
}  // namespace

Juego::Juego(Plataforma &plataforma) : plataforma_(plataforma)
{
    // Windows are hidden and shown all the time; only the game decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    // The menu bar belongs to its window; asking the desktop for a global one costs a
    // round of plugin loading at start-up.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new EstiloDelJuego);
    instalarFuentes();
    form1_ = std::make_unique<Form1>(*this);
}

Juego::~Juego() = default;

void Juego::iniciar()
{
    form1_->cargar();
}

Menu &Juego::menu() { return crear(menu_, *this); }
LibroAbierto &Juego::libroAbierto() { return crear(libroAbierto_, *this); }
Bicharraco &Juego::bicharraco() { return crear(bicharraco_, *this); }
CajaFuerte &Juego::cajaFuerte() { return crear(cajaFuerte_, *this); }
Intro &Juego::intro() { return crear(intro_, *this); }
PutaAyuda &Juego::putaAyuda() { return crear(putaAyuda_, *this); }
Acercade &Juego::acercade() { return crear(acercade_, *this); }
Final &Juego::final_() { return crear(final__, *this); }

QList<QWidget *> Juego::ventanasVisibles() const
{
    QList<QWidget *> visibles;
    const QWidget *todas[] = {form1_.get(), menu_.get(), libroAbierto_.get(), bicharraco_.get(),
                              cajaFuerte_.get(), intro_.get(), putaAyuda_.get(), acercade_.get(),
                              final__.get()};
    for (const QWidget *v : todas)
        if (v && v->isVisible())
            visibles.append(const_cast<QWidget *>(v));
    return visibles;
}
