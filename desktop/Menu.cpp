#include "menu/Menu.h"

#include "game/Form1.h"
#include "game/Fuentes.h"
#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Plataforma.h"
#include "game/Twips.h"
#include "menu/Partida.h"
#include "screens/Acercade.h"
#include "screens/Intro.h"
#include "screens/PutaAyuda.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

const QString Aviso = QStringLiteral("Aviso");
const QString NoSeCarga = QStringLiteral(
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero");

QAction *elemento(QMenu *menu, const char *nombre, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

QMenu *menuDe(QMenuBar *barra, const char *nombre, const QString &texto)
{
    QMenu *m = barra->addMenu(texto);
    m->setObjectName(QString::fromLatin1(nombre));
    return m;
}

}  // namespace

Menu::Menu(Juego &j) : Ventana(j, QStringLiteral("Menú Principal"), 2820, 2250)
{
    setObjectName(QStringLiteral("Menu"));

    barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    barra->setNativeMenuBar(false);
    // Each menu and item has its letter for Alt and the keyboard (not underlined: see
    // EstiloDelJuego).
    menuJuego = menuDe(barra, "Juego", QStringLiteral("&Juego"));
    Ayuda = elemento(menuJuego, "Ayuda", QStringLiteral("&Ayuda"));
    salirda = elemento(menuJuego, "salirda", QStringLiteral("&Salir"));
    menuInfo = menuDe(barra, "Info", QStringLiteral("&Información"));
    VerIntro = elemento(menuInfo, "VerIntro", QStringLiteral("&Ver introducción"));
    Autor = elemento(menuInfo, "Autor", QStringLiteral("Sobre el &autor"));
    menuPartida = menuDe(barra, "Partida", QStringLiteral("&Partida"));
    CargarPartida = elemento(menuPartida, "CargarPartida", QStringLiteral("&Cargar Partida"));
    GuardarPartida = elemento(menuPartida, "GuardarPartida", QStringLiteral("&Guardar Partida"));
    // F10 opens the menu bar, as in other desktop programs; plain Alt already does.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("F10"));
    connect(f10, &QShortcut::activated, this, &Menu::abrirBarra);
    // Out of the bar, by an item or by Escape, the keyboard goes back to "Juego".
    connect(barra, &QMenuBar::triggered, this, [this] { Command1->setFocus(); });
    barra->installEventFilter(this);

    // The layout's twips count from below the menu bar, so the window grows by its height.
    const int alto = barra->sizeHint().height();
    barra->setGeometry(0, 0, width(), alto);
    cliente = new QWidget(this);
    cliente->setObjectName(QStringLiteral("cliente"));
    cliente->setGeometry(0, alto, width(), height());
    setFixedSize(width(), height() + alto);

    Command1 = new QPushButton(QStringLiteral("Juego"), cliente);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectTwips(120, 1680, 855, 375));

    Label1 = new QLabel(QStringLiteral("Menú Principal"), cliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fuenteSansSerif(12, true));
    Label1->setGeometry(rectTwips(480, 720, 2295, 375));
    // The window opens with the keyboard on "Juego".
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Menu::Command1_Click);
    connect(Ayuda, &QAction::triggered, this, [this] { pasarA(juego.putaAyuda()); });
    connect(salirda, &QAction::triggered, this, &Menu::salirda_Click);
    connect(VerIntro, &QAction::triggered, this, [this] { pasarA(juego.intro()); });
    connect(Autor, &QAction::triggered, this, [this] { pasarA(juego.acercade()); });
    connect(CargarPartida, &QAction::triggered, this, &Menu::CargarPartida_Click);
    connect(GuardarPartida, &QAction::triggered, this, &Menu::GuardarPartida_Click);
}

bool Menu::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == barra && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        // After the bar has handled it: it closes a menu first, and leaves the bar last.
        QTimer::singleShot(0, this, [this] {
            if (barra->hasFocus() && !barra->activeAction())
                Command1->setFocus();
        });
    }
    return Ventana::eventFilter(objeto, evento);
}

void Menu::abrirBarra()
{
    // The first menu opens on its first item, as a click on it and Down would leave it:
    // the arrows then move through the items and on to the next menus.
    barra->setFocus(Qt::MenuBarFocusReason);
    barra->setActiveAction(menuJuego->menuAction());
    menuJuego->setActiveAction(menuJuego->actions().constFirst());
}

void Menu::Command1_Click()
{
    pasarA(juego.form1());
    juego.form1().Text1->setFocus();
    // A player who cannot see the picture hears where the game goes on.
    juego.form1().anunciarRespuesta(true);
}

void Menu::Unload()
{
    // The close box plays on, as "Juego" does, but leaves the focus where it was.
    pasarA(juego.form1());
}

void Menu::salirda_Click()
{
    juego.plataforma().terminar(0);
}

void Menu::GuardarPartida_Click()
{
    const GuardadoPartida guardado = guardarFicheroPartida(QDir::current(), valoresDe(juego.form1()));
    if (guardado.bien) {
        juego.plataforma().mensaje(QStringLiteral("Partida guardada"), Aviso,
                                   Plataforma::Icono::Ninguno);
        return;
    }
    const QString motivo =
        QStringLiteral("La partida NO se ha guardado: no se ha podido escribir el fichero "
                       "\"%1\" en la carpeta \"%2\".")
            .arg(guardado.fichero, QDir::toNativeSeparators(QDir::currentPath()));
    // Rewritten in place and failed half way, the old save is gone: never claim otherwise.
    const QString anterior =
        guardado.anteriorIntacta
            ? QStringLiteral(" La partida guardada antes, si la había, sigue como estaba.")
            : QStringLiteral(" La partida guardada antes se ha estropeado al intentarlo.");
    juego.plataforma().mensaje(motivo + anterior, Aviso, Plataforma::Icono::Ninguno);
}

void Menu::CargarPartida_Click()
{
    Form1 &f = juego.form1();
    // Everything is read and checked before anything changes, so a failed load leaves the
    // game, its windows and its timers exactly as they were.
    const std::optional<ValoresPartida> valores = cargarFicheroPartida(QDir::current());
    QPixmap fondo;
    if (valores) {
        const QString nombre = fondoDeSala((*valores)[0]);
        if (!nombre.isEmpty())
            fondo = cargarImagen(f.ruta, nombre, f.devicePixelRatioF()).pixmap;
    }
    if (fondo.isNull()) {
        juego.plataforma().mensaje(NoSeCarga, Aviso, Plataforma::Icono::Ninguno);
        return;
    }

    ponerValores(f, *valores);
    f.List1->clear();
    f.Text1->clear();
    f.Image1->ponerImagen(fondo);
    Command1_Click();
    f.Timer1->stop();
    f.Zombi1->hide();
    f.Timer2->stop();
    f.Zombi2->hide();
    f.Text1->clear();
    // An empty order: nothing answers it, as on any load.
    f.funciones();
    f.VerObjetos();
    f.Text1->setFocus();
    // Said again now that the loaded room's icons and enemies are in place.
    f.anunciarRespuesta(true);
}
