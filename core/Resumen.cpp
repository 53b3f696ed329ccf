/*
 * Writes the game's state as one line of name=value pairs, such as "ventana=Form1 sala=1 llave=0 …
 * visibles=0101 activos=10 lista=[a | b]". The ten saved values come from valoresDe, and the
 * window, page, safe progress, icons, clocks and reply list come from the game's getters.
 */
#include "core/Resumen.h"
#include "core/Partida.h"

std::string describirEstado(const Aventura &juego)
{
    std::string r = std::string("ventana=") + fichaVentana(juego.ventana()).nombre;
    // These labels follow CamposPartida's order, so each label sits beside its own value.
    const char *const nombres[] = {"sala", "llave", "Zombi2Muerto", "NoSalir", "brebaje",
                                   "Diente", "Diario", "Zombi1Muerto", "Pistola", "pasos"};
    const ValoresPartida valores = valoresDe(juego.estado());
    for (std::size_t i = 0; i < valores.size(); ++i)
        r += std::string(" ") + nombres[i] + "=" + std::to_string(valores[i]);
    r += " pagina=" + std::to_string(juego.pagina()) + " bien=" + std::to_string(juego.bien());
    r += " visibles=";
    // One digit per icon or clock, in enum order: 1 shown or running, 0 not.
    for (const Imagen i : {Imagen::Zombi1, Imagen::Zombi2, Imagen::Pistolita, Imagen::Libro})
        r += juego.visible(i) ? '1' : '0';
    r += " activos=";
    for (const Reloj c : {Reloj::Timer1, Reloj::Timer2})
        r += juego.activo(c) ? '1' : '0';
    r += " lista=[";
    for (std::size_t i = 0; i < juego.lista().size(); ++i)
        r += (i ? " | " : "") + juego.lista()[i];
    return r + "]";
}
