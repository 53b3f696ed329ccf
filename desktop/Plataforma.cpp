#include "desktop/Plataforma.h"

#include "desktop/Imagenes.h"
#include "desktop/VozDelSistema.h"

#include "sistema/Reloj.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>

void PlataformaReal::mensaje(const QString &texto, const QString &titulo, Icono icono)
{
    QMessageBox caja(icono == Icono::Exclamacion ? QMessageBox::Warning : QMessageBox::NoIcon,
                     titulo, texto, QMessageBox::Ok);
    caja.setWindowIcon(iconoDelJuego());
    caja.exec();
}

void PlataformaReal::terminar(int codigo)
{
    // exit(), not quit(): quit() would first close every window and run their handlers.
    QCoreApplication::exit(codigo);
}

float PlataformaReal::segundosDesdeMedianoche()
{
    return ::segundosDesdeMedianoche();
}

std::unique_ptr<MotorDeVoz> Plataforma::motorDeVoz()
{
    return nullptr;
}

namespace {

QSettings ajustes()
{
    return QSettings(QStringLiteral("zarpolinjuegos"), QStringLiteral("nublerio"));
}

const QString ClaveVoz = QStringLiteral("voz");

}  // namespace

bool PlataformaReal::vozRecordada()
{
    // Only what recordarVoz() writes turns it on: a spoilt or hand-edited value leaves the
    // game silent, as it starts for everyone.
    return ajustes().value(ClaveVoz).toString() == QLatin1String("true");
}

void PlataformaReal::recordarVoz(bool activa)
{
    // A settings folder that cannot be written only loses the choice, never the game.
    ajustes().setValue(ClaveVoz, activa);
}

std::unique_ptr<MotorDeVoz> PlataformaReal::motorDeVoz()
{
    return std::make_unique<VozDelSistema>();
}
