#pragma once
// What a screen reader says without the focus moving. Qt 6.4 has no announcement event,
// and lines added to a list send nothing, so the text goes into a widget of zero size whose
// accessible role is a notification: each time it is shown, Orca speaks it, while the
// keyboard focus stays where it was. Nothing of it is ever seen.
#include <QString>
#include <QWidget>

class Anunciador : public QWidget {
    Q_OBJECT
public:
    explicit Anunciador(QWidget *ventana);

    // Speaks `texto` once the window is in front (at once when it already is). A second
    // call before then replaces the first. An empty text says nothing.
    void anunciar(const QString &texto);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void emitir();

    QString pendiente_;
};
