#pragma once
// The pictures the game reads while it runs: the room pictures of Fondos/ and the enemy
// sprites of Malos/. A sprite is read once and reused by every step; a missing one is named
// in a message once, and the walk goes on with the picture the enemy had.
#include "desktop/Imagenes.h"

#include <QHash>
#include <QPixmap>
#include <QString>

#include <utility>

class Plataforma;

class Dibujos {
public:
    explicit Dibujos(Plataforma &plataforma) : plataforma_(plataforma) {}

    QString ruta = QStringLiteral("./Fondos/");       // folder of the room pictures
    QString rutaMalos = QStringLiteral("./Malos/");   // folder of the enemy sprites

    // Reads a room picture to know whether a loaded game's room can be shown; the picture
    // is kept for the fondo() that follows.
    bool hayFondo(const QString &fichero, qreal ratio);
    // A room picture, or a null one and the message naming the file that could not be read.
    ImagenCargada fondo(const QString &fichero, qreal ratio);
    // An enemy sprite; null when it cannot be read, which a message says the first time.
    QPixmap sprite(const QString &fichero, qreal ratio);

private:
    Plataforma &plataforma_;
    QHash<QString, QPixmap> sprites_;
    std::pair<QString, ImagenCargada> comprobado_;  // the picture hayFondo read last
};
