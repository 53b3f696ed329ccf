#pragma once
// The game window: the room picture with its icons and walking enemies, the command box,
// the reply list, the hotspot label and three buttons. It draws the rule book's state.
#include "core/Aventura.h"
#include "desktop/Historial.h"
#include "desktop/Ventana.h"

#include <QHash>
#include <QLabel>
#include <QPixmap>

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

// The period of the enemy timers. The walk was laid out for "as fast as the timer goes";
// a steady 50 ms gives a zombie cycle of two seconds, which reads as walking.
constexpr int PeriodoPasoMs = 50;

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

    // The names a sighted player finds under the mouse in this room, icons and enemies
    // included: "En esta sala: Puerta, Pasillo, ..."; empty outside rooms 1 to 8.
    QString cosasDeLaSala() const;
    // Has the screen reader speak the lines of the reply list, then, with `conSala`, the
    // things of the room. Nothing is written anywhere.
    void anunciarRespuesta(bool conSala = false);

    bool esDialogo() const override { return false; }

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
    CajaImagen *Image1;
    CajaImagen *Zombi1;
    CajaImagen *Zombi2;
    CajaImagen *Pistolita;
    CajaImagen *Libro;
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
    CajaImagen *caja(Imagen cual);
    QTimer *temporizador(Reloj cual);
    void dibujarEnemigo(Imagen cual, CajaImagen *imagen);
    void pasear(Reloj reloj, Imagen cual, CajaImagen *imagen);
    QPixmap sprite(const char *fichero);

    QHash<QString, QPixmap> sprites_;  // read once from Malos/, reused by every tick
};
