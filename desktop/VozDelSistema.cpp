/*
 * Runs the system's Qt speech engine on a worker thread of its own. preparar waits until some
 * top-level window is exposed or first painted, then starts the thread and queues the engine's
 * setup there. The setup picks an engine, a Spanish locale and its first voice, and reports
 * whether it got one through preparado on this object's own thread. decir and callar are queued to
 * the same thread, so they run in order after the setup.
 */
#include "desktop/VozDelSistema.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QTextToSpeech>
#include <QVoice>
#include <optional>

namespace {

// Debian's Qt speaks through speech-dispatcher with this engine; another platform's default
// engine is the next best.
QString motorPreferido()
{
    const QStringList motores = QTextToSpeech::availableEngines();
    if (motores.contains(QStringLiteral("speechd")))
        return QStringLiteral("speechd");
    // An empty name makes preparar report no voice.
    return motores.isEmpty() ? QString() : motores.constFirst();
}

// Spain's Spanish first, then any Spanish.
std::optional<QLocale> localeEspanol(const QList<QLocale> &locales)
{
    // For es_MX then es_ES this returns es_ES; for es_MX then es_AR it returns es_MX.
    std::optional<QLocale> otro;
    for (const QLocale &l : locales) {
        if (l.language() != QLocale::Spanish)
            continue;
        if (l.territory() == QLocale::Spain)
            return l;
        if (!otro)
            otro = l;
    }
    return otro;
}

}  // namespace

class VozDelSistema::Locutor : public QObject {
public:
    explicit Locutor(VozDelSistema &motor) : motor_(motor) {}

    void preparar()
    {
        const QString nombre = motorPreferido();
        bool hay = false;
        if (!nombre.isEmpty()) {
            // Made in the worker thread as a child of the Locutor, so it goes when the Locutor is
            // deleted.
            voz_ = new QTextToSpeech(nombre, this);
            // Set by hand: under a C or English locale Qt would pick another language's voice.
            if (voz_->state() != QTextToSpeech::Error) {
                if (const auto es = localeEspanol(voz_->availableLocales())) {
                    voz_->setLocale(*es);
                    const QList<QVoice> voces = voz_->availableVoices();
                    if (!voces.isEmpty())
                        voz_->setVoice(voces.constFirst());
                    // True only if the Spanish locale really took and there is a voice to speak
                    // with.
                    hay = voz_->locale().language() == QLocale::Spanish && !voces.isEmpty();
                }
            }
        }
        // Queued to motor_, so the signal is emitted in motor_'s thread after this setup has
        // finished.
        QMetaObject::invokeMethod(&motor_, [m = &motor_, hay] { emit m->preparado(hay); },
                                  Qt::QueuedConnection);
    }

    void decir(const QString &texto)
    {
        // With no engine, decir and callar do nothing.
        if (voz_)
            voz_->say(texto);
    }

    void callar()
    {
        if (voz_)
            voz_->stop();
    }

private:
    VozDelSistema &motor_;
    QTextToSpeech *voz_ = nullptr;
};

VozDelSistema::VozDelSistema() : locutor_(new Locutor(*this))
{
    hilo_.setObjectName(QStringLiteral("voz"));
    // The thread's finished signal, connected below, deletes the Locutor only once the thread has
    // run.
    locutor_->moveToThread(&hilo_);
    connect(&hilo_, &QThread::finished, locutor_, &QObject::deleteLater);
}

VozDelSistema::~VozDelSistema()
{
    if (!hilo_.isRunning() && !hilo_.isFinished()) {
        delete locutor_;  // never started: nothing in the thread to wait for
        return;
    }
    // wait keeps the QThread from being destroyed while it still runs.
    hilo_.quit();
    hilo_.wait();
}

void VozDelSistema::preparar()
{
    // A window already on screen needs no waiting; otherwise the filter waits for the first paint.
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isExposed()) {
            empezar();
            return;
        }
    qApp->installEventFilter(this);
}

bool VozDelSistema::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only a top-level widget's paint counts, and the filter removes itself so empezar runs once.
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() && static_cast<QWidget *>(objeto)->isWindow()) {
        qApp->removeEventFilter(this);
        // After that paint has reached the screen.
        QTimer::singleShot(0, this, &VozDelSistema::empezar);
    }
    // Returning false lets the paint go on to its widget.
    return false;
}

void VozDelSistema::empezar()
{
    // The thread too: even starting it holds the first window back a little.
    hilo_.start();
    // Queued, so the setup runs in the new thread's event loop, not here.
    QMetaObject::invokeMethod(locutor_, [l = locutor_] { l->preparar(); }, Qt::QueuedConnection);
}

void VozDelSistema::decir(const QString &texto)
{
    // The text is captured by value and said in turn after any earlier queued calls.
    QMetaObject::invokeMethod(locutor_, [l = locutor_, texto] { l->decir(texto); }, Qt::QueuedConnection);
}

void VozDelSistema::callar()
{
    QMetaObject::invokeMethod(locutor_, [l = locutor_] { l->callar(); }, Qt::QueuedConnection);
}
