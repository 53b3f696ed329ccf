#pragma once
// The voice of --voz: speech-dispatcher, through libspeechd, in Spanish at the normal rate.
// Connecting and listing the voices can take a second or more (a dispatcher started on
// demand, thousands of voices), so all of it runs on a thread of its own and the game never
// waits for it: what is asked meanwhile is said, in order, once connected.
#include "terminal/Voz.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class VozSpeechd : public Voz {
public:
    // `sinVoz` is called once, on the voice's thread, when there is no dispatcher or it has
    // no Spanish voice: then nothing is ever said.
    explicit VozSpeechd(std::function<void()> sinVoz);
    // Hands over what was asked, then closes the connection.
    ~VozSpeechd() override;
    VozSpeechd(const VozSpeechd &) = delete;
    VozSpeechd &operator=(const VozSpeechd &) = delete;

    void decir(const std::string &texto) override;
    void callar() override;

private:
    struct Peticion {
        bool callar;
        std::string texto;
    };
    void pedir(Peticion p);
    void trabajar();

    std::function<void()> sinVoz_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Peticion> pendientes_;
    bool fin_ = false;
    std::thread hilo_;  // last: it starts once the rest is built
};
