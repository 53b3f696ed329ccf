// The whole game from the menu to the ending, played from a transcript (recorrido.txt) of
// orders, clicks and what the player must see after each of them.
#include "Fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace {

struct Comprobacion {
    int linea;
    QString que;
};

struct Jugada {
    int linea;
    QString accion;  // "> orden" or "@ Ventana.Control"; empty for checks before any action
    QStringList respuesta;
    bool conRespuesta = false;
    QList<Comprobacion> comprobaciones;
};

QList<Jugada> leerRecorrido(const QString &fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no se puede leer %s", qPrintable(fichero));
    QList<Jugada> pasos{Jugada{0, {}, {}, false, {}}};
    int n = 0;
    while (!f.atEnd()) {
        const QString linea = QString::fromUtf8(f.readLine()).chopped(1);
        ++n;
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QString resto = linea.mid(2);
        if (linea.startsWith(QLatin1String("> ")) || linea.startsWith(QLatin1String("@ "))) {
            pasos.append(Jugada{n, linea, {}, false, {}});
        } else if (linea == QLatin1String("<<")) {
            pasos.last().conRespuesta = true;
        } else if (linea.startsWith(QLatin1String("< "))) {
            pasos.last().conRespuesta = true;
            pasos.last().respuesta << resto;
        } else if (linea.startsWith(QLatin1String("= "))) {
            pasos.last().comprobaciones.append({n, resto});
        } else {
            qFatal("línea %d del recorrido sin sentido: %s", n, qPrintable(linea));
        }
    }
    return pasos;
}

QWidget *ventanaVisible(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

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
        const QList<Jugada> pasos = leerRecorrido(QStringLiteral(RECORRIDO));
        Partida p;
        Form1 &f = p.form();
        const std::pair<const char *, qint16 EstadoJuego::*> estado[] = {
            {"sala", &EstadoJuego::pantalla},   {"llave", &EstadoJuego::llave},
            {"Zombi2Muerto", &EstadoJuego::Zombi2Muerto}, {"NoSalir", &EstadoJuego::NoSalir},
            {"brebaje", &EstadoJuego::brebaje}, {"Diente", &EstadoJuego::Diente},
            {"Diario", &EstadoJuego::Diario},   {"Zombi1Muerto", &EstadoJuego::Zombi1Muerto},
            {"Pistola", &EstadoJuego::Pistola},
        };
        std::size_t anunciados = 0;  // message boxes the transcript has named so far
        for (const Jugada &paso : pasos) {
            const QByteArray donde = "línea " + QByteArray::number(paso.linea) + ": " + paso.accion.toUtf8();
            if (paso.accion.startsWith(QLatin1Char('>'))) {
                QVERIFY2(f.isVisible(), donde);
                p.escribir(paso.accion.mid(2));
            } else if (paso.accion.startsWith(QLatin1Char('@'))) {
                const QStringList partes = paso.accion.mid(2).split(QLatin1Char('.'));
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
            if (paso.conRespuesta)
                QVERIFY2(p.respuesta() == paso.respuesta,
                         (donde + "\n  vista: " + p.respuesta().join(QLatin1String(" / ")).toUtf8()).constData());
            for (const Comprobacion &c : paso.comprobaciones) {
                const QByteArray aqui = "línea " + QByteArray::number(c.linea) + ": = " + c.que.toUtf8();
                const QString clave = c.que.section(QLatin1Char(' '), 0, 0);
                const QString valor = c.que.section(QLatin1Char(' '), 1);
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
                    QVERIFY2(p.juego->reloj().isActive() == a.enMarcha(), aqui);
                } else if (clave == QLatin1String("mensaje")) {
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
                    QVERIFY2(encontrado, aqui);
                }
            }
            // No message box that the transcript does not name: a missing picture or a
            // goodbye would show here.
            if (p.plataforma.mensajes.size() != anunciados)
                QFAIL((donde + "\n  mensaje sin anunciar: " + p.plataforma.mensajes.back().texto.toUtf8()).constData());
        }
        QVERIFY(p.plataforma.finales.empty());
    }
};

QTEST_MAIN(PruebaRecorrido)
#include "test_recorrido.moc"
