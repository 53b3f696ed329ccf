#include "game/Form1.h"

#include "game/Anunciador.h"
#include "game/Coincide.h"
#include "game/Fuentes.h"
#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Plataforma.h"
#include "game/Twips.h"
#include "game/Zonas.h"
#include "menu/Menu.h"
#include "screens/Bicharraco.h"
#include "screens/CajaFuerte.h"
#include "screens/LibroAbierto.h"
#include "screens/PutaAyuda.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <utility>

namespace {

const QString Titulo = QStringLiteral("Nublerio en \"La Zurrumbla\"");
const QString Adios = QStringLiteral("¡Gracias por jugar!, y vuelva pronto");
const QSize TamFondo(651, 474);

// The usual values of the system colours the window was drawn with.
const QColor TextoDeBoton(Qt::black);
const QColor TextoDeTitulo(Qt::white);
const QColor TextoDeTituloInactivo(0xd4, 0xd0, 0xc8);

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, QRect geometria)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(geometria);
    return b;
}

CajaImagen *cajaImagen(QWidget *padre, const char *nombre, const QString &accesible,
                       const char *imagen, QSize tamano, QPoint esquinaTwips)
{
    auto *c = new CajaImagen(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setAccessibleName(accesible);
    c->ponerImagenInterna(QString::fromLatin1(imagen), tamano);
    c->move(px(esquinaTwips.x()), px(esquinaTwips.y()));
    return c;
}

// The icons and enemies, the room each belongs to, and the name it goes by there.
struct Figura {
    CajaImagen *Form1::*caja;
    int sala;
    const char *nombre;
};
constexpr Figura Figuras[] = {
    {&Form1::Libro, 7, "Diario"},
    {&Form1::Pistolita, 3, "Pistola"},
    {&Form1::Zombi1, 2, "Zombi"},
    {&Form1::Zombi2, 5, "Fantasma"},
};

}  // namespace

CajaImagen::CajaImagen(QWidget *padre) : QLabel(padre)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CajaImagen::ponerImagen(const QPixmap &imagen)
{
    // An image box takes the size of its picture: never stretched. A 2x picture is as
    // large as its 1x file on screen.
    pendiente_.clear();
    setPixmap(imagen);
    resize(imagen.deviceIndependentSize().toSize());
}

void CajaImagen::ponerImagenInterna(const QString &nombre, QSize tamano)
{
    pendiente_ = nombre;
    resize(tamano);
}

void CajaImagen::showEvent(QShowEvent *evento)
{
    if (!pendiente_.isEmpty())
        ponerImagen(imagenInterna(std::exchange(pendiente_, QString()), devicePixelRatioF()));
    QLabel::showEvent(evento);
}

void CajaImagen::mouseMoveEvent(QMouseEvent *evento)
{
    emit ratonMovido(evento->position() * TwipsPorPixel);
    QLabel::mouseMoveEvent(evento);
}

Form1::Form1(Juego &j) : Ventana(j, Titulo, 9630, 7800)
{
    setObjectName(QStringLiteral("Form1"));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, TextoDeBoton);
    setPalette(fondo);
    setAutoFillBackground(true);

    // Created bottom to top: the room picture lies beneath everything.
    Image1 = cajaImagen(this, "Image1", QStringLiteral("Habitación"),
                        "casa1.jpg", TamFondo, {-120, -120});

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // No accessible name: the screen reader reads the label's own text, the thing's name.
    Label1->setGeometry(rectTwips(2640, 7440, 1575, 255));
    Label1->setFont(fuenteSansSerif(8.25, true));
    Label1->setAutoFillBackground(true);
    QPalette gris = Label1->palette();
    gris.setColor(QPalette::Window, TextoDeTituloInactivo);
    gris.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(gris);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(px(4320), px(7080), 1, px(7680) - px(7080));
    Line1->setAutoFillBackground(true);
    QPalette blanco = Line1->palette();
    blanco.setColor(QPalette::Window, TextoDeTitulo);
    Line1->setPalette(blanco);

    Zombi1 = cajaImagen(this, "Zombi1", QStringLiteral("Zombi"),
                        "zombi.gif", {100, 210}, {7080, 3360});
    Pistolita = cajaImagen(this, "Pistolita", QStringLiteral("Pistola"),
                           "pistola.gif", {28, 28}, {5760, 4800});
    Zombi2 = cajaImagen(this, "Zombi2", QStringLiteral("Fantasma"),
                        "fantasma.gif", {100, 153}, {3600, 3960});
    Libro = cajaImagen(this, "Libro", QStringLiteral("Diario"),
                       "libro.gif", {28, 28}, {9120, 4440});
    for (CajaImagen *c : {Zombi1, Pistolita, Zombi2, Libro}) {
        c->hide();
        c->setEnabled(false);
    }
    leftZombi1_ = paseoZombi.casa;
    leftZombi2_ = paseoFantasma.casa;

    Command1 = boton(this, "Command1", QStringLiteral("Menu"), rectTwips(120, 7440, 735, 255));
    Command2 = boton(this, "Command2", QStringLiteral("Ayuda"), rectTwips(960, 7440, 735, 255));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Respuestas"));
    List1->setGeometry(rectTwips(4440, 7080, 5055, 645));
    List1->setSortingEnabled(false);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Orden"));
    Text1->setGeometry(rectTwips(120, 7080, 4095, 285));
    Text1->installEventFilter(this);

    Command3 = boton(this, "Command3", QStringLiteral("Objetos"), rectTwips(1800, 7440, 735, 255));

    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command2, List1, Text1, Command3})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, List1);
    setTabOrder(List1, Text1);
    setTabOrder(Text1, Command3);
    // The room picture last, reached by Tab only: a click leaves the focus in the command
    // box. Its description names the room's things for a screen reader.
    Image1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Command3, Image1);
    anunciador = new Anunciador(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    for (QTimer *t : {Timer1, Timer2}) {
        t->setInterval(PeriodoPasoMs);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);

    connect(Command1, &QPushButton::clicked, this, [this] { pasarA(juego.menu()); });
    connect(Command2, &QPushButton::clicked, this, [this] { pasarA(juego.putaAyuda()); });
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    connect(Image1, &CajaImagen::ratonMovido, this,
            [this](QPointF p) { Label1->setText(nombreZona(pantalla, p.x(), p.y())); });
    // Icons and enemies name themselves only in their own room.
    for (const Figura &f : Figuras) {
        const QString nombre = QString::fromUtf8(f.nombre);
        connect(this->*f.caja, &CajaImagen::ratonMovido, this,
                [this, sala = f.sala, nombre] { Label1->setText(pantalla == sala ? nombre : QString()); });
    }
}

void Form1::Load()
{
    hide();
    juego.menu().mostrar();
    pantalla = 1;
    rutaMalos = QStringLiteral("./Malos/");
    ruta = QStringLiteral("./Fondos/");
    describirSala();
}

void Form1::Unload()
{
    Salir(true);
}

bool Form1::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Text1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            historial.anadir(Text1->text());
            const qint16 sala = pantalla;
            funciones();
            // An order that opened a side window is spoken there.
            if (isVisible())
                anunciarRespuesta(pantalla != sala);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            Salir(false);
            return true;
        }
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            const QString antes = Text1->text();
            Text1->setText(tecla == Qt::Key_Up ? historial.anterior(antes) : historial.siguiente(antes));
            // Orca reads a recalled line short by its last letter: said whole here.
            if (Text1->text() != antes)
                anunciador->anunciar(Text1->text());
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

QString Form1::cosasDeLaSala() const
{
    QStringList nombres;
    for (const Zona &z : zonasDeSala(pantalla)) {
        const QString nombre = QString::fromUtf8(z.nombre);
        if (!nombres.contains(nombre))
            nombres << nombre;
    }
    if (nombres.isEmpty())
        return {};
    // As under the mouse: an icon or enemy counts in its own room while it is there.
    for (const Figura &f : Figuras)
        if (pantalla == f.sala && !(this->*f.caja)->isHidden())
            nombres << QString::fromUtf8(f.nombre);
    return QStringLiteral("En esta sala: ") + nombres.join(QStringLiteral(", ")) + u'.';
}

void Form1::describirSala()
{
    Image1->setAccessibleDescription(cosasDeLaSala());
}

void Form1::anunciarRespuesta(bool conSala)
{
    QStringList partes;
    for (int i = 0; i < List1->count(); ++i)
        partes << List1->item(i)->text().trimmed();
    if (conSala)
        partes << cosasDeLaSala();
    partes.removeAll(QString());
    anunciador->anunciar(partes.join(u' '));
}

void Form1::Salir(bool conPunto)
{
    juego.plataforma().mensaje(conPunto ? Adios + QLatin1Char('.') : Adios,
                               QStringLiteral("Salir"), Plataforma::Icono::Exclamacion);
    juego.plataforma().terminar(0);
}

void Form1::Limpiar()
{
    Text1->setText(QString());
    List1->clear();
}

void Form1::EscribirLinea(const QString &linea)
{
    List1->addItem(linea);
}

bool Form1::CambiarFondo(const QString &fichero)
{
    const ImagenCargada img = cargarImagen(ruta, fichero, devicePixelRatioF());
    if (img.pixmap.isNull()) {
        // Play goes on over a plain wall rather than the last room's picture.
        QPixmap vacio(TamFondo);
        vacio.fill(QColor(0x2b, 0x24, 0x1e));
        Image1->ponerImagen(vacio);
        juego.plataforma().mensaje(img.error, QStringLiteral("Aviso"), Plataforma::Icono::Ninguno);
        return false;
    }
    Image1->ponerImagen(img.pixmap);
    return true;
}

void Form1::funciones()
{
    // The room's own orders first, then those that work anywhere, then the fallback.
    if (!probar(ordenesSala(pantalla)) && !probar(ordenesGenerales()) && !Text1->text().isEmpty())
        RespuestaNoPuedo();
    describirSala();
}

bool Form1::probar(const TablaOrdenes &tabla)
{
    // Testing a pattern changes nothing, so the typed order is normalised once.
    const QString escrita = Text1->text();
    const QString normalizada = escrita.isEmpty() ? QString() : normalizarOrden(escrita);
    for (const Orden &orden : tabla) {
        const bool coincide = std::any_of(orden.patrones.begin(), orden.patrones.end(),
                                          [&](const char *patron) {
                                              return coincideNormalizado(QString::fromUtf8(patron), normalizada);
                                          });
        if (!coincide)
            continue;
        const bool cumple = std::all_of(orden.condiciones.begin(), orden.condiciones.end(),
                                        [this](Bandera b) { return activa(*this, b); });
        if (!cumple)
            continue;
        for (const Efecto &efecto : orden.accion)
            ejecutar(efecto);
        return true;
    }
    return false;
}

void Form1::ejecutar(const Efecto &e)
{
    switch (e.tipo) {
    case Efecto::Tipo::Limpiar:
        Limpiar();
        break;
    case Efecto::Tipo::Responder:
        for (const char *linea : e.lineas)
            EscribirLinea(QString::fromUtf8(linea));
        break;
    case Efecto::Tipo::IrA:
        // The room changes first; the picture may still fail to load.
        pantalla = qint16(e.sala);
        CambiarFondo(QString::fromUtf8(e.fichero));
        break;
    case Efecto::Tipo::Mostrar:
        mostrarImagen(e.imagen, true);
        break;
    case Efecto::Tipo::Ocultar:
        mostrarImagen(e.imagen, false);
        break;
    case Efecto::Tipo::Arrancar:
        temporizador(e.reloj)->start();
        break;
    case Efecto::Tipo::Parar:
        temporizador(e.reloj)->stop();
        break;
    case Efecto::Tipo::Poner:
        this->*e.bandera = 1;
        break;
    case Efecto::Tipo::Abrir:
        switch (e.ventana) {
        case VentanaLateral::LibroAbierto: pasarA(juego.libroAbierto()); break;
        case VentanaLateral::Bicharraco: pasarA(juego.bicharraco()); break;
        case VentanaLateral::CajaFuerte: pasarA(juego.cajaFuerte()); break;
        }
        break;
    case Efecto::Tipo::Si:
        for (const Efecto &rama : activa(*this, e.bandera) ? e.si : e.no)
            ejecutar(rama);
        break;
    case Efecto::Tipo::Azar:
        respuestaAzar(e.azar);
        break;
    case Efecto::Tipo::Despedida:
        Salir(true);
        break;
    }
}

void Form1::respuestaAzar(Azar cual)
{
    Limpiar();
    // Seeded afresh from the clock before every draw.
    const float segundos = juego.plataforma().segundosDesdeMedianoche();
    std::mt19937 generador(std::bit_cast<std::uint32_t>(segundos));
    const double r = double(generador() >> 8) / double(1u << 24);  // [0, 1)
    const auto &lineas = lineasAzar(cual);
    const auto n = std::min(lineas.size() - 1, std::size_t(std::floor(r * double(lineas.size()))));
    EscribirLinea(QString::fromUtf8(lineas[n]));
}

void Form1::Command3_Click()
{
    Limpiar();
    EscribirLinea(QStringLiteral("Objetos: "));
    EscribirLinea(QStringLiteral("- Revista Porno"));
    const std::pair<Bandera, const char *> objetos[] = {
        {flag::Pistola, "- Pistola"}, {flag::Diario, "- Diario"}, {flag::Diente, "- Diente"},
        {flag::brebaje, "- Brebaje"}, {flag::llave, "- Llave"},
    };
    for (const auto &[bandera, linea] : objetos)
        if (activa(*this, bandera))
            EscribirLinea(QString::fromUtf8(linea));
    anunciarRespuesta();
}

CajaImagen *Form1::caja(Imagen cual)
{
    switch (cual) {
    case Imagen::Zombi1: return Zombi1;
    case Imagen::Zombi2: return Zombi2;
    case Imagen::Pistolita: return Pistolita;
    case Imagen::Libro: return Libro;
    }
    return Zombi1;
}

QTimer *Form1::temporizador(Reloj cual)
{
    return cual == Reloj::Timer1 ? Timer1 : Timer2;
}

void Form1::mostrarImagen(Imagen cual, bool visible)
{
    CajaImagen *c = caja(cual);
    c->setVisible(visible);
    c->setEnabled(visible);
}

void Form1::VerObjetos()
{
    mostrarImagen(Imagen::Pistolita, false);
    mostrarImagen(Imagen::Libro, false);
    // Only the current room's enemy or icon is looked at; the others stay as they are.
    const auto enemigo = [this](Bandera muerto, QTimer *timer, Imagen sprite) {
        const bool vivo = !activa(*this, muerto);
        vivo ? timer->start() : timer->stop();
        mostrarImagen(sprite, vivo);
    };
    switch (pantalla) {
    case 2: enemigo(flag::Zombi1Muerto, Timer1, Imagen::Zombi1); break;
    case 3: mostrarImagen(Imagen::Pistolita, !activa(*this, flag::Pistola)); break;
    case 5: enemigo(flag::Zombi2Muerto, Timer2, Imagen::Zombi2); break;
    case 7: mostrarImagen(Imagen::Libro, !activa(*this, flag::Diario)); break;
    default: break;
    }
    describirSala();
}

void Form1::Timer1_Timer()
{
    pasear(paseoZombi, flag::Zombi1Muerto, Timer1, Zombi1, leftZombi1_, miradaZombi1_);
}

void Form1::Timer2_Timer()
{
    pasear(paseoFantasma, flag::Zombi2Muerto, Timer2, Zombi2, leftZombi2_, miradaZombi2_);
}

void Form1::pasear(const Paseo &paseo, Bandera muerto, QTimer *timer, CajaImagen *imagen,
                   int &left, Mirada &mirada)
{
    if (activa(*this, muerto)) {
        timer->stop();
        return;
    }
    const Paso paso = darPaso(paseo, pasos, left);
    pasos = paso.pasos;
    if (paso.mirada != Mirada::SinCambio) {
        mirada = paso.mirada;
        const QPixmap img =
            sprite(paso.mirada == Mirada::Izquierda ? paseo.ficheroIzquierda : paseo.ficheroDerecha);
        if (!img.isNull() && img.cacheKey() != imagen->pixmap().cacheKey())
            imagen->ponerImagen(img);
    }
    if (paso.left != left) {
        left = paso.left;
        imagen->move(px(left), imagen->y());
    }
}

QPixmap Form1::sprite(const char *fichero)
{
    const QString nombre = QString::fromLatin1(fichero);
    const auto it = sprites_.constFind(nombre);
    if (it != sprites_.constEnd())
        return *it;
    const ImagenCargada img = cargarImagen(rutaMalos, nombre, devicePixelRatioF());
    // Stored before the message: ticks go on while the box is open and must not ask again.
    sprites_.insert(nombre, img.pixmap);
    if (img.pixmap.isNull())
        juego.plataforma().mensaje(img.error, QStringLiteral("Aviso"), Plataforma::Icono::Ninguno);
    return img.pixmap;
}
