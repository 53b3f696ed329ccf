#include "app/EntornoTexto.h"

#include "core/Partida.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Seconds since local midnight, as the window's clock gives them.
float segundosDesdeMedianoche()
{
    const auto ahora = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    return float(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) + float(ms) / 1000.0f;
}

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

}  // namespace

EntornoTexto::EntornoTexto(fs::path carpeta, std::optional<std::uint32_t> semilla)
    : carpeta_(std::move(carpeta))
{
    if (semilla)
        fijo_.emplace(*semilla);
}

std::uint32_t EntornoTexto::sorteo()
{
    if (fijo_)
        return (*fijo_)();
    // As the window does: a generator seeded afresh from the clock for every draw.
    std::mt19937 generador(std::bit_cast<std::uint32_t>(segundosDesdeMedianoche()));
    return generador();
}

fs::path buscarPartida(const fs::path &carpeta)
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

std::optional<std::string> EntornoTexto::leerPartida()
{
    const fs::path ruta = buscarPartida(carpeta_);
    if (ruta.empty())
        return std::nullopt;
    return contenidoDe(ruta);
}

ResultadoGuardado EntornoTexto::escribirPartida(std::string_view bytes)
{
    // Replace the save whatever the case of its name, rather than add a second one.
    fs::path ruta = buscarPartida(carpeta_);
    if (ruta.empty())
        ruta = carpeta_ / NombrePartida;
    const std::optional<std::string> anterior = contenidoDe(ruta);

    const bool escrita = [&] {
        // A new file beside the save, flushed to the disk and renamed over it: a failure half
        // way leaves the old save whole.
        struct stat viejo {};
        const bool habia = ::stat(ruta.c_str(), &viejo) == 0;
        // A name of its own; one left by a program that died here is passed over, not reused.
        fs::path temporal;
        int fd = -1;
        for (int intento = 0; intento < 20 && fd < 0; ++intento) {
            temporal = carpeta_ / ("." + std::string(NombrePartida) + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(intento) + ".nuevo");
            fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd >= 0) {
            bool bien = (!habia || ::fchmod(fd, viejo.st_mode & 07777) == 0) && escribirTodo(fd, bytes) &&
                        ::fsync(fd) == 0;
            bien = ::close(fd) == 0 && bien;
            if (bien && ::rename(temporal.c_str(), ruta.c_str()) == 0) {
                // The rename itself reaches the disk with the folder.
                const int dir = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (dir >= 0) {
                    ::fsync(dir);
                    ::close(dir);
                }
                return true;
            }
            ::unlink(temporal.c_str());
            return false;
        }
        // Only where the folder forbids new files but the save itself may be written (a
        // shared folder, a file made writable on purpose) is it rewritten in place.
        if (errno != EACCES && errno != EPERM)
            return false;
        const int dentro = ::open(ruta.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (dentro < 0)
            return false;
        const bool bien = escribirTodo(dentro, bytes) && ::fsync(dentro) == 0;
        return ::close(dentro) == 0 && bien;
    }();

    // Read back: written in place, nothing else would notice a short or lost write.
    const std::optional<std::string> ahora = contenidoDe(ruta);
    ResultadoGuardado r;
    r.fichero = ruta.filename().string();
    std::error_code e;
    const fs::path absoluta = fs::absolute(carpeta_, e);
    r.carpeta = (e ? carpeta_ : absoluta.lexically_normal()).string();
    if (r.carpeta.size() > 1 && r.carpeta.back() == '/')
        r.carpeta.pop_back();
    r.bien = escrita && ahora == std::string(bytes);
    r.anteriorIntacta = r.bien || ahora == anterior;
    return r;
}
