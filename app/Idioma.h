#pragma once
// The C library's character set, made UTF-8 before Qt starts when no locale chooses one.
// Qt keeps its text in UTF-8 whatever the locale, but on X11 the plain title property
// (WM_NAME, which many window managers, taskbars and pagers read) goes through Xlib, which
// reads those bytes in the C library's character set: under C or POSIX that is ASCII, and
// "Menú Principal" reached them as "MenÃº Principal". Qt takes the locale from the
// environment as it starts (setlocale(LC_ALL, "")), so the fix goes in the environment.
// A locale the player chose (es_ES.UTF-8, or any other with its own character set) is left
// alone; C and POSIX choose none.
#include <dlfcn.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace idioma {

// The variable's value, or nothing when unset or empty (the C library skips those too).
inline const char *variable(const char *nombre)
{
    const char *v = std::getenv(nombre);
    return v && *v ? v : nullptr;
}

// The character set's locale as the C library picks it from the environment.
inline std::string ctypePedido()
{
    for (const char *nombre : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char *v = variable(nombre))
            return v;
    return "C";
}

inline bool eligeJuegoDeCaracteres(const std::string &locale)
{
    return locale != "C" && locale != "POSIX";
}

// Whether Xlib can convert text in the C library's current locale; nullptr when there is no
// Xlib to ask (no X11 here: then the C library's word is enough). Loaded rather than linked,
// as Qt's X11 plugin loads it too, and only on a machine that needs the answer.
using SoportaLocale = int (*)();
inline SoportaLocale xlibSoporta()
{
    static const SoportaLocale funcion = []() -> SoportaLocale {
        void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!xlib)
            return nullptr;
        // Xlib wants its threads set up before any other call of it; Qt asks for the same
        // later, and a second time changes nothing.
        if (auto hilos = reinterpret_cast<int (*)()>(dlsym(xlib, "XInitThreads")))
            hilos();
        return reinterpret_cast<SoportaLocale>(dlsym(xlib, "XSupportsLocale"));
    }();
    return funcion;
}

// A UTF-8 locale that both the C library and Xlib know; failing Xlib, one the C library
// knows (Xlib then refuses to convert, and Qt falls back to Latin-1, which still holds every
// Spanish title); nothing when the C library has none. The current locale is left as it was.
inline std::string localeUtf8()
{
    const std::string antes = std::setlocale(LC_CTYPE, nullptr);
    const SoportaLocale soporta = xlibSoporta();
    std::string elegido, soloLibc;
    // C.UTF-8 changes nothing but the character set; a full locale only if it is missing.
    for (const char *candidato : {"C.UTF-8", "C.utf8", "es_ES.UTF-8", "en_US.UTF-8"}) {
        if (!std::setlocale(LC_CTYPE, candidato) || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
            continue;
        if (!soporta || soporta()) {
            elegido = candidato;
            break;
        }
        if (soloLibc.empty())
            soloLibc = candidato;
    }
    std::setlocale(LC_CTYPE, antes.c_str());
    return elegido.empty() ? soloLibc : elegido;
}

// Every category but the character set's, for spreading LC_ALL over them.
inline constexpr const char *OtrasCategorias[] = {
    "LC_COLLATE", "LC_MONETARY",  "LC_NUMERIC", "LC_TIME",        "LC_MESSAGES",      "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS",   "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION",
};

// Call before QApplication exists.
inline void asegurarUtf8()
{
    if (eligeJuegoDeCaracteres(ctypePedido()))
        return;
    const std::string utf8 = localeUtf8();
    if (utf8.empty())
        return;
    // LC_ALL=C outweighs LC_CTYPE: it becomes one variable per category, all C as before,
    // so that only the character set changes.
    if (const char *todo = variable("LC_ALL")) {
        const std::string valor = todo;
        for (const char *categoria : OtrasCategorias)
            setenv(categoria, valor.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", utf8.c_str(), 1);
}

} // namespace idioma
