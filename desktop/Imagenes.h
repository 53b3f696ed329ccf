#pragma once
// Pictures: the built-in ones from the program's resources, and the run-time files of
// Fondos/ and Malos/, whose names are matched without regard to letter case.
//
// Every picture also has a twin drawn at twice the size for 2x screens, named as Qt names
// them ("casa1@2x.jpg"). A twin is only a sharper copy: it is read when the window has more
// than one device pixel per logical pixel, and a twin that is missing, unreadable or not
// exactly twice its picture's size is passed over in silence for the 1x picture.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

// The folder `carpeta` (relative to the current folder, as "./Fondos/"); when the current
// folder has none, the one of the same name beside the program, then the one in the
// installed data folder (NUBLERIO_DATOS_DESDE_PROGRAMA, relative to the program).
QString resolverCarpeta(const QString &carpeta);

// Full path of `nombre` inside `carpeta`, matching the name regardless of letter case;
// empty when there is no such file.
QString buscarFichero(const QString &carpeta, const QString &nombre);

// The name of a picture's 2x twin: "casa1.jpg" -> "casa1@2x.jpg".
QString nombreDoble(const QString &nombre);

struct ImagenCargada {
    QPixmap pixmap;   // null when it could not be read
    QString error;    // the Spanish message naming the file and its folder
};

// Reads carpeta + nombre as a picture for a window of `ratio` device pixels per logical
// pixel (QWidget::devicePixelRatioF()). Whatever file is used, the picture keeps the
// logical size of the 1x file; errors are only ever about the 1x file.
ImagenCargada cargarImagen(const QString &carpeta, const QString &nombre, qreal ratio = 1);

// A built-in picture by its resource name ("casa1.jpg", "zombi.gif" ...), for a window of
// `ratio` as above.
QPixmap imagenInterna(const QString &nombre, qreal ratio = 1);

// The window icon that every window shares.
const QIcon &iconoDelJuego();

// For tests: `observador` is told the path of every picture file as it is read (run-time
// files, built-in pictures and the icon). An empty function stops it.
void observarLecturas(std::function<void(const QString &ruta)> observador);
