#pragma once
// The game window: the room picture with its icons and walking enemies, the command box,
// the reply list, the hotspot label and three buttons. It draws the rule book's state.
#include "core/Aventura.h"
#include "desktop/Historial.h"
#include "desktop/Imagenes.h"
#include "desktop/Ventana.h"

#include <QHash>
#include <QList>
#include <QLabel>
#include <QPixmap>

#include <string>

class Anunciador;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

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
    FiguraDibujada(Escena *escena, Imagen imagen, const char *nombre, const char *interna, QSize tamano,
                   QPoint esquinaTwips);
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
    void move(int x, int y);
    QPoint pos() const { return pos_; }
    int x() const { return pos_.x(); }
    int y() const { return pos_.y(); }
    QSize size() const { return tamano_; }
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
    using CajaImagen::CajaImagen;
    QList<FiguraDibujada *> figuras;
    // The figure the mouse would be over at `punto` (this box's pixels), or none.
    FiguraDibujada *figuraEn(QPointF punto) const;
signals:
    void ratonSobreFigura(Imagen imagen);
protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
};

class Form1 : public Ventana {
    Q_OBJECT
public:
    explicit Form1(Juego &juego);

    // The game state, which the rule book holds.
    EstadoJuego &estado();
    const EstadoJuego &estado() const;

    // The interpreter: carries out the order typed in Text1.
    void funciones();
    // Makes icons, sprites and enemy timers agree with the room and the flags.
    void VerObjetos();
    // Shows, hides and places the icons and enemies, and runs their timers, as the rule
    // book has them.
    void dibujarFiguras();
    // Tells the screen reader the room's things through the picture's description.
    void describirSala();
    void Limpiar();
    void EscribirLinea(const QString &linea);
    // Loads ruta + fichero into Image1; false, after a message, when it cannot be read.
    bool CambiarFondo(const QString &fichero);
    // Reads ruta + fichero to know whether a loaded game's room can be shown; the picture
    // is kept for the CambiarFondo that follows.
    bool hayFondo(const QString &fichero);

    // The names a sighted player finds under the mouse in this room, icons and enemies
    // included: "En esta sala: Puerta, Pasillo, ..."; empty outside rooms 1 to 8.
    QString cosasDeLaSala() const;
    // Has the screen reader speak what the rule book announced for an event in the house.
    // Nothing is written anywhere.
    void anunciar(const std::string &texto);


    // One tick of each enemy's walk.
    void Timer1_Timer();
    void Timer2_Timer();

    // Left edge of an enemy sprite, in twips.
    int leftZombi1() const;
    int leftZombi2() const;
    // Which way a sprite faces now (the picture it shows).
    Mirada miradaZombi1() const;
    Mirada miradaZombi2() const;

    QString ruta;       // folder of the room pictures
    QString rutaMalos;  // folder of the enemy sprites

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
    QTimer *Timer1;
    QTimer *Timer2;
    Anunciador *anunciador;
    Historial historial;

protected:
    void Load() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Command3_Click();
    QTimer *temporizador(Reloj cual);
    void dibujarEnemigo(Imagen cual, FiguraDibujada *figura);
    void pasear(Reloj reloj, Imagen cual, FiguraDibujada *figura);
    QPixmap sprite(const char *fichero);

    QHash<QString, QPixmap> sprites_;
    std::pair<QString, ImagenCargada> comprobado_;  // the picture hayFondo read last  // read once from Malos/, reused by every tick
};
