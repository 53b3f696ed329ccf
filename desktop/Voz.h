#pragma once
// The game read aloud, off until the player turns it on: the rule book's words for each
// event and nothing else, in a Spanish voice, one reply at a time. The speech engine is a
// MotorDeVoz, made the first time the voice is turned on (connecting to it takes a while,
// and a player who never turns it on never waits for it).
#include "desktop/MotorDeVoz.h"

#include <QObject>
#include <QString>
#include <memory>

class Plataforma;

class Voz : public QObject {
    Q_OBJECT
public:
    explicit Voz(Plataforma &plataforma);
    ~Voz() override;

    bool activa() const { return activa_; }
    // On or off; `recordar`: kept for the next run (the player's own choice; an option on
    // the command line is for this run only).
    void activar(bool activa, bool recordar = true);
    void alternar() { activar(!activa_); }
    // The words for an event: said at once, cutting off the last ones. Empty: only stops.
    void anunciar(const QString &texto);
    // The last words said (or that would have been said) again.
    void repetir();

signals:
    void cambiada(bool activa);
    // There is no Spanish voice: the voice turned itself off again. Said once a turning on.
    void sinVozEspanola();

private:
    void alPrepararse(bool hay);

    enum class Motor { Ninguno, Preparando, Listo };
    Plataforma &plataforma_;
    std::unique_ptr<MotorDeVoz> motor_;
    Motor estado_ = Motor::Ninguno;
    bool activa_ = false;
    QString ultimo_;
    // What arrived while the engine was getting ready; said when it is.
    QString pendiente_;
    bool hayPendiente_ = false;
};
