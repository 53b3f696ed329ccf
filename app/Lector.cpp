#include "app/Lector.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <histedit.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interrupcion = 0;

void alInterrumpir(int) { interrupcion = 1; }

bool prompt_colores = false;

char *prompt(EditLine *)
{
    // \1 brackets what takes no room on the screen, so libedit measures the prompt right.
    static char simple[] = "> ";
    static char negrita[] = "\1\033[1m\1>\1\033[0m\1 ";
    return prompt_colores ? negrita : simple;
}

// One character for libedit, read byte by byte and decoded as the locale says (UTF-8). Its
// own reader retries a read cut by a signal; this one gives up at once after Ctrl-C.
int leerCaracter(EditLine *, wchar_t *c)
{
    std::mbstate_t estado{};
    for (;;) {
        if (interrupcion)
            return -1;
        char b;
        const ssize_t n = ::read(STDIN_FILENO, &b, 1);
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        const std::size_t r = std::mbrtowc(c, &b, 1, &estado);
        if (r == std::size_t(-2))
            continue;  // the middle of a character
        if (r == std::size_t(-1)) {
            // Not a character of the locale: a byte as Latin-1, as lines from a pipe.
            estado = {};
            *c = wchar_t(static_cast<unsigned char>(b));
        }
        return 1;
    }
}

}  // namespace

Lector::Lector(bool editar, bool colores)
{
    // No SA_RESTART: a read waiting for a key returns at Ctrl-C.
    struct sigaction sa {};
    sa.sa_handler = alInterrumpir;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    if (!editar)
        return;
    prompt_colores = colores;
    el_ = el_init("nublerio-texto", stdin, stdout, stderr);
    if (!el_)
        return;
    historia_ = history_init();
    HistEvent ev;
    history(historia_, &ev, H_SETSIZE, 500);
    history(historia_, &ev, H_SETUNIQUE, 1);
    el_set(el_, EL_EDITOR, "emacs");
    // libedit restores the terminal on signals, then hands them on to the handler above.
    el_set(el_, EL_SIGNAL, 1);
    el_set(el_, EL_PROMPT_ESC, prompt, '\1');
    el_set(el_, EL_HIST, history, historia_);
    el_set(el_, EL_GETCFN, leerCaracter);
    el_source(el_, nullptr);  // the player's own ~/.editrc
}

Lector::~Lector()
{
    if (el_)
        el_end(el_);
    if (historia_)
        history_end(historia_);
}

bool Lector::interrumpido() const { return interrupcion != 0; }

std::optional<LineaLeida> Lector::leer()
{
    if (interrupcion)
        return std::nullopt;
    if (!el_) {
        auto l = leerLinea(stdin);
        if (!l && std::ferror(stdin))
            std::clearerr(stdin);
        return interrupcion ? std::nullopt : l;
    }
    int n = 0;
    const char *l = el_gets(el_, &n);
    if (!l || n <= 0 || interrupcion)
        return std::nullopt;
    LineaLeida r;
    r.bytes = l;
    if (!r.bytes.empty() && r.bytes.back() == '\n')
        r.bytes.pop_back();
    if (r.bytes.size() > MaxOrden) {
        r.bytes.resize(MaxOrden);
        r.recortada = true;
    }
    if (r.bytes.find_first_not_of(' ') != std::string::npos) {
        HistEvent ev;
        history(historia_, &ev, H_ENTER, r.bytes.c_str());
    }
    return r;
}
