#include "desktop/Juego.h"

#include "core/Rotulos.h"
#include "desktop/Acercade.h"
#include "desktop/Bicharraco.h"
#include "desktop/CajaFuerte.h"
#include "desktop/Estilo.h"
#include "desktop/Final.h"
#include "desktop/Form1.h"
#include "desktop/Fuentes.h"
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
        return juego.dibujos().hayFondo(qs(std::string(fichero)), juego.form1().devicePixelRatioF());
    }

private:
    Juego &juego;
};

Juego::Juego(Plataforma &plataforma)
    : plataforma_(plataforma), dibujos_(plataforma), entorno_(std::make_unique<EntornoEscritorio>(*this)),
      aventura_(std::make_unique<Aventura>(*entorno_)), voz_(plataforma),
      pasos_(todasLasFiguras().size()), ficheroPaso_(todasLasFiguras().size())
{
    // Windows are hidden and shown all the time; only the game decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    // The menu bar belongs to its window; asking the desktop for a global one costs a
    // round of plugin loading at start-up.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new EstiloDelJuego);
    instalarFuentes();
    form1_ = std::make_unique<Form1>(aventura_->vistaDe(IdVentana::Form1));
    conectar(*form1_);
    Form1 *f = form1_.get();
    QObject::connect(f, &Form1::ordenEscrita, f, [this](const QString &texto) { orden(texto); });
    QObject::connect(f, &Form1::escapePulsado, f, [this] { responder(aventura_->escape(), false); });
    QObject::connect(f, &Form1::ratonEnFondo, f, [this](QPointF twips) {
        form1_->mostrarNombre(qs(aventura_->nombreEn(twips.x(), twips.y())));
    });
    // Icons and enemies name themselves only in their own room.
    QObject::connect(f, &Form1::ratonSobreFigura, f,
                     [this](Imagen imagen) { form1_->mostrarNombre(qs(aventura_->nombreFigura(imagen))); });

    // One clock for every enemy, steady at the rule book's period, measured as it goes.
    reloj_.setInterval(PeriodoRelojMs);
    reloj_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&reloj_, &QTimer::timeout, &reloj_, [this] {
        const double ms = double(medido_.nsecsElapsed()) / 1e6;
        medido_.start();
        avanzar(ms);
    });

    QObject::connect(&voz_, &Voz::cambiada, &voz_, [this](bool activa) {
        if (menu_)
            menu_->mostrarVoz(activa);
    });
    QObject::connect(&voz_, &Voz::sinVozEspanola, &voz_, [this] {
        plataforma_.mensaje(qs(rotulo::SinVozEspanola), qs(rotulo::Aviso), Plataforma::Icono::Ninguno);
    });
    if (plataforma_.vozRecordada())
        voz_.activar(true, false);
}

Juego::~Juego() = default;

void Juego::iniciar()
{
    form1_->cargar();
    const Actualizacion u = aventura_->iniciar();
    form1_->ponerFondoInterno(qs(aventura_->fondoActual()));
    aplicar(u);
}

void Juego::conectar(Ventana &v)
{
    QObject::connect(&v, &Ventana::pulsado, &v,
                     [this](IdVentana ventana, const char *control) { pulsar(ventana, control); });
    QObject::connect(&v, &Ventana::cerrado, &v, [this](IdVentana ventana) { cerrar(ventana); });
    QObject::connect(&v, &Ventana::teclaVoz, &v, [this] { voz_.alternar(); });
    QObject::connect(&v, &Ventana::teclaRepetir, &v, [this] { voz_.repetir(); });
}

// Side windows are built the first time they are needed, so start-up builds two.
template <class T>
T &Juego::crear(std::unique_ptr<T> &ventana, IdVentana id)
{
    if (!ventana) {
        ventana = std::make_unique<T>(aventura_->vistaDe(id));
        conectar(*ventana);
    }
    return *ventana;
}

Menu &Juego::menu()
{
    if (!menu_) {
        crear(menu_, IdVentana::Menu);
        menu_->mostrarVoz(voz_.activa());
        QObject::connect(menu_.get(), &Menu::vozElegida, menu_.get(), [this](bool activa) { voz_.activar(activa); });
    }
    return *menu_;
}
LibroAbierto &Juego::libroAbierto() { return crear(libroAbierto_, IdVentana::LibroAbierto); }
Bicharraco &Juego::bicharraco() { return crear(bicharraco_, IdVentana::Bicharraco); }
Intro &Juego::intro() { return crear(intro_, IdVentana::Intro); }
PutaAyuda &Juego::putaAyuda() { return crear(putaAyuda_, IdVentana::PutaAyuda); }
Acercade &Juego::acercade() { return crear(acercade_, IdVentana::Acercade); }
Final &Juego::final_() { return crear(final__, IdVentana::Final); }

CajaFuerte &Juego::cajaFuerte()
{
    // Its picture buttons stand where the rule book's view of it puts them.
    if (!cajaFuerte_) {
        cajaFuerte_ = std::make_unique<CajaFuerte>(aventura_->vistaDe(IdVentana::CajaFuerte));
        conectar(*cajaFuerte_);
    }
    return *cajaFuerte_;
}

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

void Juego::orden(const QString &texto)
{
    responder(aventura_->orden(texto.toStdString()), false);
}

void Juego::pulsar(IdVentana v, const char *control)
{
    const Actualizacion u = aventura_->pulsar(v, control);
    responder(u, u.ventana == IdVentana::Form1);
}

void Juego::cerrar(IdVentana v)
{
    const Actualizacion u = aventura_->cerrar(v);
    // The main menu's close box leaves the keyboard where it was in the game window.
    responder(u, u.ventana == IdVentana::Form1 && claseVentana(v) == ClaseVentana::Lateral);
}

void Juego::responder(const Actualizacion &u, bool alJuego)
{
    aplicar(u);
    if (alJuego)
        form1_->enfocarOrden();
    anunciar(u);
}

void Juego::anunciar(const Actualizacion &u)
{
    // In the house every answer is said; a side window that opens is read as a dialog, and
    // the diary only says which page a turn lands on.
    if (form1_->isVisible())
        form1_->anunciar(qs(u.anuncio));
    else if (u.pagina && libroAbierto_ && libroAbierto_->isVisible())
        libroAbierto_->anunciar(qs(u.anuncio));
}

void Juego::hablar(const Actualizacion &u)
{
    // The voice says the same words as the screen reader, wherever they come from.
    if (!u.anuncio.empty() || (u.limpiar && form1_->isVisible()))
        voz_.anunciar(qs(u.anuncio));
}

void Juego::aplicar(const Actualizacion &u)
{
    dibujar(u, u.figuras ? aventura_->figuras() : std::vector<FiguraVista>(), true);
}

void Juego::dibujar(const Actualizacion &u, std::vector<FiguraVista> figuras, bool releerSala)
{
    Form1 &f = *form1_;
    Escenario escenario;
    ImagenCargada fondo;
    if (!u.fondo.empty()) {
        fondo = dibujos_.fondo(qs(u.fondo), f.devicePixelRatioF());
        escenario.fondo = fondo.pixmap;
        if (fondo.pixmap.isNull()) {
            // Play goes on over a plain wall rather than the last room's picture.
            escenario.fondo = QPixmap(AnchoFondo, AltoFondo);
            escenario.fondo.fill(QColor(0x2b, 0x24, 0x1e));
        }
    }
    if (u.figuras) {
        escenario.figuras = std::move(figuras);
        escenario.pasos = pasos_;
    }
    if (releerSala)
        escenario.descripcion = qs(aventura_->cosasDeLaSala());
    f.dibujar(u, escenario);
    if (!u.fondo.empty() && fondo.pixmap.isNull())
        plataforma_.mensaje(fondo.error, qs(rotulo::Aviso), Plataforma::Icono::Ninguno);
    if (u.vista && u.vista->id != IdVentana::Form1)
        ventana(u.vista->id).dibujar(*u.vista);
    if (u.ventana) {
        // One window on screen: whichever shows now is hidden before the next one shows.
        Ventana &otra = ventana(*u.ventana);
        for (QWidget *w : ventanasVisibles())
            if (w != &otra)
                w->hide();
        otra.mostrar();
    }
    // Before any message box, which waits for the player.
    hablar(u);
    for (const Mensaje &m : u.mensajes)
        plataforma_.mensaje(qs(m.texto), qs(m.titulo),
                            m.exclamacion ? Plataforma::Icono::Exclamacion : Plataforma::Icono::Ninguno);
    if (u.fin)
        plataforma_.terminar(*u.fin);
    ponerEnHora();
}

void Juego::avanzar(double ms)
{
    // Where each figure stands before the ticks, to tell which enemies stepped.
    struct Antes {
        int left = 0;
        Mirada mirada = Mirada::SinCambio;
        bool visible = false;
    };
    const std::vector<Figura> &todas = todasLasFiguras();
    std::vector<Antes> antes(todas.size());
    for (std::size_t i = 0; i < todas.size(); ++i)
        if (todas[i].paseo)
            antes[i] = {aventura_->left(todas[i].imagen), aventura_->mirada(todas[i].imagen),
                        aventura_->visible(todas[i].imagen)};
        else
            antes[i].visible = aventura_->visible(todas[i].imagen);
    const Actualizacion u = aventura_->avanzar(ms);
    if (!u.figuras) {
        dibujar(u, {}, !u.vacia());
        return;
    }
    std::vector<FiguraVista> ahora = aventura_->figuras();
    // What is in the room is read again only when more than places and facings changed.
    Actualizacion resto = u;
    resto.figuras = false;
    bool releerSala = !resto.vacia();
    bool leido = false;
    for (std::size_t i = 0; i < ahora.size() && i < antes.size(); ++i) {
        const FiguraVista &v = ahora[i];
        releerSala = releerSala || v.visible != antes[i].visible;
        if (!v.figura->paseo ||
            (aventura_->left(v.figura->imagen) == antes[i].left && v.mirada == antes[i].mirada))
            continue;
        // A step shows the picture of the way the enemy faces, read from Malos/ the first
        // time; a picture that cannot be read leaves the one it had.
        if (v.sprite == ficheroPaso_[i])
            continue;
        ficheroPaso_[i] = v.sprite;
        const QPixmap img = dibujos_.sprite(qs(v.sprite), form1_->devicePixelRatioF());
        if (!img.isNull())
            pasos_[i] = img;
        leido = true;
    }
    // A picture that could not be read says so in a box, and the clock goes on meanwhile.
    if (leido)
        ahora = aventura_->figuras();
    dibujar(u, std::move(ahora), releerSala);
}

void Juego::ponerEnHora()
{
    if (!aventura_->enMarcha()) {
        reloj_.stop();
    } else if (!reloj_.isActive()) {
        medido_.start();
        reloj_.start();
    }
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
