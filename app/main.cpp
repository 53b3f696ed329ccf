#include "app/Opciones.h"
#include "app/PrimerPintado.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (const auto fin = opciones::leer(argc, argv))
        return *fin;
    QApplication app(argc, argv);
    SalirTrasPrimerPintado::instalarSiSePide(app);
    PlataformaReal plataforma;
    Juego juego(plataforma);
    juego.iniciar();
    return app.exec();
}
