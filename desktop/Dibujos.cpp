#include "desktop/Dibujos.h"

#include "core/Rotulos.h"
#include "desktop/Plataforma.h"

bool Dibujos::hayFondo(const QString &fichero, qreal ratio)
{
    comprobado_ = {fichero, cargarImagen(ruta, fichero, ratio)};
    return !comprobado_.second.pixmap.isNull();
}

ImagenCargada Dibujos::fondo(const QString &fichero, qreal ratio)
{
    // A load has just read this picture to check it: it is not read twice.
    ImagenCargada img = comprobado_.first == fichero && !comprobado_.second.pixmap.isNull()
                            ? comprobado_.second
                            : cargarImagen(ruta, fichero, ratio);
    comprobado_ = {};
    return img;
}

QPixmap Dibujos::sprite(const QString &fichero, qreal ratio)
{
    const auto it = sprites_.constFind(fichero);
    if (it != sprites_.constEnd())
        return *it;
    const ImagenCargada img = cargarImagen(rutaMalos, fichero, ratio);
    // Stored before the message: time goes on while the box is open and must not ask again.
    sprites_.insert(fichero, img.pixmap);
    if (img.pixmap.isNull())
        plataforma_.mensaje(img.error, QString::fromUtf8(rotulo::Aviso), Plataforma::Icono::Ninguno);
    return img.pixmap;
}
