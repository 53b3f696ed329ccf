#include "sistema/PartidaEnDisco.h"

#include "core/Partida.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first TamMaximoPartida + 1 bytes of a file: one over is enough to know it is too big.
std::optional<std::string> contenidoDe(const fs::path &ruta)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string r(TamMaximoPartida + 1, '\0');
    std::size_t n = 0;
    while (n < r.size()) {
        const ssize_t k = ::read(fd, r.data() + n, r.size() - n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (k == 0)
            break;
        n += std::size_t(k);
    }
    ::close(fd);
    r.resize(n);
    return r;
}

bool escribirTodo(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t k = ::write(fd, bytes.data(), bytes.size());
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        bytes.remove_prefix(std::size_t(k));
    }
    return true;
}

enum class Sustitucion { Hecha, CarpetaCerrada, Fallida };

// Writes `bytes` to a new file beside `destino`, flushed to the disk, and renames it over
// `destino`: a failure half way leaves the old file whole. CarpetaCerrada: the folder takes
// no new file.
Sustitucion sustituir(const fs::path &destino, std::string_view bytes)
{
    const fs::path carpeta = destino.parent_path().empty() ? fs::path(".") : destino.parent_path();
    struct stat viejo {};
    const bool habia = ::stat(destino.c_str(), &viejo) == 0;
    // A name of its own; one left by a program that died here is passed over, not reused.
    fs::path temporal;
    int fd = -1;
    for (int intento = 0; intento < 20 && fd < 0; ++intento) {
        temporal = carpeta / ("." + std::string(NombrePartida) + "." + std::to_string(::getpid()) + "." +
                              std::to_string(intento) + ".nuevo");
        fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno == EACCES || errno == EPERM ? Sustitucion::CarpetaCerrada : Sustitucion::Fallida;
    }
    if (fd < 0)
        return Sustitucion::Fallida;
    bool bien = (!habia || ::fchmod(fd, viejo.st_mode & 07777) == 0) && escribirTodo(fd, bytes) && ::fsync(fd) == 0;
    bien = ::close(fd) == 0 && bien;
    if (bien && ::rename(temporal.c_str(), destino.c_str()) == 0) {
        // The rename itself reaches the disk with the folder.
        const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return Sustitucion::Hecha;
    }
    ::unlink(temporal.c_str());
    return Sustitucion::Fallida;
}

bool reescribir(const fs::path &destino, std::string_view bytes)
{
    const int fd = ::open(destino.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bien = escribirTodo(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && bien;
}

}  // namespace

fs::path buscarFicheroPartida(const fs::path &carpeta)
{
    std::error_code e;
    const fs::path exacto = carpeta / NombrePartida;
    if (fs::is_regular_file(exacto, e))
        return exacto;
    std::vector<fs::path> otros;
    for (fs::directory_iterator i(carpeta, e), fin; !e && i != fin; i.increment(e))
        if (esNombrePartida(i->path().filename().string()) && i->is_regular_file(e))
            otros.push_back(i->path());
    // Several spellings in one folder: always the same one, the first by name.
    std::sort(otros.begin(), otros.end());
    return otros.empty() ? fs::path() : otros.front();
}

std::optional<std::string> leerFicheroPartida(const fs::path &carpeta)
{
    const fs::path ruta = buscarFicheroPartida(carpeta);
    if (ruta.empty())
        return std::nullopt;
    return contenidoDe(ruta);
}

ResultadoGuardado GuardadoEnDisco::paraElReglamento() const
{
    return {bien(), como != Guardado::Estropeada, fichero, carpeta};
}

GuardadoEnDisco guardarFicheroPartida(const fs::path &carpeta, std::string_view bytes)
{
    // Replace the save whatever the case of its name, rather than add a second one.
    fs::path ruta = buscarFicheroPartida(carpeta);
    if (ruta.empty())
        ruta = carpeta / NombrePartida;
    GuardadoEnDisco r;
    r.fichero = ruta.filename().string();
    std::error_code e;
    const fs::path absoluta = fs::absolute(carpeta, e);
    r.carpeta = (e ? carpeta : absoluta.lexically_normal()).string();
    if (r.carpeta.size() > 1 && r.carpeta.back() == '/')
        r.carpeta.pop_back();

    const std::optional<std::string> anterior = contenidoDe(ruta);
    // A link keeps pointing where it did: the file at its end is the one replaced.
    fs::path destino = ruta;
    if (fs::is_symlink(ruta, e)) {
        const fs::path final = fs::canonical(ruta, e);
        if (!e)
            destino = final;
    }
    bool enSuSitio = false;
    const bool escrita = [&] {
        struct stat s {};
        const bool existe = ::stat(destino.c_str(), &s) == 0;
        if (existe && S_ISDIR(s.st_mode))
            return false;
        // A save the player made read-only stays as it is.
        if (existe && ::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0)
            return false;
        const Sustitucion hecho = sustituir(destino, bytes);
        if (hecho == Sustitucion::Hecha)
            return true;
        // Only where the folder forbids new files but the save itself may be written (a
        // shared folder, a file made writable on purpose) is it rewritten in place.
        if (!existe || hecho != Sustitucion::CarpetaCerrada)
            return false;
        enSuSitio = true;
        return reescribir(destino, bytes);
    }();

    // Read back: written in place, nothing else would notice a short or lost write.
    const std::optional<std::string> ahora = contenidoDe(ruta);
    if (escrita && ahora == std::string(bytes))
        r.como = enSuSitio ? Guardado::EnSuSitio : Guardado::Sustituida;
    else
        r.como = ahora == anterior ? Guardado::NoGuardada : Guardado::Estropeada;
    return r;
}
