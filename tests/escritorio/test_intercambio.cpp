// A saved game made in the window loads in the terminal game, and the other way round: both
// programs, the real ones, in the same folder.
#include "Fixture.h"
#include "desktop/Menu.h"

#include <QAction>
#include <QPushButton>
#include <QProcess>

namespace {

// Plays `lineas` through nublerio-texto in `carpeta`; its state after each line comes on
// standard error ("estado ventana=... sala=... Pistola=...").
QStringList jugarEnTerminal(const QString &carpeta, const QStringList &lineas)
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(QStringLiteral(NUBLERIO_TEXTO), {QStringLiteral("--estado"), QStringLiteral("--semilla"),
                                             QStringLiteral("7")});
    if (!p.waitForStarted())
        return {QStringLiteral("no arranca")};
    p.write((lineas.join(u'\n') + u'\n').toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("no termina bien")};
    return QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

class PruebaIntercambio : public QObject {
    Q_OBJECT
private slots:
    void deLaVentanaAlTerminal()
    {
        Partida p;
        Form1 &f = p.jugar(8);
        // Real play: the pistol, then the potion in the bathroom.
        p.estado().pantalla = 3;
        p.escribir(QStringLiteral("coger pistola"));
        p.estado().pantalla = 8;
        p.escribir(QStringLiteral("mirar botiquín"));
        p.estado().pasos = -12;
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        p.juego->menu().GuardarPartida->trigger();
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes.back().texto, QStringLiteral("Partida guardada"));

        const QStringList estados =
            jugarEnTerminal(p.dir.path(), {QStringLiteral("Cargar Partida"), QStringLiteral("/objetos")});
        QVERIFY2(estados.size() == 2, qPrintable(estados.join(u'\n')));
        for (const char *parte : {"ventana=Form1", "sala=8", "Pistola=1", "brebaje=1", "Diario=0", "pasos=-12"})
            QVERIFY2(estados[0].split(u' ').contains(QLatin1String(parte)), qPrintable(estados[0] + u' ' + parte));
        QVERIFY2(estados[1].contains(QStringLiteral("- Pistola")) && estados[1].contains(QStringLiteral("- Brebaje")),
                 qPrintable(estados[1]));
    }

    void delTerminalALaVentana()
    {
        Partida p;
        const QStringList estados = jugarEnTerminal(
            p.dir.path(), {QStringLiteral("Juego"), QStringLiteral("pasillo"), QStringLiteral("puerta izquierda"),
                           QStringLiteral("coger pistola"), QStringLiteral("puerta"),
                           QStringLiteral("tirar pistola zombi"), QStringLiteral("/menu"),
                           QStringLiteral("Guardar Partida")});
        QVERIFY2(estados.size() == 8 && estados.last().contains(QStringLiteral("Zombi1Muerto=1")),
                 qPrintable(estados.join(u'\n')));

        Form1 &f = p.form();
        p.juego->menu().CargarPartida->trigger();
        QVERIFY(p.plataforma.mensajes.empty());
        QCOMPARE(int(p.estado().pantalla), 2);
        QCOMPARE(int(p.estado().Pistola), 1);
        QCOMPARE(int(p.estado().Zombi1Muerto), 1);
        QVERIFY(f.isVisible());
        // The dead zombie stays away and its clock still.
        QVERIFY(f.Zombi1->isHidden());
        QVERIFY(!p.juego->aventura().activo(Reloj::Timer1) && !p.juego->reloj().isActive());
    }
};

QTEST_MAIN(PruebaIntercambio)
#include "test_intercambio.moc"
