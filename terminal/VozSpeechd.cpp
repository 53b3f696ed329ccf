#include "terminal/VozSpeechd.h"

#include <cstdlib>
#include <libspeechd.h>

namespace {

std::vector<VozInstalada> voces(SPDConnection *c)
{
    std::vector<VozInstalada> r;
    SPDVoice **lista = spd_list_synthesis_voices(c);
    for (SPDVoice **v = lista; v && *v; ++v)
        r.push_back({(*v)->name ? (*v)->name : "", (*v)->language ? (*v)->language : ""});
    free_spd_voices(lista);
    return r;
}

// The dispatcher's own output module first; if it has no Spanish voice, the others it has.
std::optional<std::string> elegirVoz(SPDConnection *c)
{
    if (auto v = vozEspanola(voces(c)))
        return v;
    std::optional<std::string> r;
    char **modulos = spd_list_modules(c);
    for (char **m = modulos; m && *m; ++m)
        if (!r && spd_set_output_module(c, *m) == 0)
            r = vozEspanola(voces(c));
    for (char **m = modulos; m && *m; ++m)
        std::free(*m);
    std::free(modulos);
    return r;
}

// A connection set to speak Spanish, or nullptr.
SPDConnection *conectar()
{
    // The player's own dispatcher is started if it is not running yet, as libspeechd does
    // by default. One named in SPEECHD_ADDRESS belongs to whoever named it (a test's own):
    // never started from here.
    const bool arrancar = !std::getenv("SPEECHD_ADDRESS");
    char *error = nullptr;
    SPDConnection *c = spd_open2("nublerio-texto", "main", nullptr, SPD_MODE_SINGLE, nullptr, arrancar, &error);
    std::free(error);
    if (!c)
        return nullptr;
    const std::optional<std::string> voz = elegirVoz(c);
    if (!voz || spd_set_language(c, "es") != 0 || spd_set_synthesis_voice(c, voz->c_str()) != 0 ||
        spd_set_voice_rate(c, 0) != 0) {
        spd_close(c);
        return nullptr;
    }
    return c;
}

}  // namespace

VozSpeechd::VozSpeechd(std::function<void()> sinVoz) : sinVoz_(std::move(sinVoz)), hilo_([this] { trabajar(); })
{
}

VozSpeechd::~VozSpeechd()
{
    {
        std::lock_guard l(m_);
        fin_ = true;
    }
    cv_.notify_one();
    hilo_.join();
}

void VozSpeechd::pedir(Peticion p)
{
    {
        std::lock_guard l(m_);
        pendientes_.push_back(std::move(p));
    }
    cv_.notify_one();
}

void VozSpeechd::decir(const std::string &texto)
{
    pedir({false, texto});
}

void VozSpeechd::callar()
{
    pedir({true, {}});
}

void VozSpeechd::trabajar()
{
    SPDConnection *c = conectar();
    if (!c && sinVoz_)
        sinVoz_();
    std::unique_lock l(m_);
    for (;;) {
        cv_.wait(l, [this] { return fin_ || !pendientes_.empty(); });
        if (pendientes_.empty())
            break;
        Peticion p = std::move(pendientes_.front());
        pendientes_.pop_front();
        if (!c)
            continue;
        l.unlock();
        if (p.callar)
            spd_cancel(c);
        else
            spd_say(c, SPD_TEXT, p.texto.c_str());
        l.lock();
    }
    l.unlock();
    if (c)
        spd_close(c);
}
