#include "app/PrimerPintado.h"
#include "game/Juego.h"
#include "game/Plataforma.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SalirTrasPrimerPintado::instalarSiSePide(app);
    PlataformaReal plataforma;
    Juego juego(plataforma);
    juego.iniciar();
    return app.exec();
}
