#include "app/Opciones.h"
#include "app/Pantalla.h"
#include "app/PrimerPintado.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    if (const auto fin = opciones::leer(argc, argv))
        return *fin;
    if (!pantalla::hay()) {
        pantalla::explicar();
        return 1;
    }
    std::unique_ptr<QApplication> app;
    {
        pantalla::Vigilar vigilar;
        app = std::make_unique<QApplication>(argc, argv);
    }
    SalirTrasPrimerPintado::instalarSiSePide(*app);
    PlataformaReal plataforma;
    Juego juego(plataforma);
    juego.iniciar();
    return app->exec();
}
