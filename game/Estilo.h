#pragma once
// The look of every window: Qt's Fusion style, with the one icon that start-up would
// otherwise decode from a picture file (the menu bar's overflow arrow, never shown here)
// drawn by hand, so the first window appears without loading any picture plugin.
#include <QProxyStyle>

class EstiloDelJuego : public QProxyStyle {
public:
    EstiloDelJuego();
    QIcon standardIcon(StandardPixmap icono, const QStyleOption *opcion = nullptr,
                       const QWidget *widget = nullptr) const override;
};
