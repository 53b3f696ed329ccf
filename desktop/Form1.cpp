#include "desktop/Form1.h"

#include "core/Rotulos.h"
#include "desktop/Anunciador.h"
#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"
#include "desktop/Twips.h"
#include "core/PruebasAventura.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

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

// The figure of each icon and enemy of the rule book.
constexpr std::pair<Imagen, FiguraDibujada *Form1::*> Figuras_[] = {
    {Imagen::Zombi1, &Form1::Zombi1},
    {Imagen::Zombi2, &Form1::Zombi2},
    {Imagen::Pistolita, &Form1::Pistolita},
    {Imagen::Libro, &Form1::Libro},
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

FiguraDibujada::FiguraDibujada(Escena *escena, Imagen imagen, const char *nombre, const char *interna,
                               QSize tamano, QPoint esquinaTwips)
    : QObject(escena), escena_(escena), imagen_(imagen), pendiente_(QString::fromLatin1(interna)),
      pos_(px(esquinaTwips.x()), px(esquinaTwips.y())), tamano_(tamano)
{
    setObjectName(QString::fromLatin1(nombre));
    escena->figuras.append(this);
}

bool FiguraDibujada::isVisible() const
{
    return !oculta_ && escena_->isVisible();
}

void FiguraDibujada::setVisible(bool visible)
{
    if (visible == !oculta_)
        return;
    oculta_ = !visible;
    if (visible && !pendiente_.isEmpty())
        ponerImagen(imagenInterna(std::exchange(pendiente_, QString()), escena_->devicePixelRatioF()));
    escena_->update(geometry().translated(-escena_->pos()));
}

void FiguraDibujada::ponerImagen(const QPixmap &imagen)
{
    const QRect antes = geometry();
    pendiente_.clear();
    dibujo_ = imagen;
    tamano_ = imagen.deviceIndependentSize().toSize();
    repintar(antes);
}

void FiguraDibujada::move(int x, int y)
{
    const QRect antes = geometry();
    pos_ = QPoint(x, y);
    repintar(antes);
}

void FiguraDibujada::repintar(const QRect &antes)
{
    // Only the figure's old and new place is painted again, never the whole room.
    if (!oculta_)
        escena_->update(antes.united(geometry()).translated(-escena_->pos()));
}

FiguraDibujada *Escena::figuraEn(QPointF punto) const
{
    const QPointF p = punto + pos();
    for (auto it = figuras.crbegin(); it != figuras.crend(); ++it) {
        const QRect r = (*it)->geometry();
        // A pixel belongs to the box it lands in, as with a widget.
        if (!(*it)->isHidden() && (*it)->isEnabled() && p.x() >= r.left() && p.x() < r.left() + r.width() &&
            p.y() >= r.top() && p.y() < r.top() + r.height())
            return *it;
    }
    return nullptr;
}

void Escena::paintEvent(QPaintEvent *evento)
{
    CajaImagen::paintEvent(evento);
    QPainter pintor(this);
    for (const FiguraDibujada *f : figuras) {
        const QRect r = f->geometry().translated(-pos());
        if (!f->isHidden() && !f->pixmap().isNull() && evento->rect().intersects(r))
            pintor.drawPixmap(r.topLeft(), f->pixmap());
    }
}

void Escena::mouseMoveEvent(QMouseEvent *evento)
{
    if (const FiguraDibujada *f = figuraEn(evento->position())) {
        emit ratonSobreFigura(f->imagen());
        QLabel::mouseMoveEvent(evento);
        return;
    }
    CajaImagen::mouseMoveEvent(evento);
}

Form1::Form1(Juego &j) : Ventana(j, IdVentana::Form1, 9630, 7800)
{
    const FichaVentana &ficha = fichaVentana(IdVentana::Form1);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, TextoDeBoton);
    setPalette(fondo);
    setAutoFillBackground(true);

    // Created bottom to top: the room picture lies beneath everything.
    Image1 = new Escena(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(qs(rotulo::Habitacion));
    Image1->ponerImagenInterna(QStringLiteral("casa1.jpg"), TamFondo);
    Image1->move(px(-120), px(-120));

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

    // Drawn by the room picture, in this order; their names under the mouse come from the
    // rule book.
    Zombi1 = new FiguraDibujada(Image1, Imagen::Zombi1, "Zombi1", "zombi.gif", {100, 210}, {7080, 3360});
    Pistolita = new FiguraDibujada(Image1, Imagen::Pistolita, "Pistolita", "pistola.gif", {28, 28}, {5760, 4800});
    Zombi2 = new FiguraDibujada(Image1, Imagen::Zombi2, "Zombi2", "fantasma.gif", {100, 153}, {3600, 3960});
    Libro = new FiguraDibujada(Image1, Imagen::Libro, "Libro", "libro.gif", {28, 28}, {9120, 4440});
    Zombi1->move(px(leftZombi1()), Zombi1->y());
    Zombi2->move(px(leftZombi2()), Zombi2->y());

    Command1 = boton(this, "Command1", qs(ficha.botones[0].texto), rectTwips(120, 7440, 735, 255));
    Command2 = boton(this, "Command2", qs(ficha.botones[1].texto), rectTwips(960, 7440, 735, 255));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(qs(rotulo::Respuestas));
    List1->setGeometry(rectTwips(4440, 7080, 5055, 645));
    List1->setSortingEnabled(false);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(qs(rotulo::Orden));
    Text1->setGeometry(rectTwips(120, 7080, 4095, 285));
    Text1->installEventFilter(this);

    Command3 = boton(this, "Command3", qs(ficha.botones[2].texto), rectTwips(1800, 7440, 735, 255));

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
        t->setInterval(PeriodoRelojMs);
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);

    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    connect(Command2, &QPushButton::clicked, this, [this] { pulsar("Command2"); });
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    connect(Image1, &CajaImagen::ratonMovido, this,
            [this](QPointF p) { Label1->setText(qs(juego.aventura().nombreEn(p.x(), p.y()))); });
    // Icons and enemies name themselves only in their own room.
    connect(Image1, &Escena::ratonSobreFigura, this,
            [this](Imagen imagen) { Label1->setText(qs(juego.aventura().nombreFigura(imagen))); });
}

void Form1::Load()
{
    hide();
    rutaMalos = QStringLiteral("./Malos/");
    ruta = QStringLiteral("./Fondos/");
    juego.aplicar(juego.aventura().iniciar());
    describirSala();
}

EstadoJuego &Form1::estado() { return PruebasAventura(juego.aventura()).estado(); }
const EstadoJuego &Form1::estado() const { return juego.aventura().estado(); }
int Form1::leftZombi1() const { return juego.aventura().left(Imagen::Zombi1); }
int Form1::leftZombi2() const { return juego.aventura().left(Imagen::Zombi2); }
Mirada Form1::miradaZombi1() const { return juego.aventura().mirada(Imagen::Zombi1); }
Mirada Form1::miradaZombi2() const { return juego.aventura().mirada(Imagen::Zombi2); }

bool Form1::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Text1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            historial.anadir(Text1->text());
            const Actualizacion u = juego.aventura().orden(Text1->text().toStdString());
            juego.aplicar(u);
            describirSala();
            // An order that opened a side window is spoken there.
            if (isVisible())
                anunciar(u.anuncio);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            juego.aplicar(juego.aventura().escape());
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
    return qs(juego.aventura().cosasDeLaSala());
}

void Form1::describirSala()
{
    Image1->setAccessibleDescription(cosasDeLaSala());
}

void Form1::anunciar(const std::string &texto)
{
    anunciador->anunciar(qs(texto));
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

bool Form1::hayFondo(const QString &fichero)
{
    comprobado_ = {fichero, cargarImagen(ruta, fichero, devicePixelRatioF())};
    return !comprobado_.second.pixmap.isNull();
}

bool Form1::CambiarFondo(const QString &fichero)
{
    // A load has just read this picture to check it: it is not read twice.
    const ImagenCargada img = comprobado_.first == fichero && !comprobado_.second.pixmap.isNull()
                                  ? comprobado_.second
                                  : cargarImagen(ruta, fichero, devicePixelRatioF());
    comprobado_ = {};
    if (img.pixmap.isNull()) {
        // Play goes on over a plain wall rather than the last room's picture.
        QPixmap vacio(TamFondo);
        vacio.fill(QColor(0x2b, 0x24, 0x1e));
        Image1->ponerImagen(vacio);
        juego.plataforma().mensaje(img.error, qs(rotulo::Aviso), Plataforma::Icono::Ninguno);
        return false;
    }
    Image1->ponerImagen(img.pixmap);
    return true;
}

void Form1::funciones()
{
    juego.aplicar(juego.aventura().orden(Text1->text().toStdString()));
    describirSala();
}

void Form1::Command3_Click()
{
    anunciar(pulsar("Command3").anuncio);
}

QTimer *Form1::temporizador(Reloj cual)
{
    return cual == Reloj::Timer1 ? Timer1 : Timer2;
}

void Form1::VerObjetos()
{
    juego.aplicar(PruebasAventura(juego.aventura()).verObjetos());
    describirSala();
}

void Form1::dibujarFiguras()
{
    const Aventura &a = juego.aventura();
    for (const auto &[imagen, miembro] : Figuras_) {
        FiguraDibujada *f = this->*miembro;
        const bool visible = a.visible(imagen);
        f->setVisible(visible);
        f->setEnabled(visible);
    }
    dibujarEnemigo(Imagen::Zombi1, Zombi1);
    dibujarEnemigo(Imagen::Zombi2, Zombi2);
    for (Reloj r : {Reloj::Timer1, Reloj::Timer2}) {
        QTimer *t = temporizador(r);
        if (a.activo(r) && !t->isActive())
            t->start();
        else if (!a.activo(r) && t->isActive())
            t->stop();
    }
}

void Form1::dibujarEnemigo(Imagen cual, FiguraDibujada *figura)
{
    const int x = px(juego.aventura().left(cual));
    if (figura->x() != x)
        figura->move(x, figura->y());
}

void Form1::Timer1_Timer()
{
    pasear(Reloj::Timer1, Imagen::Zombi1, Zombi1);
}

void Form1::Timer2_Timer()
{
    pasear(Reloj::Timer2, Imagen::Zombi2, Zombi2);
}

void Form1::pasear(Reloj reloj, Imagen cual, FiguraDibujada *figura)
{
    const Actualizacion u = juego.aventura().tic(reloj);
    // A step shows the picture of the way it faces, read from Malos/ the first time; until
    // the first step the sprite shows its built-in picture.
    const Bandera muerto = reloj == Reloj::Timer1 ? flag::Zombi1Muerto : flag::Zombi2Muerto;
    if (u.figuras && !activa(estado(), muerto)) {
        const QPixmap img = sprite(juego.aventura().sprite(cual));
        if (!img.isNull() && img.cacheKey() != figura->pixmap().cacheKey())
            figura->ponerImagen(img);
    }
    juego.aplicar(u);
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
        juego.plataforma().mensaje(img.error, qs(rotulo::Aviso), Plataforma::Icono::Ninguno);
    return img.pixmap;
}
