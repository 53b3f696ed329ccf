#include "desktop/Menu.h"

#include "core/Rotulos.h"
#include "desktop/Fuentes.h"
#include "desktop/Twips.h"

#include <QAction>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

// The rule book's item, with its keyboard letter marked for Qt.
QAction *elemento(QMenu *menu, const Vista &vista, const char *nombre)
{
    for (const BotonVista &c : vista.botones) {
        if (std::string_view(c.id) != nombre)
            continue;
        QString texto = qs(c.texto);
        const qsizetype letra = c.letra ? texto.indexOf(QLatin1Char(c.letra)) : -1;
        if (letra >= 0)
            texto.insert(letra, QLatin1Char('&'));
        QAction *a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nombre));
        return a;
    }
    return menu->addAction(QString::fromLatin1(nombre));
}

QMenu *menuDe(QMenuBar *barra, const char *nombre, const QString &texto)
{
    QMenu *m = barra->addMenu(texto);
    m->setObjectName(QString::fromLatin1(nombre));
    return m;
}

}  // namespace

Menu::Menu(const Vista &vista) : Ventana(vista, 2820, 2250)
{
    barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    barra->setNativeMenuBar(false);
    // Each menu and item has its letter for Alt and the keyboard (not underlined: see
    // EstiloDelJuego).
    QHash<QString, QAction *> elementos;
    QHash<QString, QMenu *> menus;
    for (const GrupoMenu &g : gruposDelMenu()) {
        QString texto = qs(g.texto);
        const qsizetype letra = texto.indexOf(QLatin1Char(g.letra));
        if (letra >= 0)
            texto.insert(letra, QLatin1Char('&'));
        QMenu *m = menuDe(barra, g.nombre, texto);
        menus.insert(QString::fromLatin1(g.nombre), m);
        for (const char *e : g.elementos)
            elementos.insert(QString::fromLatin1(e), elemento(m, vista, e));
    }
    menuJuego = menus.value(QStringLiteral("Juego"));
    menuInfo = menus.value(QStringLiteral("Info"));
    menuPartida = menus.value(QStringLiteral("Partida"));
    Ayuda = elementos.value(QStringLiteral("Ayuda"));
    salirda = elementos.value(QStringLiteral("salirda"));
    VerIntro = elementos.value(QStringLiteral("VerIntro"));
    Autor = elementos.value(QStringLiteral("Autor"));
    CargarPartida = elementos.value(QStringLiteral("CargarPartida"));
    GuardarPartida = elementos.value(QStringLiteral("GuardarPartida"));
    // The voice is the window's own, not the rule book's: it goes in "Juego" before "Salir".
    QString textoVoz = qs(rotulo::Voz);
    textoVoz.insert(textoVoz.indexOf(QLatin1Char(rotulo::LetraVoz)), QLatin1Char('&'));
    voz = new QAction(textoVoz, menuJuego);
    voz->setObjectName(QStringLiteral("voz"));
    voz->setCheckable(true);
    voz->setShortcut(QKeySequence(QString::fromLatin1(rotulo::TeclaVoz)));
    // The key itself is the window's (see Ventana); shown here only as a reminder.
    voz->setShortcutContext(Qt::WidgetShortcut);
    menuJuego->insertAction(salirda, voz);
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

    Command1 = new QPushButton(qs(vista.botones[0].texto), cliente);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectTwips(120, 1680, 855, 375));

    Label1 = new QLabel(qs(vista.titulo), cliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fuenteSansSerif(12, true));
    Label1->setGeometry(rectTwips(480, 720, 2295, 375));
    // The window opens with the keyboard on "Juego".
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    connect(Ayuda, &QAction::triggered, this, [this] { pulsar("Ayuda"); });
    connect(salirda, &QAction::triggered, this, [this] { pulsar("salirda"); });
    connect(VerIntro, &QAction::triggered, this, [this] { pulsar("VerIntro"); });
    connect(Autor, &QAction::triggered, this, [this] { pulsar("Autor"); });
    connect(CargarPartida, &QAction::triggered, this, [this] { pulsar("CargarPartida"); });
    connect(GuardarPartida, &QAction::triggered, this, [this] { pulsar("GuardarPartida"); });
    connect(voz, &QAction::triggered, this, &Menu::vozElegida);
}

void Menu::mostrarVoz(bool activa)
{
    voz->setChecked(activa);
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
