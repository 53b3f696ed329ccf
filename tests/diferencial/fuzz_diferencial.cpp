// libFuzzer: any bytes as a pattern and a typed order, through the rule book's matcher and
// the Qt one; any difference in the normalised order, the repaired text or the answer stops
// the run with both results.
#include "NormalizarQt.h"
#include "core/Texto.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string utf8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), std::size_t(b.size()));
}

void igual(const char *que, const std::string &nuevo, const std::string &viejo)
{
    if (nuevo == viejo)
        return;
    std::fprintf(stderr, "%s: núcleo y Qt no dan lo mismo (%zu y %zu bytes)\n", que, nuevo.size(), viejo.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    if (n == 0)
        return 0;
    const std::size_t corte = std::min<std::size_t>(datos[0], n - 1);
    const std::string patron(reinterpret_cast<const char *>(datos + 1), corte);
    const std::string texto(reinterpret_cast<const char *>(datos + 1 + corte), n - 1 - corte);
    const QString qp = QString::fromUtf8(patron.data(), qsizetype(patron.size()));
    const QString qt = QString::fromUtf8(texto.data(), qsizetype(texto.size()));
    igual("utf8Valido", utf8Valido(texto), utf8(qt));
    igual("normalizarOrden", normalizarOrden(texto), utf8(normalizarOrdenQt(qt)));
    igual("Coincide", Coincide(patron, texto) ? "sí" : "no", CoincideQt(qp, qt) ? "sí" : "no");
    return 0;
}
