#include "desktop/Ventana.h"

#include "core/Rotulos.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QShortcut>

namespace {

// Screen-reader roles of the game's own widgets, known by their class names: the announcer
// is a notification, an image box a picture, and every window but the game window a
// dialog, so that Orca reads its texts when it opens, as it does for a message box.
QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    if (clase == QLatin1String("Anunciador"))
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Notification);
    // An image box is a picture from its first moment: a screen reader keeps the role it
    // first learns, and the picture comes only when the box is first shown.
    if (clase == QLatin1String("CajaImagen"))
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Graphic);
    if (clase == QLatin1String("Ventana") && static_cast<Ventana *>(objeto)->esDialogo())
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Dialog);
    return nullptr;
}

// Once, before the first window asks for its role.
void instalarRolesAccesibles()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
}

}  // namespace

Ventana::Ventana(const Vista &vista, int anchoTwips, int altoTwips)
    : QWidget(nullptr), id_(vista.id), clase_(vista.clase)
{
    instalarRolesAccesibles();
    const QString titulo = qs(vista.titulo);
    setObjectName(qs(vista.nombre));
    setWindowTitle(titulo);
    setWindowIcon(iconoDelJuego());
    setFixedSize(px(anchoTwips), px(altoTwips));
    setAccessibleName(titulo);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Keys no control of the game uses, so they mean the same wherever the player is.
    auto *voz = new QShortcut(QKeySequence(QString::fromLatin1(rotulo::TeclaVoz)), this);
    voz->setObjectName(QStringLiteral("teclaVoz"));
    connect(voz, &QShortcut::activated, this, &Ventana::teclaVoz);
    auto *repetir = new QShortcut(QKeySequence(QString::fromLatin1(rotulo::TeclaRepetir)), this);
    repetir->setObjectName(QStringLiteral("teclaRepetir"));
    connect(repetir, &QShortcut::activated, this, &Ventana::teclaRepetir);
}

void Ventana::cargar()
{
    if (!cargada_) {
        cargada_ = true;
        Load();
    }
}

void Ventana::mostrar()
{
    cargar();
    show();
    activateWindow();
}

void Ventana::dibujar(const Vista &) {}

void Ventana::closeEvent(QCloseEvent *evento)
{
    emit cerrado(id_);
    cargada_ = false;
    hide();
    evento->accept();
}
