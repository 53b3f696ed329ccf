#include "core/Partida.h"

namespace {

bool blanco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool separador(char c) { return blanco(c) || c == ','; }

bool digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ValoresPartida valoresDe(const EstadoJuego &estado)
{
    ValoresPartida v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = estado.*CamposPartida[i];
    return v;
}

void ponerValores(EstadoJuego &estado, const ValoresPartida &valores)
{
    for (std::size_t i = 0; i < valores.size(); ++i)
        estado.*CamposPartida[i] = valores[i];
}

std::string escribirPartida(const ValoresPartida &valores)
{
    std::string linea;
    for (const std::int16_t v : valores) {
        // int, so that -32768 has a magnitude to print.
        const int n = v;
        linea += n < 0 ? '-' : ' ';
        linea += std::to_string(n < 0 ? -n : n);
        linea += ' ';
    }
    linea += "\r\n";
    return linea;
}

std::optional<ValoresPartida> leerPartida(std::string_view c)
{
    if (c.size() > TamMaximoPartida)
        return std::nullopt;
    // A byte order mark from a text editor is not part of the first number.
    if (c.starts_with("\xEF\xBB\xBF"))
        c.remove_prefix(3);
    ValoresPartida valores{};
    std::size_t i = 0;
    const std::size_t fin = c.size();
    for (std::int16_t &valor : valores) {
        while (i < fin && blanco(c[i]))
            ++i;
        if (i == fin)
            return std::nullopt;
        // Nothing but blanks before a comma: an empty number, which reads as 0. Taking
        // the next number instead would move every later value into the wrong slot.
        if (c[i] == ',') {
            valor = 0;
            ++i;
            continue;
        }
        const bool negativo = c[i] == '-';
        if (c[i] == '-' || c[i] == '+')
            ++i;
        const std::size_t inicio = i;
        int magnitud = 0;
        while (i < fin && digito(c[i])) {
            magnitud = magnitud * 10 + (c[i] - '0');
            // Checked at every digit, so a long run of digits cannot overflow the int.
            if (magnitud > 32768)
                return std::nullopt;
            ++i;
        }
        if (i == inicio || (i < fin && !separador(c[i])))
            return std::nullopt;
        const int n = negativo ? -magnitud : magnitud;
        if (n > 32767)
            return std::nullopt;
        valor = std::int16_t(n);
        // The comma that ends this number, blanks around it or not, is its own: only a
        // second one makes an empty value.
        std::size_t j = i;
        while (j < fin && (c[j] == ' ' || c[j] == '\t'))
            ++j;
        if (j < fin && c[j] == ',')
            i = j + 1;
    }
    return valores;
}

bool esNombrePartida(std::string_view nombre)
{
    if (nombre.size() != NombrePartida.size())
        return false;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        char c = nombre[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != NombrePartida[i])
            return false;
    }
    return true;
}
