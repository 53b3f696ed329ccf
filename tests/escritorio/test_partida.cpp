// The saved game through the menu of a real game: saving and loading in a real folder. Its
// bytes both ways are the rule book's tests (tests/nucleo/test_partida.cpp).
#include "Fixture.h"
#include "desktop/Imagenes.h"
#include "desktop/Menu.h"
#include "core/Partida.h"
#include "tests/sistema/Limites.h"

#include <QAction>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace {

// This exact text is expected once for every row of `cargarFalla`, whatever the reason the load
// fails.
const QString NoSeCarga = QStringLiteral(
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero");

using Valores = QList<int>;  // pantalla, llave, Zombi2Muerto, ..., Pistola, pasos

// The rule book's reader on Qt's bytes.
std::optional<ValoresPartida> leerPartida(const QByteArray &contenido)
{
    // The view is built with an explicit length, so bytes after an embedded zero (as in the
    // "binario" row) still reach the reader.
    return ::leerPartida(std::string_view(contenido.constData(), std::size_t(contenido.size())));
}

// Copies the first `r.size()` numbers into a rule-book value array, each narrowed to qint16. `v`
// must hold at least that many. For example, {1,0,0,0,0,0,0,0,0,3} gives room 1 and pasos 3.
ValoresPartida aPartida(const Valores &v)
{
    ValoresPartida r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = qint16(v[qsizetype(i)]);
    return r;
}

// Turns the state's values into a QList so QCOMPARE can print both sides when they differ.
Valores deEstado(const EstadoJuego &e)
{
    Valores r;
    for (const qint16 v : valoresDe(e))
        r << v;
    return r;
}

// A file that cannot be opened reads as empty. Any comparison with real expected bytes then fails
// instead of crashing.
QByteArray leerFichero(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here marks the test as failed but returns only from this helper;
// the calling test goes on.
void escribirFichero(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(contenido), contenido.size());
}

// The files of the game's folder whose name is the saved game's in any letter case.
QStringList partidasEn(const QDir &dir)
{
    // Hidden entries are listed too. startsWith also catches leftovers named after the save, such
    // as a temporary "partida.pit.tmp" beside it.
    QStringList r;
    for (const QString &f : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (f.startsWith(QStringLiteral("partida.pit"), Qt::CaseInsensitive))
            r << f;
    return r;
}

}  // namespace

// Every slot works on its own Partida with its own folder, so the saved files of one test never
// reach another.
class PruebaPartida : public QObject {
    Q_OBJECT
private slots:
    // --- Saving through the menu ----------------------------------------------------

    void guardarAlEmpezar()
    {
        // A new game saves room 1 and nine zeros. Each number takes a sign place (a space or '-'),
        // its digits and a space, and the line ends in CRLF.
        Partida p;
        p.juego->menu().GuardarPartida->trigger();
        // For example, room 1 is written " 1 ", so two zeros in a row show two spaces between
        // them.
        QCOMPARE(leerFichero(p.dir.filePath(QStringLiteral("partida.pit"))),
                 QByteArray(" 1  0  0  0  0  0  0  0  0  0 \r\n"));
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes[0].texto, QStringLiteral("Partida guardada"));
        QCOMPARE(p.plataforma.mensajes[0].titulo, QStringLiteral("Aviso"));
        QCOMPARE(p.plataforma.mensajes[0].icono, Plataforma::Icono::Ninguno);
        // The menu stays on screen.
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&p.juego->menu()});
    }

    void guardarDosVeces_data()
    {
        QTest::addColumn<QString>("existente");
        QTest::newRow("sin partida anterior") << QString();
        QTest::newRow("partida anterior en mayúsculas") << QStringLiteral("Partida.PIT");
    }
    // Two saves in a row leave a single file holding the second one. A save already present in
    // other letter case keeps its spelling.
    void guardarDosVeces()
    {
        QFETCH(QString, existente);
        Partida p;
        if (!existente.isEmpty())
            escribirFichero(p.dir.filePath(existente), "8 1 1 1 1 1 1 1 1 1\r\n");
        Menu &m = p.juego->menu();
        p.estado().Pistola = 1;
        m.GuardarPartida->trigger();
        p.estado().pantalla = 3;
        p.estado().pasos = -7;
        m.GuardarPartida->trigger();
        // One file, holding the second save, under the name it already had.
        const QString nombre = existente.isEmpty() ? QStringLiteral("partida.pit") : existente;
        // Only one file in the folder starts with the save's name: no lower-case copy next to
        // "Partida.PIT".
        QCOMPARE(partidasEn(p.dir.path()), QStringList{nombre});
        QCOMPARE(leerFichero(p.dir.filePath(nombre)),
                 QByteArray(" 3  0  0  0  0  0  0  0  1 -7 \r\n"));
    }

    // Each row sets up one way the save can fail, and states whether the message must promise that
    // the old save is intact.
    void guardarFalla_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("nombre");     // the save already there
        QTest::addColumn<bool>("seConserva");  // the old save survives the failure
        const QString normal = QStringLiteral("partida.pit");
        QTest::newRow("carpeta con el nombre de la partida") << QStringLiteral("carpeta") << normal << true;
        QTest::newRow("disco lleno") << QStringLiteral("lleno") << normal << true;
        QTest::newRow("disco lleno, partida en mayúsculas")
            << QStringLiteral("lleno") << QStringLiteral("Partida.PIT") << true;
        QTest::newRow("carpeta y fichero de solo lectura") << QStringLiteral("soloLectura") << normal << true;
        // Rewritten in place, a write that fails half way cannot keep the old save.
        QTest::newRow("carpeta de solo lectura y disco lleno")
            << QStringLiteral("enSuSitioLleno") << QStringLiteral("Partida.PIT") << false;
    }
    void guardarFalla()
    {
        QFETCH(QString, como);
        QFETCH(QString, nombre);
        QFETCH(bool, seConserva);
        Partida p;
        const QByteArray anterior(" 4  0  0  0  1  0  1  1  1  9 \r\n");
        const QString ruta = p.dir.filePath(nombre);
        // The "carpeta" row puts a directory where the save would go. All other rows start from a
        // real old save.
        if (como == QLatin1String("carpeta"))
            QVERIFY(QDir(p.dir.path()).mkdir(nombre));
        else
            escribirFichero(ruta, anterior);
        // "enSuSitioLleno" sets both flags: the folder takes no new file and the disk takes no
        // bytes, so the file can only be rewritten in place.
        const bool carpetaBloqueada = como == QLatin1String("soloLectura") ||
                                      como == QLatin1String("enSuSitioLleno");
        const bool discoLleno = como == QLatin1String("lleno") ||
                                como == QLatin1String("enSuSitioLleno");
        // The folder's permissions are kept to be put back later, including before a skip.
        // Removing the test folder's files afterwards needs write permission on it.
        const auto permisos = QFile::permissions(p.dir.path());
        if (carpetaBloqueada)
            QFile::setPermissions(p.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        if (como == QLatin1String("soloLectura"))
            QFile::setPermissions(ruta, QFile::ReadOwner);

        p.estado().pantalla = 2;
        // The file-size limit and the SIGXFSZ handler are recorded before LimiteDeEscritura is
        // used, to check afterwards that both are as they were.
        rlimit limiteAntes{};
        getrlimit(RLIMIT_FSIZE, &limiteAntes);
        struct sigaction senalAntes {};
        sigaction(SIGXFSZ, nullptr, &senalAntes);
        {
            // When `jugador.activo` is false, the blocked-folder rows are skipped; the permissions
            // are put back first so the folder can still be cleaned.
            ComoUnJugador jugador;
            if (carpetaBloqueada && !jugador.activo) {
                QFile::setPermissions(p.dir.path(), permisos);
                QSKIP(ComoUnJugador::motivo);
            }
            std::optional<LimiteDeEscritura> limite;
            // A limit of zero bytes stands for a full disk. It lives only inside this block, so it
            // ends before the checks below.
            if (discoLleno)
                limite.emplace(0);
            p.juego->menu().GuardarPartida->trigger();
        }
        // The permissions are put back before any assertion, so a failing check never leaves the
        // folder locked.
        QFile::setPermissions(p.dir.path(), permisos);
        // The rest of the run writes and is stopped by SIGXFSZ as before.
        rlimit limiteDespues{};
        getrlimit(RLIMIT_FSIZE, &limiteDespues);
        QCOMPARE(limiteDespues.rlim_cur, limiteAntes.rlim_cur);
        struct sigaction senalDespues {};
        sigaction(SIGXFSZ, nullptr, &senalDespues);
        QVERIFY(senalDespues.sa_handler == senalAntes.sa_handler);

        // Exactly one message box is shown, and it reports the failure instead of success.
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        const MensajeVisto &aviso = p.plataforma.mensajes[0];
        QCOMPARE(aviso.titulo, QStringLiteral("Aviso"));
        QVERIFY2(aviso.texto.contains(QStringLiteral("NO se ha guardado")), qPrintable(aviso.texto));
        QVERIFY(!aviso.texto.contains(QStringLiteral("Partida guardada")));
        // The message names the file that was tried, as it is spelled on disk.
        QVERIFY2(aviso.texto.contains(u'"' + nombre + u'"'), qPrintable(aviso.texto));
        // The promise that the old save is unchanged appears only in rows where it still holds.
        QCOMPARE(aviso.texto.contains(QStringLiteral("sigue como estaba")), seConserva);
        // No half-written file is left beside the save; the old one is whole when promised.
        QCOMPARE(partidasEn(p.dir.path()), QStringList{nombre});
        // A directory in the save's place must still be a directory; otherwise, when the save was
        // promised to survive, its bytes must be exactly the old ones.
        if (como == QLatin1String("carpeta"))
            QVERIFY(QFileInfo(ruta).isDir());
        else if (seConserva)
            QCOMPARE(leerFichero(ruta), anterior);
    }

    // A folder that takes no new files, but a save that may be written: rewritten in place.
    void guardarEnCarpetaDeSoloLectura_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("partida.pit") << QStringLiteral("partida.pit");
        QTest::newRow("Partida.PIT") << QStringLiteral("Partida.PIT");
    }
    // The folder is made read and search only, but the save itself stays writable. The save
    // succeeds by rewriting that file under its own name.
    void guardarEnCarpetaDeSoloLectura()
    {
        QFETCH(QString, nombre);
        Partida p;
        const QString ruta = p.dir.filePath(nombre);
        escribirFichero(ruta, " 4  0  0  0  1  0  1  1  1  9 \r\n");
        const auto permisos = QFile::permissions(p.dir.path());
        QFile::setPermissions(p.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        p.estado().pantalla = 6;
        p.estado().pasos = 12;
        {
            ComoUnJugador jugador;
            if (!jugador.activo) {
                QFile::setPermissions(p.dir.path(), permisos);
                QSKIP(ComoUnJugador::motivo);
            }
            p.juego->menu().GuardarPartida->trigger();
        }
        QFile::setPermissions(p.dir.path(), permisos);

        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes[0].texto, QStringLiteral("Partida guardada"));
        QCOMPARE(partidasEn(p.dir.path()), QStringList{nombre});
        // Room 6 and pasos 12 written over the old content; 12 takes the same sign place as
        // one-digit numbers.
        QCOMPARE(leerFichero(ruta), QByteArray(" 6  0  0  0  0  0  0  0  0  12 \r\n"));
    }

    // --- Loading through the menu ---------------------------------------------------

    void cargar_data()
    {
        // The files use several separators (spaces, commas, newlines) and come with or without a
        // final CRLF. The last two columns name the sprites and timers that must be active after
        // loading.
        QTest::addColumn<QByteArray>("fichero");
        QTest::addColumn<QString>("fondo");
        QTest::addColumn<QStringList>("visibles");  // sprites and icons shown after the load
        QTest::addColumn<QStringList>("relojes");   // timers running after the load
        // Room 2 with every flag at 0: the zombie is alive, so Zombi1 shows and Timer1 runs.
        QTest::newRow("sala 2 con el zombi vivo") << QByteArray(" 2  0  0  0  0  0  0  0  0  5 \r\n")
                                                  << QStringLiteral("casa2.jpg")
                                                  << QStringList{QStringLiteral("Zombi1")}
                                                  << QStringList{QStringLiteral("Timer1")};
        // The eighth and ninth values (Zombi1Muerto, Pistola) are 1, so the zombie is gone and no
        // timer runs.
        QTest::newRow("sala 2 con el zombi muerto") << QByteArray(" 2  0  0  0  0  0  0  1  1  0 \r\n")
                                                    << QStringLiteral("casa2.jpg") << QStringList{}
                                                    << QStringList{};
        // Room 3 with Pistola at 0: the pistol icon is still there to pick up.
        QTest::newRow("cocina sin la pistola") << QByteArray("3 0 0 0 0 0 0 0 0 0")
                                               << QStringLiteral("cocina.jpg")
                                               << QStringList{QStringLiteral("Pistolita")}
                                               << QStringList{};
        // Comma-separated. Zombi2Muerto, the third value, is 0, so the ghost shows and Timer2
        // runs.
        QTest::newRow("sala 5 con el fantasma vivo") << QByteArray("5,0,0,1,1,1,1,1,1,-3")
                                                     << QStringLiteral("arriba2.jpg")
                                                     << QStringList{QStringLiteral("Zombi2")}
                                                     << QStringList{QStringLiteral("Timer2")};
        // Diario, the seventh value, is 1, so the diary icon is not shown.
        QTest::newRow("dormitorio con el diario cogido")
            << QByteArray(" 7  0  0  0  0  0  1  1  1  0 \r\n") << QStringLiteral("habitacion.jpg")
            << QStringList{} << QStringList{};
        // Newline-separated with Diario at 0, so the diary icon is shown.
        QTest::newRow("dormitorio sin el diario") << QByteArray("7\n0\n0\n0\n0\n0\n0\n1\n1\n0\n")
                                                  << QStringLiteral("habitacion.jpg")
                                                  << QStringList{QStringLiteral("Libro")}
                                                  << QStringList{};
        // A flag that is not 1 counts as not set.
        QTest::newRow("diario con un valor raro") << QByteArray("7 0 0 0 0 0 2 1 1 0")
                                                  << QStringLiteral("habitacion.jpg")
                                                  << QStringList{QStringLiteral("Libro")}
                                                  << QStringList{};
        // The bathroom has no sprites or timers to show.
        QTest::newRow("aseo") << QByteArray("8 0 0 0 0 0 0 1 1 0") << QStringLiteral("aseo.jpg")
                              << QStringList{} << QStringList{};
    }
    // A game in progress is set up first, then the file is loaded. The resulting state is compared
    // with the rule book's own reading of the same bytes.
    void cargar()
    {
        QFETCH(QByteArray, fichero);
        QFETCH(QString, fondo);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, relojes);
        Partida p;
        Form1 &f = p.form();
        // Before the load the zombie walks in the hall, and there is a reply and an order.
        p.jugar(2);
        // verObjetos() starts the zombie walking, so every row also checks that a running enemy
        // and timer are replaced by what the file says.
        p.verObjetos();
        f.List1->addItem(QStringLiteral("respuesta de antes"));
        f.Text1->setText(QStringLiteral("orden a medias"));
        p.abrir(IdVentana::Menu);
        // The file is written only after the game is set up, so nothing earlier could have read
        // it.
        escribirFichero(p.dir.filePath(QStringLiteral("partida.pit")), fichero);

        p.juego->menu().CargarPartida->trigger();

        QVERIFY(p.plataforma.mensajes.empty());
        Valores esperado;
        const auto leido = leerPartida(fichero);
        // Every row here must parse; QVERIFY stops before `*leido` is used when it does not.
        QVERIFY(leido);
        for (const qint16 x : *leido)
            esperado << x;
        QCOMPARE(deEstado(p.estado()), esperado);
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        // The background is compared with a fresh load of the same picture at this window's device
        // pixel ratio.
        QCOMPARE(f.Image1->pixmap().toImage(),
                 cargarImagen(QStringLiteral("./Fondos/"), fondo, f.devicePixelRatioF()).pixmap.toImage());
        // Loading clears the old replies and the half-typed order, and puts the focus in the order
        // box.
        QCOMPARE(f.List1->count(), 0);
        QCOMPARE(f.Text1->text(), QString());
        QCOMPARE(f.focusWidget(), f.Text1);
        for (const char *nombre : {"Zombi1", "Zombi2", "Pistolita", "Libro"}) {
            const FiguraDibujada *w = f.findChild<FiguraDibujada *>(QString::fromLatin1(nombre));
            // All four sprites are checked, so any sprite not listed in the row must be hidden.
            QVERIFY2(w->isVisible() == visibles.contains(QString::fromLatin1(nombre)), nombre);
        }
        QCOMPARE(p.juego->aventura().activo(Reloj::Timer1), relojes.contains(QStringLiteral("Timer1")));
        QCOMPARE(p.juego->aventura().activo(Reloj::Timer2), relojes.contains(QStringLiteral("Timer2")));
        // The shared clock runs exactly when at least one enemy timer is active.
        QCOMPARE(p.juego->reloj().isActive(), !relojes.isEmpty());
    }

    // The loader checks that the room's picture can be read, then shows it: one read.
    void cargarLeeElFondoUnaVez()
    {
        // Room 3 uses cocina.jpg. Reads are counted by file name in lower case.
        Partida p;
        escribirFichero(p.dir.filePath(QStringLiteral("partida.pit")), " 3  0  0  0  0  0  0  0  0  0 \r\n");
        QStringList leidos;
        // The observer captures a local list by reference. It is removed right after the load,
        // before that list goes out of scope.
        observarLecturas([&leidos](const QString &ruta) { leidos << QFileInfo(ruta).fileName().toLower(); });
        p.juego->menu().CargarPartida->trigger();
        observarLecturas({});
        QCOMPARE(int(p.estado().pantalla), 3);
        // One read means the check and the display share the same loaded picture.
        QCOMPARE(leidos.count(QStringLiteral("cocina.jpg")), 1);
    }

    // The save is found when its name differs only in letter case.
    void cargarPartidaEnMayusculas()
    {
        Partida p;
        escribirFichero(p.dir.filePath(QStringLiteral("Partida.PIT")), "6 0 0 0 0 0 0 1 1 0");
        p.juego->menu().CargarPartida->trigger();
        QVERIFY(p.plataforma.mensajes.empty());
        QCOMPARE(p.estado().pantalla, qint16(6));
        QVERIFY(p.form().isVisible());
    }

    // Each row either writes bad bytes or prepares the folder so that loading must fail and leave
    // everything as it was.
    void cargarFalla_data()
    {
        QTest::addColumn<QByteArray>("fichero");  // empty: no file at all
        QTest::addColumn<QString>("preparar");
        QTest::newRow("sin partida guardada") << QByteArray() << QString();
        QTest::newRow("nueve números") << QByteArray(" 3  0  0  0  0  0  0  0  0 \r\n") << QString();
        QTest::newRow("sala 9") << QByteArray(" 9  0  0  0  0  0  0  0  0  0 \r\n") << QString();
        QTest::newRow("sala 0") << QByteArray(" 0  0  0  0  0  0  0  0  0  0 \r\n") << QString();
        QTest::newRow("sala negativa") << QByteArray("-3  0  0  0  0  0  0  0  0  0 \r\n") << QString();
        QTest::newRow("valor que no es un número") << QByteArray("3 0 0 0 0 sí 0 0 0 0") << QString();
        // 70000 does not fit in 16 bits, whose largest signed value is 32767.
        QTest::newRow("valor de más de 16 bits") << QByteArray("3 0 0 0 0 0 0 0 0 70000") << QString();
        QTest::newRow("fichero vacío") << QByteArray("\r\n") << QString();
        QTest::newRow("carpeta con el nombre de la partida") << QByteArray() << QStringLiteral("carpeta");
        // The explicit length of 12 keeps the embedded zero bytes in the data.
        QTest::newRow("binario") << QByteArray("\x00\xff\x13\x37 7 \x00 1\x80\xfe", 12) << QString();
        // A valid line followed by 1 MiB of spaces must still be refused.
        QTest::newRow("un megabyte") << QByteArray(" 3  0  0  0  0  0  0  0  0  0 \r\n") + QByteArray(1 << 20, ' ')
                                     << QString();
        QTest::newRow("ilegible") << QByteArray() << QStringLiteral("bucle");
        QTest::newRow("falta la imagen de la sala")
            << QByteArray("3 0 0 0 0 0 0 0 0 0") << QStringLiteral("sinImagen");
        QTest::newRow("imagen de la sala dañada")
            << QByteArray("3 0 0 0 0 0 0 0 0 0") << QStringLiteral("imagenDanada");
    }
    // The game state, windows, picture, reply, order, sprite and timer are captured before the
    // failed load and compared after it.
    void cargarFalla()
    {
        QFETCH(QByteArray, fichero);
        QFETCH(QString, preparar);
        Partida p;
        Form1 &f = p.form();
        // The picture rows damage cocina.jpg because their files point to room 3.
        const QString cocina = p.dir.filePath(QStringLiteral("Fondos/cocina.jpg"));
        if (!fichero.isEmpty())
            escribirFichero(p.dir.filePath(QStringLiteral("partida.pit")), fichero);
        if (preparar == QLatin1String("carpeta"))
            QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("partida.pit")));
        if (preparar == QLatin1String("bucle"))  // a link to itself: unreadable even for root
            QVERIFY(QFile::link(QStringLiteral("partida.pit"), p.dir.filePath(QStringLiteral("partida.pit"))));
        if (preparar == QLatin1String("sinImagen"))
            QVERIFY(QFile::remove(cocina));
        if (preparar == QLatin1String("imagenDanada"))
            escribirFichero(cocina, "no es un JPEG");

        // A game in progress: the zombie walks, a reply and an order on screen.
        p.jugar(2);
        // The state is set by hand so that the comparison after the failed load can notice any
        // value that was overwritten.
        p.estado().Zombi1Muerto = 0;
        p.estado().Pistola = 1;
        p.estado().pasos = 11;
        p.verObjetos();
        f.List1->addItem(QStringLiteral("respuesta de antes"));
        f.Text1->setText(QStringLiteral("orden a medias"));
        p.abrir(IdVentana::Menu);
        const Valores estado = deEstado(p.estado());
        // An unchanged cacheKey means the same pixmap is still shown, not a reload of the same
        // picture.
        const qint64 imagen = f.Image1->pixmap().cacheKey();

        p.juego->menu().CargarPartida->trigger();

        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QCOMPARE(p.plataforma.mensajes[0].texto, NoSeCarga);
        QCOMPARE(p.plataforma.mensajes[0].titulo, QStringLiteral("Aviso"));
        QCOMPARE(p.plataforma.mensajes[0].icono, Plataforma::Icono::Ninguno);
        // Nothing changed: state, windows, picture, reply, order, sprite and timer.
        QCOMPARE(deEstado(p.estado()), estado);
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&p.juego->menu()});
        QCOMPARE(f.Image1->pixmap().cacheKey(), imagen);
        QCOMPARE(f.List1->count(), 1);
        QCOMPARE(f.Text1->text(), QStringLiteral("orden a medias"));
        QVERIFY(!f.Zombi1->isHidden());
        QVERIFY(p.juego->aventura().activo(Reloj::Timer1) && p.juego->reloj().isActive());
        // The file was closed: a save now replaces it.
        if (preparar.isEmpty() && !fichero.isEmpty()) {
            // Only plain rows (a regular file with no other preparation) try a save afterwards,
            // which must replace the rejected file.
            p.juego->menu().GuardarPartida->trigger();
            QCOMPARE(p.plataforma.mensajes.back().texto, QStringLiteral("Partida guardada"));
        }
    }

    // Every flag is set to 1 and pasos to -32768, the smallest qint16, so the widest values make
    // the round trip.
    void guardarYCargar()
    {
        Partida p;
        Form1 &f = p.form();
        p.estado().pantalla = 5;
        p.estado().llave = 0;
        p.estado().Zombi2Muerto = 1;
        p.estado().NoSalir = 1;
        p.estado().brebaje = 1;
        p.estado().Diente = 1;
        p.estado().Diario = 1;
        p.estado().Zombi1Muerto = 1;
        p.estado().Pistola = 1;
        p.estado().pasos = -32768;
        const Valores guardado = deEstado(p.estado());
        p.juego->menu().GuardarPartida->trigger();
        // Play on and lose it all, then load.
        ponerValores(p.estado(), aPartida({1, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
        p.juego->menu().CargarPartida->trigger();
        QCOMPARE(deEstado(p.estado()), guardado);
        // Room 5 with Zombi2Muerto loaded as 1: the ghost stays hidden, Timer2 is off and the
        // shared clock is stopped.
        QVERIFY(f.Zombi2->isHidden());
        QVERIFY(!p.juego->aventura().activo(Reloj::Timer2) && !p.juego->reloj().isActive());
    }
};

// Creates the application and runs every private slot above, with each data row as a separate run.
QTEST_MAIN(PruebaPartida)
#include "test_partida.moc"
