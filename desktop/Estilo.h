#pragma once
// The look of every window: Qt's Fusion style, with the one icon that start-up would
// otherwise decode from a picture file (the menu bar's overflow arrow, never shown here)
// drawn by hand, so the first window appears without loading any picture plugin. Menu
// letters (Alt+J...) work but are not underlined, so the menus look as they always have.
#include <QProxyStyle>

class EstiloDelJuego : public QProxyStyle {
public:
    EstiloDelJuego();
    QIcon standardIcon(StandardPixmap icono, const QStyleOption *opcion = nullptr,
                       const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint pista, const QStyleOption *opcion = nullptr,
                  const QWidget *widget = nullptr, QStyleHintReturn *retorno = nullptr) const override;
};
