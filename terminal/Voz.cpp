/*
 * Picks the voice to read the game with from the engine's list, comparing language tags without
 * regard to ASCII case.
 */
#include "terminal/Voz.h"

namespace {

char minuscula(char c)
{
    // ASCII only; language tags need nothing more.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool igual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i]))
            return false;
    return true;
}

}  // namespace

bool esEspanol(std::string_view idioma)
{
    // "est" fails because its third character is neither '-' nor '_', while "ES_es" passes.
    return idioma.size() >= 2 && igual(idioma.substr(0, 2), "es") &&
           (idioma.size() == 2 || idioma[2] == '-' || idioma[2] == '_');
}

std::optional<std::string> vozEspanola(const std::vector<VozInstalada> &voces)
{
    const auto deEspana = [](std::string_view idioma) {
        // For "es-ES" the part after the separator is "ES", equal to "es" in any case; "es-419"
        // gives "419" and is not Spain's.
        return igual(idioma, "es") || (esEspanol(idioma) && igual(idioma.substr(3), "es"));
    };
    // First pass takes Spain's Spanish, second any Spanish, each in list order; voices without a
    // name are skipped in both.
    for (const VozInstalada &v : voces)
        if (!v.nombre.empty() && deEspana(v.idioma))
            return v.nombre;
    for (const VozInstalada &v : voces)
        if (!v.nombre.empty() && esEspanol(v.idioma))
            return v.nombre;
    return std::nullopt;
}
