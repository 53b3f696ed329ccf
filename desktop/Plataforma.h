#pragma once
// What the game asks of the world outside it: message boxes, the end of the program and
// the clock. Tests put a fake in its place, so nothing blocks and nothing really ends.
#include <QString>
#include <memory>

class MotorDeVoz;

class Plataforma {
public:
    enum class Icono { Ninguno, Exclamacion };
    virtual ~Plataforma() = default;
    // A modal message box with one OK button; returns when it is closed.
    virtual void mensaje(const QString &texto, const QString &titulo, Icono icono) = 0;
    // Ends the program at once: no window's close handling runs.
    virtual void terminar(int codigo) = 0;
    // Seconds since midnight, the seed of the random replies.
    virtual float segundosDesdeMedianoche() = 0;
    // Whether the player last left the voice on, and keeping that for the next run.
    virtual bool vozRecordada() { return false; }
    virtual void recordarVoz(bool) {}
    // A new speech engine; none: the voice has nothing to speak with.
    virtual std::unique_ptr<MotorDeVoz> motorDeVoz();
};

class PlataformaReal : public Plataforma {
public:
    void mensaje(const QString &texto, const QString &titulo, Icono icono) override;
    void terminar(int codigo) override;
    float segundosDesdeMedianoche() override;
    // In the user's settings (~/.config/zarpolinjuegos/nublerio.conf on Linux).
    bool vozRecordada() override;
    void recordarVoz(bool activa) override;
    std::unique_ptr<MotorDeVoz> motorDeVoz() override;
};
