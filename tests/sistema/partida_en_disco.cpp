// The saved game on disk, as the window and the terminal game both keep it: found in any
// letter case, read no further than a save can reach, replaced whole or not at all, and each
// way a save can fail told apart.
#include "tests/sistema/Limites.h"

#include "core/Partida.h"
#include "sistema/PartidaEnDisco.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

int fallos = 0;

void comprobar(bool bien, const std::string &que)
{
    if (!bien) {
        std::printf("FALLO: %s\n", que.c_str());
        ++fallos;
    }
}

// A folder of this test's own, removed with all it holds, its permissions put back first.
class Carpeta {
public:
    Carpeta()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/partida_en_disco.XXXXXX";
        if (!mkdtemp(plantilla.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        ruta = plantilla;
    }
    ~Carpeta()
    {
        std::error_code e;
        fs::permissions(ruta, fs::perms::owner_all, e);
        fs::remove_all(ruta, e);
    }
    Carpeta(const Carpeta &) = delete;
    Carpeta &operator=(const Carpeta &) = delete;

    fs::path ruta;
};

std::string leer(const fs::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void escribir(const fs::path &ruta, const std::string &contenido)
{
    std::ofstream(ruta, std::ios::binary) << contenido;
}

std::vector<std::string> nombres(const fs::path &carpeta)
{
    std::vector<std::string> r;
    for (const auto &f : fs::directory_iterator(carpeta))
        r.push_back(f.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

const char *nombreDe(Guardado g)
{
    switch (g) {
    case Guardado::Sustituida: return "Sustituida";
    case Guardado::EnSuSitio: return "EnSuSitio";
    case Guardado::NoGuardada: return "NoGuardada";
    case Guardado::Estropeada: return "Estropeada";
    }
    return "?";
}

const std::string Anterior = " 4  0  0  0  1  0  1  1  1  9 \r\n";
const std::string Nueva = escribirPartida({5, 0, 1, 1, 1, 1, 1, 1, 1, -32768});

// One way of saving over a folder prepared by `preparar`, and what must come of it.
struct Caso {
    const char *nombre;
    const char *fichero;                         // the save already there, or null
    std::function<void(const fs::path &)> preparar;
    bool comoJugador;                            // needs root's permission checks gone
    bool discoLleno;
    Guardado esperado;
};

void guardarCaso(const Caso &c)
{
    Carpeta carpeta;
    const fs::path ruta = carpeta.ruta / (c.fichero ? c.fichero : "partida.pit");
    if (c.fichero)
        escribir(ruta, Anterior);
    if (c.preparar)
        c.preparar(carpeta.ruta);
    const std::vector<std::string> antes = nombres(carpeta.ruta);
    GuardadoEnDisco g;
    {
        ComoUnJugador jugador;
        if (c.comoJugador && !jugador.activo) {
            std::printf("sin probar (%s): %s\n", ComoUnJugador::motivo, c.nombre);
            return;
        }
        std::optional<LimiteDeEscritura> limite;
        if (c.discoLleno)
            limite.emplace(0);
        g = guardarFicheroPartida(carpeta.ruta, Nueva);
    }
    fs::permissions(carpeta.ruta, fs::perms::owner_all);
    const std::string n = std::string(c.nombre) + ": ";
    comprobar(g.como == c.esperado, n + nombreDe(g.como) + " en vez de " + nombreDe(c.esperado));
    comprobar(g.fichero == ruta.filename().string(), n + "dice el fichero " + g.fichero);
    comprobar(g.carpeta == fs::canonical(carpeta.ruta).string(), n + "dice la carpeta " + g.carpeta);
    const ResultadoGuardado r = g.paraElReglamento();
    comprobar(r.bien == g.bien() && r.anteriorIntacta == (g.como != Guardado::Estropeada) &&
                  r.fichero == g.fichero && r.carpeta == g.carpeta,
              n + "el reglamento no recibe lo mismo");
    // Whatever happened, no file is left beside the save.
    comprobar(nombres(carpeta.ruta) == antes, n + "deja o quita ficheros en la carpeta");
    if (fs::is_directory(ruta))
        return;
    if (g.bien())
        comprobar(leer(ruta) == Nueva, n + "no quedan los bytes nuevos");
    else if (g.como == Guardado::NoGuardada && c.fichero)
        comprobar(leer(ruta) == Anterior, n + "la partida de antes no sigue como estaba");
}

void soloLectura(const fs::path &p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec); }

}  // namespace

int main()
{
    {  // A new save: the bytes given, under the exact name, found and read again.
        Carpeta c;
        const GuardadoEnDisco g = guardarFicheroPartida(c.ruta, Nueva);
        comprobar(g.como == Guardado::Sustituida && g.fichero == "partida.pit" &&
                      g.carpeta == fs::canonical(c.ruta).string(),
                  "guardar en una carpeta vacía: " + g.fichero + " en " + g.carpeta);
        comprobar(leer(c.ruta / "partida.pit") == Nueva, "guardar: no son los bytes dados");
        comprobar(nombres(c.ruta) == std::vector<std::string>{"partida.pit"}, "guardar deja ficheros de más");
        comprobar(leerFicheroPartida(c.ruta) == Nueva, "no se lee lo que se acaba de guardar");
    }
    {  // Given as ".", as both programs give it, the folder is named whole.
        Carpeta c;
        const fs::path antes = fs::current_path();
        fs::current_path(c.ruta);
        const GuardadoEnDisco g = guardarFicheroPartida(".", Nueva);
        fs::current_path(antes);
        comprobar(g.bien() && g.carpeta == fs::canonical(c.ruta).string(), "guardar en \".\" dice la carpeta " + g.carpeta);
    }
    {  // The window's save in capitals: found, replaced in place of a second one, its mode kept.
        Carpeta c;
        escribir(c.ruta / "PARTIDA.PIT", Anterior);
        fs::permissions(c.ruta / "PARTIDA.PIT", fs::perms(0640));
        comprobar(leerFicheroPartida(c.ruta) == Anterior, "no se encuentra PARTIDA.PIT");
        const GuardadoEnDisco g = guardarFicheroPartida(c.ruta, Nueva);
        comprobar(g.bien() && g.fichero == "PARTIDA.PIT", "guardar sobre PARTIDA.PIT escribe " + g.fichero);
        comprobar(nombres(c.ruta) == std::vector<std::string>{"PARTIDA.PIT"}, "guardar sobre PARTIDA.PIT crea otro fichero");
        comprobar(fs::status(c.ruta / "PARTIDA.PIT").permissions() == fs::perms(0640), "guardar cambia los permisos");
    }
    {  // Several spellings: the exact name wins; without it, the first by name, every time.
        Carpeta c;
        escribir(c.ruta / "Partida.Pit", "otra");
        escribir(c.ruta / "partida.pit", Nueva);
        comprobar(leerFicheroPartida(c.ruta) == Nueva, "con dos partidas no se lee partida.pit");
        fs::remove(c.ruta / "partida.pit");
        escribir(c.ruta / "PARTIDA.pit", "primera");
        comprobar(buscarFicheroPartida(c.ruta).filename() == "PARTIDA.pit", "sin partida.pit no se toma la primera por nombre");
        fs::create_directory(c.ruta / "PARTIDA.PIT");  // before both by name, but no file
        comprobar(buscarFicheroPartida(c.ruta).filename() == "PARTIDA.pit", "se toma una carpeta por la partida");
    }
    {  // Reading: none, too big (cut one byte over the limit), a link to itself.
        Carpeta c;
        comprobar(!leerFicheroPartida(c.ruta), "sin partida se lee algo");
        escribir(c.ruta / "partida.pit", std::string(1 << 20, ' '));
        const std::optional<std::string> grande = leerFicheroPartida(c.ruta);
        comprobar(grande && grande->size() == TamMaximoPartida + 1, "un fichero enorme no se corta tras el límite");
        fs::remove(c.ruta / "partida.pit");
        fs::create_symlink("partida.pit", c.ruta / "partida.pit");
        comprobar(!leerFicheroPartida(c.ruta), "un enlace a sí mismo se lee");
        comprobar(!leerFicheroPartida(c.ruta / "no_existe"), "una carpeta que no existe tiene partida");
    }
    {  // A save that is a link stays a link: the file it points to takes the new bytes.
        Carpeta c;
        fs::create_directory(c.ruta / "otra");
        escribir(c.ruta / "otra" / "guardada.pit", Anterior);
        fs::create_symlink("otra/guardada.pit", c.ruta / "partida.pit");
        const GuardadoEnDisco g = guardarFicheroPartida(c.ruta, Nueva);
        comprobar(g.como == Guardado::Sustituida && g.fichero == "partida.pit", "guardar por un enlace falla");
        comprobar(fs::is_symlink(c.ruta / "partida.pit"), "guardar cambia el enlace por un fichero");
        comprobar(leer(c.ruta / "otra" / "guardada.pit") == Nueva, "el fichero enlazado no tiene los bytes nuevos");
        comprobar(nombres(c.ruta / "otra") == std::vector<std::string>{"guardada.pit"}, "guardar por un enlace deja ficheros");
    }

    const std::string temporal = "." + std::string(NombrePartida) + "." + std::to_string(getpid()) + ".0.nuevo";
    const std::vector<Caso> casos = {
        {"carpeta con el nombre de la partida", nullptr,
         [](const fs::path &p) { fs::create_directory(p / "partida.pit"); }, false, false, Guardado::NoGuardada},
        {"disco lleno", "partida.pit", nullptr, false, true, Guardado::NoGuardada},
        {"disco lleno, partida en mayúsculas", "Partida.PIT", nullptr, false, true, Guardado::NoGuardada},
        {"fichero de solo lectura", "partida.pit",
         [](const fs::path &p) { fs::permissions(p / "partida.pit", fs::perms::owner_read); }, true, false,
         Guardado::NoGuardada},
        {"carpeta de solo lectura", "partida.pit", soloLectura, true, false, Guardado::EnSuSitio},
        {"carpeta de solo lectura, partida en mayúsculas", "Partida.PIT", soloLectura, true, false, Guardado::EnSuSitio},
        {"carpeta de solo lectura sin partida", nullptr, soloLectura, true, false, Guardado::NoGuardada},
        {"carpeta y fichero de solo lectura", "partida.pit",
         [](const fs::path &p) {
             fs::permissions(p / "partida.pit", fs::perms::owner_read);
             soloLectura(p);
         },
         true, false, Guardado::NoGuardada},
        // Rewritten in place, a write that fails half way cannot keep the old save.
        {"carpeta de solo lectura y disco lleno", "Partida.PIT", soloLectura, true, true, Guardado::Estropeada},
    };
    for (const Caso &c : casos)
        guardarCaso(c);
    {  // The temporary file's first name taken by another: the next one, his left untouched.
        Carpeta c;
        escribir(c.ruta / "partida.pit", Anterior);
        escribir(c.ruta / temporal, "de otro");
        const GuardadoEnDisco g = guardarFicheroPartida(c.ruta, Nueva);
        comprobar(g.como == Guardado::Sustituida && leer(c.ruta / "partida.pit") == Nueva,
                  "con el nombre del temporal ocupado no se guarda");
        comprobar(leer(c.ruta / temporal) == "de otro", "guardar pisa un fichero ajeno");
        comprobar(nombres(c.ruta) == std::vector<std::string>{temporal, "partida.pit"}, "guardar deja ficheros");
    }

    std::printf("%d fallos\n", fallos);
    return fallos ? 1 : 0;
}
