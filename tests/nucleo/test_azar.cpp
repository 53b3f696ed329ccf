// The three random replies: their lines word for word, and which line each draw picks.
#include "JuegoDePrueba.h"

namespace {

struct ListaAzar {
    const char *nombre;
    const char *orden;  // what brings it in room 1
    Lineas lineas;
};
void PrintTo(const ListaAzar &l, std::ostream *os) { *os << l.nombre; }

const ListaAzar Listas[] = {
    {"mirar", "mirar el techo",
     lineas({"Mmm ... Cojonudo, ¿verdad?", "Es algo que se suele ver muy a menudo", "No es nada importante ..."})},
    {"no puedo", "bailar una jota",
     lineas({"Intenta expresarte de otra manera ...", "¡No puedo hacer eso!", "No creo que eso sea posible ..."})},
    {"revista", "leer la revista porno",
     lineas({"Mmmm ... culitos y tetasss!!", "Tengo que salir de esta casa, y no pajearme ...",
             "¡¡Chochos y más chochos!!, joé, que guay",
             "Mejor será que no la mire mucho, no sea que la cosa 'suba'",
             "Mi querida revista porno, la llevo conmigo para los momentos difíciles"})},
};

// The draw is a 32-bit number read as a fraction of 2^32 (r in [0, 1)); the line is
// floor(r * N). Each boundary k/N is tried from just below and from itself, on 24-bit
// steps, where reading the draw with fewer bits gives the same line.
std::vector<std::pair<std::uint32_t, std::size_t>> sorteosYLineas(std::size_t n)
{
    std::vector<std::pair<std::uint32_t, std::size_t>> r = {{0u, 0}, {0xFFFFFFFFu, n - 1}};
    for (std::size_t k = 1; k < n; ++k) {
        const std::uint64_t paso = ((std::uint64_t(k) << 24) + n - 1) / n;  // ceil(k * 2^24 / n)
        r.push_back({std::uint32_t((paso - 1) << 8), k - 1});
        r.push_back({std::uint32_t(paso << 8), k});
    }
    return r;
}

class RespuestasAlAzar : public testing::TestWithParam<ListaAzar> {};

TEST_P(RespuestasAlAzar, cada_sorteo_da_su_linea_y_vacia_la_lista)
{
    const ListaAzar &l = GetParam();
    Juego j;
    j.jugar();
    for (const auto &[sorteo, linea] : sorteosYLineas(l.lineas.size())) {
        j.pulsar("Form1.Command3");  // the objects: two lines that the reply must remove
        j.entorno.numero = sorteo;
        const Actualizacion u = j.orden(l.orden);
        EXPECT_TRUE(u.limpiar);
        EXPECT_EQ(j.juego.lista(), Lineas{l.lineas[linea]}) << "sorteo " << sorteo;
        EXPECT_EQ(j.juego.estado().pantalla, 1);
    }
}

TEST_P(RespuestasAlAzar, todas_las_lineas_salen)
{
    const ListaAzar &l = GetParam();
    Juego j;
    j.jugar();
    Lineas vistas;
    for (std::size_t k = 0; k < l.lineas.size(); ++k) {
        // The middle of each line's share of the draws.
        j.entorno.numero = std::uint32_t(((2 * k + 1) * (std::uint64_t(1) << 32)) / (2 * l.lineas.size()));
        j.orden(l.orden);
        vistas.insert(vistas.end(), j.juego.lista().begin(), j.juego.lista().end());
    }
    EXPECT_EQ(vistas, l.lineas);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, RespuestasAlAzar, testing::ValuesIn(Listas),
                         [](const auto &i) { return nombreDePrueba(i.param.nombre); });

}  // namespace
