#pragma once
// The game window: the room picture with its icons and walking enemies, the command box,
// the reply list, the hotspot label and three buttons. It draws what the controller hands
// it and reports the player's orders, keys and mouse.
#include "core/Aventura.h"
#include "desktop/Historial.h"
#include "desktop/Ventana.h"

#include <QList>
#include <QLabel>
#include <QPixmap>

#include <optional>
#include <vector>

class Anunciador;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

// An image box: shows its picture at its own size and reports mouse moves in twips.
class CajaImagen : public QLabel {
    Q_OBJECT
public:
    explicit CajaImagen(QWidget *padre);
    void ponerImagen(const QPixmap &imagen);
    // A built-in picture of known size, decoded only when the box is first shown: the
    // game window starts hidden, and start-up need not pay for pictures nobody sees yet.
    void ponerImagenInterna(const QString &nombre, QSize tamano);
signals:
    void ratonMovido(QPointF twips);
protected:
    void mouseMoveEvent(QMouseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
private:
    QString pendiente_;
};

class Escena;

// An icon or enemy of the game window, drawn by the room picture over its background.
// It is no widget: a widget that walks tells the accessibility bridge of every step, and
// a screen reader learns the room's things from the picture's description instead.
// Places are in the game window's pixels, as a widget's would be.
class FiguraDibujada : public QObject {
    Q_OBJECT
public:
    // Its record in the rule book, at `esquina` (the game window's pixels), with its
    // built-in picture until it is given another.
    FiguraDibujada(Escena *escena, const Figura &figura, QPoint esquina);
    Imagen imagen() const { return imagen_; }
    // Hidden figures are not drawn; hidden or disabled ones get no mouse moves.
    bool isHidden() const { return oculta_; }
    bool isVisible() const;  // shown, and its window on screen
    bool isEnabled() const { return activa_; }
    void setVisible(bool visible);
    void setEnabled(bool activa) { activa_ = activa; }
    // The picture drawn now; until the figure is first shown, its built-in one waits
    // undecoded.
    QPixmap pixmap() const { return dibujo_; }
    // Takes the size of the picture: never stretched.
    void ponerImagen(const QPixmap &imagen);
    void colocar(int x, int y);
    QPoint pos() const { return pos_; }
    int x() const { return pos_.x(); }
    int y() const { return pos_.y(); }
    QSize tamano() const { return tamano_; }
    QRect geometry() const { return {pos_, tamano_}; }

private:
    void repintar(const QRect &antes);

    Escena *escena_;
    Imagen imagen_;
    QString pendiente_;
    QPixmap dibujo_;
    QPoint pos_;
    QSize tamano_;
    bool oculta_ = true;
    bool activa_ = false;
};

// The room picture: its background, then the icons and enemies shown, in the order they
// were made (the later above). A mouse move over a figure that gets mouse moves names it;
// anywhere else it reports the point, as any image box does.
class Escena : public CajaImagen {
    Q_OBJECT
public:
    explicit Escena(QWidget *padre);
    QList<FiguraDibujada *> figuras;
    // The figure the mouse would be over at `punto` (this box's pixels), or none.
    FiguraDibujada *figuraEn(QPointF punto) const;
signals:
    void ratonSobreFigura(Imagen imagen);
protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
};

// What the game window draws with an update besides its lines: what the controller read
// and looked up for it, so that the window needs neither files nor the rule book.
struct Escenario {
    QPixmap fondo;                     // the room picture, when the update names one
    std::vector<FiguraVista> figuras;  // when the update says they may have changed
    // Beside each figure, the picture of its walk to show now; a null one keeps the
    // picture it shows (its built-in one until its first step).
    std::vector<QPixmap> pasos;
    // What is in the room, for a screen reader; none when the update cannot change it.
    std::optional<QString> descripcion;
};

class Form1 : public Ventana {
    Q_OBJECT
public:
    explicit Form1(const Vista &vista);

    // Draws one update: the reply list, then the room picture, icons and enemies and the
    // room's description as `escenario` has them.
    void dibujar(const Actualizacion &u, const Escenario &escenario);
    // The first room picture, built in, read only when the window first shows.
    void ponerFondoInterno(const QString &nombre);
    // The name under the mouse, in the label.
    void mostrarNombre(const QString &nombre);
    // The keyboard in the command box, so that the player can type at once.
    void enfocarOrden();
    // Has the screen reader speak `texto`. Nothing is written anywhere.
    void anunciar(const QString &texto);

    QLineEdit *Text1;
    QListWidget *List1;
    QLabel *Label1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    Escena *Image1;
    FiguraDibujada *Zombi1;
    FiguraDibujada *Zombi2;
    FiguraDibujada *Pistolita;
    FiguraDibujada *Libro;
    QFrame *Line1;
    Anunciador *anunciador;
    Historial historial;

signals:
    // Enter in the command box, with what it holds.
    void ordenEscrita(const QString &texto);
    // Escape in the command box.
    void escapePulsado();
    // The mouse over the room picture, in its twips, where no figure takes it.
    void ratonEnFondo(QPointF twips);
    // The mouse over an icon or enemy.
    void ratonSobreFigura(Imagen imagen);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void dibujarFiguras(const Escenario &escenario);
    FiguraDibujada *figura(Imagen imagen) const;
};
