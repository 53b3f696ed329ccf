#pragma once
// For the start-up measurement: with NUBLERIO_SALIR_AL_PINTAR set, the program ends as soon
// as its first window has been painted, so a benchmark can time "start to first window".
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class SalirTrasPrimerPintado : public QObject {
public:
    static void instalarSiSePide(QApplication &app)
    {
        if (qEnvironmentVariableIsSet("NUBLERIO_SALIR_AL_PINTAR"))
            app.installEventFilter(new SalirTrasPrimerPintado(&app));
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!hecho && evento->type() == QEvent::Paint && objeto->isWidgetType() &&
            static_cast<QWidget *>(objeto)->isWindow()) {
            hecho = true;
            // At once, as a crash would: a clean exit would also time the teardown, and
            // wait for the voice's engine if it is still connecting.
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    using QObject::QObject;
    bool hecho = false;
};
