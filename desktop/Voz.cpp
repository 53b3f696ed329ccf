#include "desktop/Voz.h"

#include "desktop/Plataforma.h"

Voz::Voz(Plataforma &plataforma) : plataforma_(plataforma) {}

Voz::~Voz() = default;

void Voz::activar(bool activa, bool recordar)
{
    const bool antes = activa_;
    activa_ = activa;
    if (recordar)
        plataforma_.recordarVoz(activa);
    if (antes != activa)
        emit cambiada(activa);
    if (!activa) {
        hayPendiente_ = false;
        if (antes && estado_ == Motor::Listo)
            motor_->callar();
        return;
    }
    if (estado_ != Motor::Ninguno)
        return;
    // Asked only now, and without waiting: the game goes on while the engine connects.
    motor_ = plataforma_.motorDeVoz();
    if (!motor_) {
        alPrepararse(false);
        return;
    }
    estado_ = Motor::Preparando;
    connect(motor_.get(), &MotorDeVoz::preparado, this, &Voz::alPrepararse);
    motor_->preparar();
}

void Voz::alPrepararse(bool hay)
{
    if (!hay) {
        // Never Spanish in another language's voice. The next turning on asks again, in
        // case a voice has been installed since.
        estado_ = Motor::Ninguno;
        if (motor_)
            motor_.release()->deleteLater();
        if (activa_) {
            activar(false);
            emit sinVozEspanola();
        }
        return;
    }
    estado_ = Motor::Listo;
    if (activa_ && hayPendiente_)
        anunciar(pendiente_);
    hayPendiente_ = false;
}

void Voz::anunciar(const QString &texto)
{
    if (!texto.isEmpty())
        ultimo_ = texto;
    if (!activa_)
        return;
    if (estado_ != Motor::Listo) {
        pendiente_ = texto;
        hayPendiente_ = true;
        return;
    }
    motor_->callar();
    if (!texto.isEmpty())
        motor_->decir(texto);
}

void Voz::repetir()
{
    if (!ultimo_.isEmpty())
        anunciar(ultimo_);
}
