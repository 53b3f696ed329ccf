/*
 * Wraps Fusion in a proxy that answers two queries itself and passes every other one on: each
 * toolbar extension icon is a small black triangle on a transparent 8 by 8 pixmap, pointing right
 * for the horizontal one and down for the vertical, and the hint for underlining shortcut letters
 * returns 0.
 */
#include "desktop/Estilo.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

EstiloDelJuego::EstiloDelJuego() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon EstiloDelJuego::standardIcon(StandardPixmap icono, const QStyleOption *opcion,
                                   const QWidget *widget) const
{
    if (icono != SP_ToolBarHorizontalExtensionButton && icono != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icono, opcion, widget);
    QPixmap flecha(8, 8);
    flecha.fill(Qt::transparent);
    QPainter p(&flecha);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    if (icono == SP_ToolBarHorizontalExtensionButton)
        p.drawPolygon(QPolygonF({{1, 0}, {7, 4}, {1, 8}}));
    else
        p.drawPolygon(QPolygonF({{0, 1}, {8, 1}, {4, 7}}));
    return QIcon(flecha);
}

int EstiloDelJuego::styleHint(StyleHint pista, const QStyleOption *opcion, const QWidget *widget,
                              QStyleHintReturn *retorno) const
{
    if (pista == SH_UnderlineShortcut)
        return 0;
    return QProxyStyle::styleHint(pista, opcion, widget, retorno);
}
