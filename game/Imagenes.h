#pragma once
// Pictures: the built-in ones from the program's resources, and the run-time files of
// Fondos/ and Malos/, whose names are matched without regard to letter case.
#include <QIcon>
#include <QPixmap>
#include <QString>

// The folder `carpeta` (relative to the current folder, as "./Fondos/"); when the current
// folder has none, the one of the same name beside the program, then the one in the
// installed data folder (NUBLERIO_DATOS_DESDE_PROGRAMA, relative to the program).
QString resolverCarpeta(const QString &carpeta);

// Full path of `nombre` inside `carpeta`, matching the name regardless of letter case;
// empty when there is no such file.
QString buscarFichero(const QString &carpeta, const QString &nombre);

struct ImagenCargada {
    QPixmap pixmap;   // null when it could not be read
    QString error;    // the Spanish message naming the file and its folder
};

// Reads carpeta + nombre as a picture.
ImagenCargada cargarImagen(const QString &carpeta, const QString &nombre);

// A built-in picture by its resource name ("casa1.jpg", "zombi.gif" ...).
QPixmap imagenInterna(const QString &nombre);

// The window icon that every window shares.
const QIcon &iconoDelJuego();
