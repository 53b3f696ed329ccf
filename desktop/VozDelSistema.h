#pragma once
// The system's speech engine through Qt (speech-dispatcher on Linux), with a Spanish voice.
// Connecting lists every voice and takes over a second, so the engine lives in a thread of
// its own and the windows never wait for it; and it starts only once a window is on screen,
// since loading its libraries beside the first window's would hold that window back.
#include "desktop/MotorDeVoz.h"

#include <QThread>

class VozDelSistema : public MotorDeVoz {
    Q_OBJECT
public:
    VozDelSistema();
    ~VozDelSistema() override;

    void preparar() override;
    void decir(const QString &texto) override;
    void callar() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void empezar();

    QThread hilo_;
    class Locutor;
    Locutor *locutor_;  // lives in hilo_, and is deleted there when it ends
};
