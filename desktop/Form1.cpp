#include "desktop/Form1.h"

#include "core/Rotulos.h"
#include "desktop/Anunciador.h"
#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <utility>

namespace {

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

// The member of each icon and enemy, bottom to top as the room picture draws them.
constexpr std::pair<Imagen, FiguraDibujada *Form1::*> Figuras_[] = {
    {Imagen::Zombi1, &Form1::Zombi1},
    {Imagen::Pistolita, &Form1::Pistolita},
    {Imagen::Zombi2, &Form1::Zombi2},
    {Imagen::Libro, &Form1::Libro},
};

// A point of the room picture, in the game window's pixels, rounded as px() rounds twips.
QPoint enVentana(const QLabel *fondo, double x, double y)
{
    return fondo->pos() + QPoint(int(std::lround(x)), int(std::lround(y)));
}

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

FiguraDibujada::FiguraDibujada(Escena *escena, const Figura &figura, QPoint esquina)
    : QObject(escena), escena_(escena), imagen_(figura.imagen),
      pendiente_(QString::fromLatin1(figura.dibujo) + QStringLiteral(".gif")), pos_(esquina),
      tamano_(figura.ancho, figura.alto)
{
    setObjectName(QString::fromLatin1(figura.id));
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

void FiguraDibujada::colocar(int x, int y)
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

Escena::Escena(QWidget *padre) : CajaImagen(padre)
{
    // The room picture covers the whole box: the window's background beneath it is not
    // painted first at every step of an enemy.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Escena::paintEvent(QPaintEvent *evento)
{
    // The picture as the image box draws it, then the figures, with one painter; only the
    // part to repaint is touched.
    QPainter pintor(this);
    QPixmap fondo = pixmap();
    // Where no picture covers the box (none yet, or one a fraction of a pixel short at an
    // odd scale), the window's own background, as it would show through.
    const QSizeF cubierto = fondo.deviceIndependentSize();
    if (cubierto.width() < width() || cubierto.height() < height())
        pintor.fillRect(evento->rect(), parentWidget()->palette().window());
    if (!fondo.isNull()) {
        if (!isEnabled()) {
            QStyleOption opcion;
            opcion.initFrom(this);
            fondo = style()->generatedIconPixmap(QIcon::Disabled, fondo, &opcion);
        }
        style()->drawItemPixmap(&pintor, contentsRect(), int(alignment()), fondo);
    }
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

Form1::Form1(const Vista &vista) : Ventana(vista, 9630, 7800)
{
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, TextoDeBoton);
    setPalette(fondo);
    setAutoFillBackground(true);

    // Created bottom to top: the room picture lies beneath everything.
    Image1 = new Escena(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(qs(rotulo::Habitacion));
    Image1->resize(AnchoFondo, AltoFondo);
    Image1->move(px(EsquinaFondoTwips), px(EsquinaFondoTwips));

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

    // Drawn by the room picture, each where its record puts it until the rule book moves it;
    // their names under the mouse come from the rule book.
    for (const auto &[imagen, miembro] : Figuras_) {
        const Figura &f = figuraDe(imagen);
        this->*miembro = new FiguraDibujada(Image1, f, enVentana(Image1, f.x, f.y));
    }

    Command1 = boton(this, "Command1", qs(vista.botones[0].texto), rectTwips(120, 7440, 735, 255));
    Command2 = boton(this, "Command2", qs(vista.botones[1].texto), rectTwips(960, 7440, 735, 255));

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

    Command3 = boton(this, "Command3", qs(vista.botones[2].texto), rectTwips(1800, 7440, 735, 255));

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

    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    connect(Command2, &QPushButton::clicked, this, [this] { pulsar("Command2"); });
    connect(Command3, &QPushButton::clicked, this, [this] { pulsar("Command3"); });
    connect(Image1, &CajaImagen::ratonMovido, this, &Form1::ratonEnFondo);
    connect(Image1, &Escena::ratonSobreFigura, this, &Form1::ratonSobreFigura);
}

bool Form1::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Text1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            historial.anadir(Text1->text());
            emit ordenEscrita(Text1->text());
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            emit escapePulsado();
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

void Form1::dibujar(const Actualizacion &u, const Escenario &escenario)
{
    if (u.limpiar) {
        Text1->setText(QString());
        List1->clear();
    }
    for (const std::string &linea : u.lineas)
        List1->addItem(qs(linea));
    if (!u.fondo.empty())
        Image1->ponerImagen(escenario.fondo);
    if (u.figuras)
        dibujarFiguras(escenario);
    // Set only when it changes: the screen reader hears of nothing else.
    if (escenario.descripcion && Image1->accessibleDescription() != *escenario.descripcion)
        Image1->setAccessibleDescription(*escenario.descripcion);
}

void Form1::ponerFondoInterno(const QString &nombre)
{
    Image1->ponerImagenInterna(nombre, QSize(AnchoFondo, AltoFondo));
}

void Form1::mostrarNombre(const QString &nombre)
{
    Label1->setText(nombre);
}

void Form1::enfocarOrden()
{
    Text1->setFocus();
}

void Form1::anunciar(const QString &texto)
{
    anunciador->anunciar(texto);
}

FiguraDibujada *Form1::figura(Imagen imagen) const
{
    for (const auto &[i, miembro] : Figuras_)
        if (i == imagen)
            return this->*miembro;
    return nullptr;
}

void Form1::dibujarFiguras(const Escenario &escenario)
{
    for (std::size_t i = 0; i < escenario.figuras.size(); ++i) {
        const FiguraVista &v = escenario.figuras[i];
        FiguraDibujada *f = figura(v.figura->imagen);
        if (!f)
            continue;
        const QPixmap &paso = i < escenario.pasos.size() ? escenario.pasos[i] : QPixmap();
        if (!paso.isNull() && paso.cacheKey() != f->pixmap().cacheKey())
            f->ponerImagen(paso);
        const QPoint esquina = enVentana(Image1, v.x, v.y);
        if (f->pos() != esquina)
            f->colocar(esquina.x(), esquina.y());
        f->setVisible(v.visible);
        f->setEnabled(v.visible);
    }
}
