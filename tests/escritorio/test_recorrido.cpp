// The whole game from the menu to the ending, played from a transcript (recorrido.txt) of
// orders, clicks and what the player must see after each of them.
#include "EntornoDePrueba.h"
#include "Fixture.h"
#include "Recorrido.h"
#include "sistema/Reloj.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace {

// The walkthrough through the shared reader, as the terminal and the page read it.
std::vector<Jugada> leerFichero(const QString &fichero)
{
    // Reads the whole transcript at once. A file that cannot be opened, or any error the shared
    // reader reports, stops the test run with qFatal instead of failing a single check, since no
    // step could be played without it.
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no se puede leer %s", qPrintable(fichero));
    std::string error;
    std::vector<Jugada> pasos = leerRecorrido(f.readAll().toStdString(), error);
    if (!error.empty())
        qFatal("%s", error.c_str());
    return pasos;
}

// Searches only the visible top-level windows, so a hidden window with the same object name is
// skipped. When none matches it returns nullptr, which the caller turns into a failed step.
QWidget *ventanaVisible(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

// What the voice must be handed for one step: the rule book's words for it, played on a
// copy of the game as it stood before the step.
QStringList vozEsperada(Partida &p, const std::string &accion)
{
    // Builds a separate environment seeded from the platform's seconds, holding the contents of
    // partida.pit if that file can be read. The copy then loads what the real game would.
    EntornoDePrueba entorno;
    entorno.numero = sorteoDeSegundos(p.plataforma.segundos);
    QFile guardada(QStringLiteral("partida.pit"));
    if (guardada.open(QIODevice::ReadOnly))
        entorno.partida = guardada.readAll().toStdString();
    Aventura copia(entorno);
    // If the copy cannot take the real game's snapshot, the list holds a marker text that no real
    // voice output can equal, so the step's voice comparison fails and prints it.
    if (!copia.restaurar(p.juego->aventura().instantanea()))
        return {QStringLiteral("la copia no se restaura")};
    Actualizacion u;
    // "> text" is an order typed after the two-character prefix. Any other action is
    // "window.control", split at the first dot, and an unknown window name falls back to Form1.
    // With no dot, find gives npos, npos + 1 wraps to 0, and the control name becomes the whole
    // string.
    if (accion.starts_with("> ")) {
        u = copia.orden(accion.substr(2));
    } else {
        const std::string control = accion.substr(2);
        const std::size_t punto = control.find('.');
        u = copia.pulsar(ventanaPorNombre(control.substr(0, punto)).value_or(IdVentana::Form1),
                         std::string_view(control).substr(punto + 1));
    }
    // An announcement means "callar" and then "decir: " with its words. With no announcement, a
    // clear asked while the copy shows Form1 means only "callar". Otherwise the voice should get
    // nothing.
    QStringList r;
    if (!u.anuncio.empty())
        r << QStringLiteral("callar") << QStringLiteral("decir: ") + qs(u.anuncio);
    else if (u.limpiar && copia.ventana() == IdVentana::Form1)
        r << QStringLiteral("callar");
    return r;
}

// The object names of the windows the game reports as visible, in its order. They are used by the
// "ventana" check and in failure messages.
QStringList nombresVisibles(Juego &juego)
{
    QStringList r;
    for (QWidget *w : juego.ventanasVisibles())
        r << w->objectName();
    return r;
}

}  // namespace

class PruebaRecorrido : public QObject {
    Q_OBJECT
private slots:
    void partidaCompleta()
    {
        const std::vector<Jugada> pasos = leerFichero(QStringLiteral(RECORRIDO));
        Partida p;
        Form1 &f = p.form();
        // Maps the transcript's key words to EstadoJuego fields through member pointers. For
        // example, "= llave 1" compares p.estado().llave with 1.
        const std::pair<const char *, qint16 EstadoJuego::*> estado[] = {
            {"sala", &EstadoJuego::pantalla},   {"llave", &EstadoJuego::llave},
            {"Zombi2Muerto", &EstadoJuego::Zombi2Muerto}, {"NoSalir", &EstadoJuego::NoSalir},
            {"brebaje", &EstadoJuego::brebaje}, {"Diente", &EstadoJuego::Diente},
            {"Diario", &EstadoJuego::Diario},   {"Zombi1Muerto", &EstadoJuego::Zombi1Muerto},
            {"Pistola", &EstadoJuego::Pistola},
        };
        std::size_t anunciados = 0;  // message boxes the transcript has named so far
        // Played with the voice on: each step hands the engine exactly that step's words.
        p.juego->voz().activar(true);
        // For each step: work out the expected voice, play the step, then check the window count,
        // the answer, each "=" check, the voice and the message boxes, in that order.
        for (const Jugada &paso : pasos) {
            const QByteArray donde = "línea " + QByteArray::number(paso.linea) + ": " + QByteArray::fromStdString(paso.accion);
            const QString accion = qs(paso.accion);
            // The expected voice must be computed before the step is played, because vozEsperada
            // copies the game as it stands now. Other kinds of line expect no words.
            const QStringList voz = accion.startsWith(QLatin1Char('>')) || accion.startsWith(QLatin1Char('@'))
                                        ? vozEsperada(p, paso.accion)
                                        : QStringList();
            // Clearing the recorded voice makes the later comparison see only this step's words.
            p.plataforma.voz.clear();
            if (accion.startsWith(QLatin1Char('>'))) {
                QVERIFY2(f.isVisible(), donde);
                p.escribir(accion.mid(2));
            } else if (accion.startsWith(QLatin1Char('@'))) {
                // After the "@ " prefix, the text before the dot names the window and the text
                // after it names the control. A button is looked up first, then an action with
                // that name; a name matching neither fails the step.
                const QStringList partes = accion.mid(2).split(QLatin1Char('.'));
                QWidget *w = ventanaVisible(partes[0]);
                QVERIFY2(w, donde);
                if (auto *boton = w->findChild<QPushButton *>(partes[1])) {
                    QVERIFY2(boton->isVisible(), donde);
                    QTest::mouseClick(boton, Qt::LeftButton);
                } else if (auto *accion = w->findChild<QAction *>(partes[1])) {
                    accion->trigger();
                } else {
                    QFAIL(donde.constData());
                }
            }
            // Whatever the step, one window and only one is on screen.
            QVERIFY2(p.juego->ventanasVisibles().size() == 1,
                     (donde + "\n  vistas: " + nombresVisibles(*p.juego).join(QLatin1Char(',')).toUtf8()).constData());
            QStringList esperada;
            for (const std::string &l : paso.respuesta)
                esperada << qs(l);
            // Only transcript steps that state an answer compare it. The others leave
            // p.respuesta() unchecked.
            if (paso.conRespuesta)
                QVERIFY2(p.respuesta() == esperada,
                         (donde + "\n  vista: " + p.respuesta().join(QLatin1String(" / ")).toUtf8()).constData());
            for (const Comprobacion &c : paso.comprobaciones) {
                const QString que = qs(c.que);
                const QByteArray aqui = "línea " + QByteArray::number(c.linea) + ": = " + que.toUtf8();
                // The first word picks the kind of check and the rest is the value. For example,
                // "ventana Form1" requires the visible windows to be exactly that one name.
                const QString clave = que.section(QLatin1Char(' '), 0, 0);
                const QString valor = que.section(QLatin1Char(' '), 1);
                if (clave == QLatin1String("ventana")) {
                    QVERIFY2(nombresVisibles(*p.juego) == QStringList{valor},
                             (aqui + "\n  vistas: " + nombresVisibles(*p.juego).join(QLatin1Char(',')).toUtf8()).constData());
                } else if (clave == QLatin1String("visible") || clave == QLatin1String("oculto")) {
                    auto *w = f.findChild<FiguraDibujada *>(valor);
                    QVERIFY2(w && w->isHidden() == (clave == QLatin1String("oculto")), aqui);
                } else if (clave == QLatin1String("activo") || clave == QLatin1String("parado")) {
                    // The rule book's clock, and the window's one clock running with it.
                    const Aventura &a = p.juego->aventura();
                    const bool reloj1 = valor == QLatin1String("Timer1");
                    QVERIFY2(reloj1 || valor == QLatin1String("Timer2"), aqui);
                    QVERIFY2(a.activo(reloj1 ? Reloj::Timer1 : Reloj::Timer2) == (clave == QLatin1String("activo")),
                             aqui);
                    // The window's single timer must be running exactly when the rule book reports
                    // any clock running, whichever clock this check names.
                    QVERIFY2(p.juego->reloj().isActive() == a.enMarcha(), aqui);
                } else if (clave == QLatin1String("mensaje")) {
                    // Message checks are consumed in order: the nth "mensaje" line must match the
                    // nth message box shown so far, and anunciados then moves past it.
                    QVERIFY2(anunciados < p.plataforma.mensajes.size() &&
                                 p.plataforma.mensajes[anunciados].texto == valor,
                             aqui);
                    ++anunciados;
                } else {
                    bool encontrado = false;
                    for (const auto &[nombre, miembro] : estado)
                        if (clave == QLatin1String(nombre)) {
                            encontrado = true;
                            QVERIFY2(p.estado().*miembro == valor.toInt(), aqui);
                        }
                    // A key that is neither one of the kinds above nor in the table fails the
                    // check, so a misspelt key in the transcript cannot pass unnoticed.
                    QVERIFY2(encontrado, aqui);
                }
            }
            // The voice is compared whole and in order, with both the recorded and the expected
            // lists printed on a mismatch.
            QVERIFY2(p.plataforma.voz == voz, (donde + "\n  voz: " + p.plataforma.voz.join(QLatin1String(" / ")).toUtf8() +
                                                "\n  esperada: " + voz.join(QLatin1String(" / ")).toUtf8())
                                                   .constData());
            // No message box that the transcript does not name: a missing picture or a
            // goodbye would show here.
            if (p.plataforma.mensajes.size() != anunciados)
                QFAIL((donde + "\n  mensaje sin anunciar: " + p.plataforma.mensajes.back().texto.toUtf8()).constData());
        }
        // After the last step of the transcript, the platform must not have recorded any ending.
        QVERIFY(p.plataforma.finales.empty());
    }
};

QTEST_MAIN(PruebaRecorrido)
#include "test_recorrido.moc"
