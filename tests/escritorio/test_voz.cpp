// The game read aloud: the switch (F2 and the menu's "Voz"), the repeat key (F4), one reply
// at a time, the choice kept between runs, and a machine with no Spanish voice. The engine
// is the fixture's, which writes down each call; the whole walkthrough's words are checked
// in test_recorrido, and the real engine in e2e/voz.sh.
#include "Fixture.h"

#include "core/Rotulos.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QShortcut>

namespace {

const QString Callar = QStringLiteral("callar");
QString decir(const QString &texto) { return QStringLiteral("decir: ") + texto; }

// The voice's key pressed in `w` as the shortcut system delivers it in the active window.
void tecla(QWidget *w, const char *nombre)
{
    auto *atajo = w->findChild<QShortcut *>(QString::fromLatin1(nombre));
    QVERIFY2(atajo, nombre);
    QCOMPARE(atajo->key().toString(), QString::fromLatin1(std::string_view(nombre) == "teclaVoz"
                                                              ? rotulo::TeclaVoz
                                                              : rotulo::TeclaRepetir));
    QVERIFY(atajo->isEnabled());
    QVERIFY(w->isActiveWindow() || QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, atajo->key()[0].key());
}

}  // namespace

class PruebaVoz : public QObject {
    Q_OBJECT
private slots:
    void apagadaNoHablaNiConecta()
    {
        Partida p;
        p.jugar(1);
        p.escribir(QStringLiteral("mirar"));
        p.abrir(IdVentana::PutaAyuda);
        QVERIFY(!p.juego->voz().activa());
        // Not even asked for: a player who never turns the voice on never waits for it.
        QVERIFY(p.plataforma.voz.isEmpty());
    }

    void cadaOrdenCortaLaAnterior()
    {
        Partida p;
        p.jugar(1);
        p.juego->voz().activar(true);
        QCOMPARE(p.plataforma.voz, QStringList{QStringLiteral("preparar")});
        p.plataforma.voz.clear();
        p.escribir(QStringLiteral("mirar"));
        const QString primera = p.respuesta().join(QLatin1Char(' '));
        p.escribir(QStringLiteral("coger pistola"));
        const QString segunda = p.respuesta().join(QLatin1Char(' '));
        QVERIFY(!primera.isEmpty() && !segunda.isEmpty());
        QCOMPARE(p.plataforma.voz, (QStringList{Callar, decir(primera), Callar, decir(segunda)}));
        // An enemy's step says nothing.
        p.plataforma.voz.clear();
        p.tics(20);
        QVERIFY(p.plataforma.voz.isEmpty());
        // Off: what is being said stops, and nothing more is handed over.
        p.juego->voz().activar(false);
        p.escribir(QStringLiteral("mirar"));
        QCOMPARE(p.plataforma.voz, QStringList{Callar});
    }

    // F2 in each kind of window, F4 repeating the last words, and the menu item's tick.
    void teclasEnCadaVentana_data()
    {
        QTest::addColumn<int>("ventana");
        QTest::newRow("la casa") << int(IdVentana::Form1);
        QTest::newRow("el menú") << int(IdVentana::Menu);
        QTest::newRow("el diario") << int(IdVentana::LibroAbierto);
        QTest::newRow("la caja fuerte") << int(IdVentana::CajaFuerte);
        QTest::newRow("el bicharraco") << int(IdVentana::Bicharraco);
        QTest::newRow("la ayuda") << int(IdVentana::PutaAyuda);
        QTest::newRow("el final") << int(IdVentana::Final);
    }
    void teclasEnCadaVentana()
    {
        QFETCH(int, ventana);
        Partida p;
        p.jugar(1);
        p.escribir(QStringLiteral("mirar"));
        const QString dicho = p.respuesta().join(QLatin1Char(' '));
        Ventana &v = IdVentana(ventana) == IdVentana::Form1 ? p.form() : p.abrir(IdVentana(ventana));
        QVERIFY(v.isVisible());
        tecla(&v, "teclaVoz");
        QVERIFY(p.juego->voz().activa());
        QVERIFY(p.plataforma.vozGuardada);
        QVERIFY(p.juego->menu().voz->isChecked());
        p.plataforma.voz.clear();
        // The last words the game had, even those said while the voice was off.
        tecla(&v, "teclaRepetir");
        QCOMPARE(p.plataforma.voz, (QStringList{Callar, decir(dicho)}));
        tecla(&v, "teclaVoz");
        QVERIFY(!p.juego->voz().activa());
        QVERIFY(!p.plataforma.vozGuardada);
        QVERIFY(!p.juego->menu().voz->isChecked());
    }

    void repetirDiceLoUltimo()
    {
        Partida p;
        p.jugar(1);
        p.juego->voz().activar(true);
        p.escribir(QStringLiteral("mirar"));
        const QString dicho = p.respuesta().join(QLatin1Char(' '));
        p.plataforma.voz.clear();
        tecla(&p.form(), "teclaRepetir");
        tecla(&p.form(), "teclaRepetir");
        QCOMPARE(p.plataforma.voz, (QStringList{Callar, decir(dicho), Callar, decir(dicho)}));
        // Off, the key says nothing.
        p.juego->voz().activar(false);
        p.plataforma.voz.clear();
        tecla(&p.form(), "teclaRepetir");
        QVERIFY(p.plataforma.voz.isEmpty());
    }

    void elementoDelMenu()
    {
        Partida p;
        Menu &m = p.juego->menu();
        // In "Juego", before "Salir", with its letter and its key shown.
        const QList<QAction *> acciones = m.menuJuego->actions();
        const qsizetype i = acciones.indexOf(m.voz);
        QVERIFY(i >= 0 && i + 1 < acciones.size() && acciones[i + 1] == m.salirda);
        QCOMPARE(m.voz->text(), QStringLiteral("V&oz"));
        QVERIFY(m.voz->isCheckable());
        QCOMPARE(m.voz->shortcut().toString(), QStringLiteral("F2"));
        // Its letter is its own in that menu.
        for (QAction *a : acciones)
            if (a != m.voz)
                QVERIFY2(!a->text().contains(QStringLiteral("&o"), Qt::CaseInsensitive), qPrintable(a->text()));
        m.voz->trigger();
        QVERIFY(p.juego->voz().activa());
        QVERIFY(m.voz->isChecked());
        m.voz->trigger();
        QVERIFY(!p.juego->voz().activa());
        QVERIFY(!m.voz->isChecked());
    }

    void recordadaEntreArranques()
    {
        Partida p;
        p.juego->voz().activar(true);
        QVERIFY(p.plataforma.vozGuardada);
        // The next run starts talking: the main menu is the first thing said.
        p.juego.reset();
        p.plataforma.voz.clear();
        p.juego = std::make_unique<Juego>(p.plataforma);
        p.juego->iniciar();
        QVERIFY(p.juego->voz().activa());
        QVERIFY(p.juego->menu().voz->isChecked());
        QCOMPARE(p.plataforma.voz.first(), QStringLiteral("preparar"));
        QCOMPARE(p.plataforma.voz.last(), decir(qs(p.juego->aventura().vista().titulo)));
        // For this run only (as --voz): not written down.
        p.juego->voz().activar(false);
        p.juego->voz().activar(true, false);
        QVERIFY(!p.plataforma.vozGuardada);
    }

    // Connecting takes a while: the words of the moment are said once it is ready, and
    // only the newest.
    void loDichoMientrasConecta()
    {
        Partida p;
        p.plataforma.hayVozEspanola.reset();
        p.jugar(1);
        p.juego->voz().activar(true);
        p.escribir(QStringLiteral("mirar"));
        p.escribir(QStringLiteral("coger pistola"));
        const QString segunda = p.respuesta().join(QLatin1Char(' '));
        QCOMPARE(p.plataforma.voz, QStringList{QStringLiteral("preparar")});
        emit p.plataforma.motor->preparado(true);
        QCOMPARE(p.plataforma.voz, (QStringList{QStringLiteral("preparar"), Callar, decir(segunda)}));
    }

    // No Spanish voice (or no engine at all): said once, in a message box, and the voice is
    // off again; never another language's voice. Turning it on asks the engine again.
    void sinVozEspanola_data()
    {
        QTest::addColumn<bool>("alConectar");
        QTest::newRow("al momento") << false;
        QTest::newRow("tras conectar") << true;
    }
    void sinVozEspanola()
    {
        QFETCH(bool, alConectar);
        Partida p;
        p.jugar(1);
        p.plataforma.hayVozEspanola = false;
        if (alConectar)
            p.plataforma.hayVozEspanola.reset();
        p.juego->voz().activar(true);
        p.escribir(QStringLiteral("mirar"));
        if (alConectar) {
            QVERIFY(p.plataforma.mensajes.empty());
            emit p.plataforma.motor->preparado(false);
        }
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes[0].texto, qs(rotulo::SinVozEspanola));
        QCOMPARE(p.plataforma.mensajes[0].titulo, qs(rotulo::Aviso));
        QVERIFY(!p.juego->voz().activa());
        QVERIFY(!p.plataforma.vozGuardada);
        QVERIFY(!p.juego->menu().voz->isChecked());
        QCOMPARE(p.plataforma.voz, QStringList{QStringLiteral("preparar")});
        p.escribir(QStringLiteral("coger pistola"));
        QCOMPARE(p.plataforma.voz, QStringList{QStringLiteral("preparar")});
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        p.plataforma.hayVozEspanola = true;
        p.juego->voz().activar(true);
        p.escribir(QStringLiteral("mirar"));
        QCOMPARE(p.plataforma.voz.mid(1), (QStringList{QStringLiteral("preparar"), Callar,
                                                       decir(p.respuesta().join(QLatin1Char(' ')))}));
    }

    // The real platform keeps the choice in the settings under XDG_CONFIG_HOME, which this
    // test points at a folder of its own before anything reads it.
    void ajustesDelSistema()
    {
        QTemporaryDir config;
        const QByteArray antes = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        {
            PlataformaReal real;
            QVERIFY(!real.vozRecordada());
            real.recordarVoz(true);
            QVERIFY(PlataformaReal().vozRecordada());
            real.recordarVoz(false);
            QVERIFY(!PlataformaReal().vozRecordada());
        }
        const QString fichero = config.filePath(QStringLiteral("zarpolinjuegos/nublerio.conf"));
        QVERIFY(QFile::exists(fichero));
        // A spoilt file starts the game silent, and the next choice is kept over it.
        const QByteArray estropeados[] = {"voz=quizás\n", "voz=truee\n", "voz=1\n", "\xff\xfe\x00basura"};
        for (const QByteArray &contenido : estropeados) {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(contenido);
            f.close();
            PlataformaReal real;
            QVERIFY2(!real.vozRecordada(), contenido.constData());
            real.recordarVoz(true);
            QVERIFY2(PlataformaReal().vozRecordada(), contenido.constData());
        }
        qputenv("XDG_CONFIG_HOME", antes);
    }
};

QTEST_MAIN(PruebaVoz)
#include "test_voz.moc"
