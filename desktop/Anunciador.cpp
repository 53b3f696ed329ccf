#include "desktop/Anunciador.h"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace {

// A window that never becomes active (no window manager) must not keep the text forever.
constexpr int EsperaMaximaMs = 400;

}  // namespace

Anunciador::Anunciador(QWidget *ventana) : QWidget(ventana)
{
    setObjectName(QStringLiteral("Anunciador"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    ventana->window()->installEventFilter(this);
}

void Anunciador::anunciar(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return;
    const bool esperando = !pendiente_.isEmpty();
    pendiente_ = texto;
    if (window()->isActiveWindow()) {
        emitir();
        return;
    }
    // Spoken before the window is in front, the text would be cut off by the window's
    // own title and focus, which the screen reader says when it gets there.
    if (!esperando)
        QTimer::singleShot(EsperaMaximaMs, this, &Anunciador::emitir);
}

bool Anunciador::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == window() && evento->type() == QEvent::WindowActivate && !pendiente_.isEmpty())
        // After the focus has landed, so that the reply comes after the window's name.
        QTimer::singleShot(0, this, &Anunciador::emitir);
    // Left showing, it would appear again with its window and repeat an old reply.
    if (objeto == window() && evento->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(objeto, evento);
}

void Anunciador::emitir()
{
    const QString texto = std::exchange(pendiente_, QString());
    if (texto.isEmpty() || !window()->isVisible())
        return;
    // Hidden and shown again: a notification is spoken when it appears, even with the
    // same text as the last one.
    hide();
    setAccessibleName(texto);
    show();
}
