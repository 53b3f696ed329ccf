// Any bytes as a pattern and a typed order: the matcher answers, never crashes. Inputs are
// long on purpose; run with -timeout to catch anything slower than a pass over the text.
#include "core/Texto.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t n)
{
    if (n == 0)
        return 0;
    const size_t corte = std::min<size_t>(datos[0], n - 1);
    const QString patron = QString::fromUtf8(reinterpret_cast<const char *>(datos + 1), qsizetype(corte));
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(datos + 1 + corte),
                                            qsizetype(n - 1 - corte));
    const bool r = Coincide(patron, texto);
    // A text that matches a pattern still matches it with words appended.
    if (r && !Coincide(patron, texto + QStringLiteral(" XYZ")))
        __builtin_trap();
    return 0;
}
