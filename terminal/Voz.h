#pragma once
// The game read aloud. The terminal hands each update's announcement to a Voz: the program
// gives it speech-dispatcher's (VozSpeechd.h), the tests one that writes the calls down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Voz {
public:
    virtual ~Voz() = default;
    // Say this. The terminal always calls callar() first, so one reply cuts the last off.
    virtual void decir(const std::string &texto) = 0;
    // Stop what is being said.
    virtual void callar() = 0;
};

// A voice as the speech engine lists it: its name and its language tag ("es", "es-419").
struct VozInstalada {
    std::string nombre;
    std::string idioma;
};

// Whether a language tag is Spanish: "es", "es-419", "es_ES", in any case; not "est".
bool esEspanol(std::string_view idioma);
// The voice to read the game with: Spain's Spanish if there is one (the game's own), else
// any Spanish, the first listed; nullopt without any. Never a voice of another language.
std::optional<std::string> vozEspanola(const std::vector<VozInstalada> &voces);
