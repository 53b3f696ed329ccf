// The baseline of the start-up measurement: the smallest Qt Widgets program that shows one
// empty window.
#include "app/PrimerPintado.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SalirTrasPrimerPintado::instalarSiSePide(app);
    QWidget ventana;
    ventana.resize(188, 150);
    ventana.show();
    return app.exec();
}
