#include "desktop/Plataforma.h"

#include "desktop/Imagenes.h"

#include "sistema/Reloj.h"

#include <QCoreApplication>
#include <QMessageBox>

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
