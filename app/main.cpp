/*
 * Starts the window game. The arguments come first, then the display check, the C library's
 * character set, Qt and the game, in that order, since each step needs the ones before it.
 */
#include "app/Idioma.h"
#include "app/Opciones.h"
#include "app/Pantalla.h"
#include "app/PrimerPintado.h"
#include "desktop/Juego.h"
#include "desktop/Plataforma.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    const opciones::Arranque arranque = opciones::leer(argc, argv);
    if (arranque.fin)
        return *arranque.fin;
    if (!pantalla::hay()) {
        pantalla::explicar();
        return 1;
    }
    idioma::asegurarUtf8();
    std::unique_ptr<QApplication> app;
    {
        // The scope limits the fatal-message handler to QApplication's construction; leaving the
        // block restores the previous handler.
        pantalla::Vigilar vigilar;
        app = std::make_unique<QApplication>(argc, argv);
    }
    SalirTrasPrimerPintado::instalarSiSePide(*app);
    PlataformaReal plataforma;
    Juego juego(plataforma);
    // On before the start, so that the main menu is the first thing said.
    if (arranque.voz)
        juego.voz().activar(true, false);
    juego.iniciar();
    return app->exec();
}
