#pragma once
// What every window test needs: a fresh game in a temporary folder that holds a copy of
// the run folder's pictures, and a platform whose message boxes and exits are recorded.
#include "core/PruebasAventura.h"
#include "desktop/Form1.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"
#include "desktop/Menu.h"
#include "desktop/Ventana.h"
#include "desktop/Voz.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

struct MensajeVisto {
    QString texto;
    QString titulo;
    Plataforma::Icono icono;
};

// A speech engine that says nothing and writes down each call, in order: "preparar",
// "callar", "decir: TEXTO".
class MotorDePrueba : public MotorDeVoz {
public:
    MotorDePrueba(QStringList &llamadas, std::optional<bool> hay) : llamadas_(llamadas), hay_(hay) {}
    // Ready at once with the answer given; none: the test says when, with preparado().
    void preparar() override
    {
        llamadas_ << QStringLiteral("preparar");
        if (hay_)
            emit preparado(*hay_);
    }
    void decir(const QString &texto) override { llamadas_ << QStringLiteral("decir: ") + texto; }
    void callar() override { llamadas_ << QStringLiteral("callar"); }

private:
    QStringList &llamadas_;
    std::optional<bool> hay_;
};

class PlataformaDePrueba : public Plataforma {
public:
    void mensaje(const QString &texto, const QString &titulo, Icono icono) override
    {
        mensajes.push_back({texto, titulo, icono});
    }
    void terminar(int codigo) override { finales.push_back(codigo); }
    float segundosDesdeMedianoche() override { return segundos; }
    bool vozRecordada() override { return vozGuardada; }
    void recordarVoz(bool activa) override { vozGuardada = activa; }
    std::unique_ptr<MotorDeVoz> motorDeVoz() override
    {
        auto m = std::make_unique<MotorDePrueba>(voz, hayVozEspanola);
        motor = m.get();
        return m;
    }

    bool vozGuardada = false;
    std::optional<bool> hayVozEspanola = true;
    QStringList voz;                 // every call to every engine made
    MotorDePrueba *motor = nullptr;  // the last engine made
    std::vector<MensajeVisto> mensajes;
    std::vector<int> finales;  // one entry a call to end the program
    float segundos = 1234.5f;
};

inline void copiarCarpeta(const QString &de, const QString &a)
{
    QDir().mkpath(a);
    const QStringList ficheros = QDir(de).entryList(QDir::Files);
    for (const QString &f : ficheros)
        QFile::copy(QDir(de).filePath(f), QDir(a).filePath(f));
}

class Partida {
public:
    // `conImagenes`: copy Fondos/ and Malos/ from the run folder into the game's folder.
    explicit Partida(bool conImagenes = true)
    {
        anterior = QDir::currentPath();
        if (conImagenes) {
            copiarCarpeta(QStringLiteral(NUBLERIO_RUN_DIR "/Fondos"), dir.filePath(QStringLiteral("Fondos")));
            copiarCarpeta(QStringLiteral(NUBLERIO_RUN_DIR "/Malos"), dir.filePath(QStringLiteral("Malos")));
        }
        QDir::setCurrent(dir.path());
        juego = std::make_unique<Juego>(plataforma);
        juego->iniciar();
    }
    ~Partida()
    {
        juego.reset();
        QDir::setCurrent(anterior);
    }

    Form1 &form() { return juego->form1(); }

    // The rule book's state, set by hand to start from a given point of the game.
    EstadoJuego &estado() { return PruebasAventura(juego->aventura()).estado(); }

    // Icons, sprites and clocks made to agree with the room and the flags, and drawn.
    void verObjetos() { juego->aplicar(PruebasAventura(juego->aventura()).verObjetos()); }

    // Icons and enemies drawn again as the rule book has them, and the clock run to match.
    void dibujarFiguras()
    {
        Actualizacion u;
        u.figuras = true;
        juego->aplicar(u);
    }

    // `n` periods of the enemies' clock, as the game's own clock gives them.
    void tics(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            juego->avanzar(PeriodoRelojMs);
    }

    // Window `id` on screen as if the game had handed over to it, from wherever it stood.
    Ventana &abrir(IdVentana id)
    {
        Aventura &a = juego->aventura();
        PruebasAventura(a).ponerVentana(id);
        Actualizacion u;
        u.ventana = id;
        u.vista = a.vista();
        juego->aplicar(u);
        return juego->ventana(id);
    }

    // Shows the game window as the menu's "Juego" does, in room `sala`.
    Form1 &jugar(int sala = 1)
    {
        estado().pantalla = qint16(sala);
        Aventura &a = juego->aventura();
        // From wherever the game stands, through the menu, as a player would go.
        if (a.ventana() != IdVentana::Menu && a.ventana() != IdVentana::Form1)
            juego->aplicar(a.cerrar(a.ventana()));
        if (a.ventana() == IdVentana::Form1)
            juego->aplicar(a.pulsar(IdVentana::Form1, "Command1"));
        juego->aplicar(a.pulsar(IdVentana::Menu, "Command1"));
        return form();
    }

    // Types `orden` into the command box and presses Enter.
    void escribir(const QString &orden)
    {
        form().Text1->setText(orden);
        QTest::keyClick(form().Text1, Qt::Key_Return);
    }

    QStringList respuesta() const
    {
        QStringList lineas;
        for (int i = 0; i < juego->form1().List1->count(); ++i)
            lineas << juego->form1().List1->item(i)->text();
        return lineas;
    }

    QTemporaryDir dir;
    PlataformaDePrueba plataforma;
    std::unique_ptr<Juego> juego;

private:
    QString anterior;
};

// A mouse move with no button held, `pixel` in the widget's own coordinates.
inline void moverRaton(QWidget *w, QPointF pixel)
{
    QMouseEvent e(QEvent::MouseMove, pixel, w->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The same, in twips from the widget's corner.
inline void moverRatonTwips(QWidget *w, double x, double y)
{
    moverRaton(w, QPointF(x / 15.0, y / 15.0));
}
