#pragma once
// A voice that only writes down what the terminal asks of it, in order.
#include "terminal/Voz.h"

#include <string>
#include <vector>

class VozApuntada : public Voz {
public:
    std::vector<std::string> llamadas;
    void decir(const std::string &texto) override { llamadas.push_back("decir «" + texto + "»"); }
    void callar() override { llamadas.push_back("callar"); }

    // What a line with this announcement must ask: stop, then say it if there is anything.
    static std::vector<std::string> paraAnuncio(const std::string &anuncio)
    {
        std::vector<std::string> r{"callar"};
        if (!anuncio.empty())
            r.push_back("decir «" + anuncio + "»");
        return r;
    }
};
