// Orders that work in every room, tried after the room's own, and the random replies.
#include "core/Ordenes.h"

// Built once, on first call. The patterns are written in the forms normalizarOrden produces: upper
// case, and MIRAR rather than VER or OBSERVAR. The brebaje-and-diente entry lists both word
// orders. The SALIR, REVISTA PORNO and MIRAR entries name no flags, and the others name one or two
// from `flag`.
const TablaOrdenes &ordenesGenerales()
{
    using namespace flag;
    static const TablaOrdenes tabla = {
        {{"MIRAR LLAVE"}, {llave},
         {limpiar(), responder({"Una bonita llave, nada más ..."})}},
        {{"BREBAJE DIENTE", "DIENTE BREBAJE"}, {brebaje, Diente},
         {limpiar(), responder({"Con que el diente se moje una vez con el brebaje,", "sobrará..."})}},
        {{"MIRAR DIENTE"}, {Diente},
         {limpiar(), responder({"Es el diente del bicharraco del vater.", "Es amarillo y negro a la vez ..."})}},
        {{"MIRAR BREBAJE"}, {brebaje},
         {limpiar(), responder({"Es de color verde, ¡bag!, que mal huele ..."})}},
        {{"MIRAR DIARIO", "LEER DIARIO"}, {Diario},
         {limpiar(), abrir(VentanaLateral::LibroAbierto)}},
        {{"SALIR"}, {},
         {despedida()}},
        {{"MIRAR PISTOLA"}, {Pistola},
         {limpiar(), responder({"Pues una simple pistola, sólo que esta está descagada"})}},
        {{"REVISTA PORNO"}, {},
         {azar(Azar::Revista)}},
        {{"MIRAR"}, {},
         {azar(Azar::Mirar)}},
    };
    return tabla;
}

// The three lists are function-local statics, so the returned reference outlives the call; mirar
// and noPuedo hold three lines each, revista five.
const std::vector<const char *> &lineasAzar(Azar a)
{
    static const std::vector<const char *> mirar = {
        "Mmm ... Cojonudo, ¿verdad?",
        "Es algo que se suele ver muy a menudo",
        "No es nada importante ...",
    };
    static const std::vector<const char *> noPuedo = {
        "Intenta expresarte de otra manera ...",
        "¡No puedo hacer eso!",
        "No creo que eso sea posible ...",
    };
    static const std::vector<const char *> revista = {
        "Mmmm ... culitos y tetasss!!",
        "Tengo que salir de esta casa, y no pajearme ...",
        "¡¡Chochos y más chochos!!, joé, que guay",
        "Mejor será que no la mire mucho, no sea que la cosa 'suba'",
        "Mi querida revista porno, la llevo conmigo para los momentos difíciles",
    };
    switch (a) {
    case Azar::Mirar: return mirar;
    case Azar::NoPuedo: return noPuedo;
    case Azar::Revista: return revista;
    }
    // Reached only by a value outside the three enumerators, such as a cast integer; it falls back
    // to the noPuedo lines.
    return noPuedo;
}

