#include "desktop/Juego.h"

#include "desktop/Acercade.h"
#include "desktop/Bicharraco.h"
#include "desktop/CajaFuerte.h"
#include "desktop/Estilo.h"
#include "desktop/Final.h"
#include "desktop/Form1.h"
#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Intro.h"
#include "desktop/LibroAbierto.h"
#include "desktop/Menu.h"
#include "desktop/Plataforma.h"
#include "desktop/PutaAyuda.h"
#include "sistema/PartidaEnDisco.h"
#include "sistema/Reloj.h"

#include <QApplication>

// The rule book's world on the desktop: the clock, the saved game in the current folder,
// and the room pictures of Fondos/.
class Juego::EntornoEscritorio : public Entorno {
public:
    explicit EntornoEscritorio(Juego &j) : juego(j) {}

    std::uint32_t sorteo() override
    {
        // The platform's clock, so that tests can stop it.
        return sorteoDeSegundos(juego.plataforma().segundosDesdeMedianoche());
    }

    std::optional<std::string> leerGuardada() override { return leerFicheroPartida("."); }

    ResultadoGuardado escribirGuardada(std::string_view bytes) override
    {
        return guardarFicheroPartida(".", bytes).paraElReglamento();
    }

    bool hayFondo(std::string_view fichero) override
    {
        return juego.form1().hayFondo(qs(std::string(fichero)));
    }

private:
    Juego &juego;
};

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

Juego::Juego(Plataforma &plataforma)
    : plataforma_(plataforma), entorno_(std::make_unique<EntornoEscritorio>(*this)),
      aventura_(std::make_unique<Aventura>(*entorno_))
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

Ventana &Juego::ventana(IdVentana id)
{
    switch (id) {
    case IdVentana::Form1: return *form1_;
    case IdVentana::Menu: return menu();
    case IdVentana::LibroAbierto: return libroAbierto();
    case IdVentana::Bicharraco: return bicharraco();
    case IdVentana::CajaFuerte: return cajaFuerte();
    case IdVentana::Intro: return intro();
    case IdVentana::PutaAyuda: return putaAyuda();
    case IdVentana::Acercade: return acercade();
    case IdVentana::Final: return final_();
    }
    return *form1_;
}

void Juego::aplicar(const Actualizacion &u)
{
    Form1 &f = *form1_;
    if (u.limpiar)
        f.Limpiar();
    for (const std::string &linea : u.lineas)
        f.EscribirLinea(qs(linea));
    if (!u.fondo.empty())
        f.CambiarFondo(qs(u.fondo));
    if (u.figuras)
        f.dibujarFiguras();
    if (u.pagina && libroAbierto_)
        libroAbierto_->MostrarPagina();
    if (u.ventana) {
        // One window on screen: whichever shows now is hidden before the next one shows.
        Ventana &otra = ventana(*u.ventana);
        for (QWidget *w : ventanasVisibles())
            if (w != &otra)
                w->hide();
        otra.mostrar();
    }
    if (u.ventana || !u.fondo.empty())
        f.describirSala();
    for (const Mensaje &m : u.mensajes)
        plataforma_.mensaje(qs(m.texto), qs(m.titulo),
                            m.exclamacion ? Plataforma::Icono::Exclamacion : Plataforma::Icono::Ninguno);
    if (u.fin)
        plataforma_.terminar(*u.fin);
}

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
