#pragma once
// Whether the window has a screen to open on, asked before Qt starts: without one, Qt
// aborts with a message meant for whoever packaged it, and the player learns nothing.
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace pantalla {

inline bool definida(const char *nombre)
{
    const char *v = std::getenv(nombre);
    return v && *v;
}

// Qt takes a list of platforms separated by ';' and uses the first that starts. Anything but
// X11 and Wayland (offscreen, vnc, eglfs...) is the person's own choice, and not checked.
inline bool hay()
{
    const char *pedida = std::getenv("QT_QPA_PLATFORM");
    if (!pedida || !*pedida)
        return definida("DISPLAY") || definida("WAYLAND_DISPLAY");
    std::string_view resto(pedida);
    while (!resto.empty()) {
        const auto fin = resto.find(';');
        std::string_view una = resto.substr(0, fin);
        una = una.substr(0, una.find(':'));  // "xcb:opciones"
        if (una == "xcb") {
            if (definida("DISPLAY"))
                return true;
        } else if (una.substr(0, 7) == "wayland") {
            if (definida("WAYLAND_DISPLAY"))
                return true;
        } else if (!una.empty()) {
            return true;
        }
        resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    }
    return false;
}

inline void explicar()
{
    std::fputs("nublerio: no hay pantalla gráfica. La ventana del juego necesita una sesión\n"
               "gráfica (X11 o Wayland). Sin ella se puede jugar igual:\n"
               "  en un terminal:     nublerio-texto\n"
               "  en el navegador:    bash scripts/web.sh (en la carpeta del código)\n",
               stderr);
}

// A display that is named but cannot be reached only shows when Qt tries it: its fatal
// message then becomes the same explanation and status 1.
inline QtMessageHandler &anterior()
{
    static QtMessageHandler valor = nullptr;
    return valor;
}

inline void mensajes(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtFatalMsg) {
        explicar();
        std::_Exit(1);
    }
    if (anterior())
        anterior()(tipo, contexto, texto);
}

// Around the construction of the application only: later fatal messages are Qt's own.
class Vigilar {
public:
    Vigilar() { anterior() = qInstallMessageHandler(mensajes); }
    ~Vigilar() { qInstallMessageHandler(anterior()); }
    Vigilar(const Vigilar &) = delete;
    Vigilar &operator=(const Vigilar &) = delete;
};

} // namespace pantalla
