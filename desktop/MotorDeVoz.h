#pragma once
// What the voice needs of a speech engine. The system's is VozDelSistema; tests hand in
// their own, which writes down each call.
#include <QObject>
#include <QString>

class MotorDeVoz : public QObject {
    Q_OBJECT
public:
    // Looks for a Spanish voice and reports preparado() once, now or later.
    virtual void preparar() = 0;
    // Says the text in that voice; the caller stops what was being said first.
    virtual void decir(const QString &texto) = 0;
    virtual void callar() = 0;

signals:
    void preparado(bool hayVozEspanola);
};
