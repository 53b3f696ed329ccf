// The diary through its real widgets: its pages, the page buttons as the book's bounds,
// and the two ways of leaving it, which differ in what the next reading shows.
#include "Fixture.h"
#include "desktop/Twips.h"
#include "desktop/Menu.h"
#include "desktop/LibroAbierto.h"
#include "core/Ventanas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

// Opens the diary the way the player does: carrying it, in the bedroom.
LibroAbierto &leerDiario(Partida &p)
{
    Form1 &f = p.jugar(7);
    p.juego->menu().hide();  // as the menu's "Juego" leaves it
    p.estado().Diario = 1;
    p.escribir(QStringLiteral("leer diario"));
    return p.juego->libroAbierto();
}

// A click on a button the player can see; false when it is hidden.
bool pulsar(QPushButton *b)
{
    if (!b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Turns from the page shown to page `n`, one button click a page.
bool irA(LibroAbierto &d, int desde, int n)
{
    for (; desde < n; ++desde)
        if (!pulsar(d.Command2))
            return false;
    for (; desde > n; --desde)
        if (!pulsar(d.Command3))
            return false;
    return true;
}

// What is wrong with page `n` as the window shows it, or nothing: every label holds the
// rule book's line (the text itself is checked word for word in tests/nucleo), whole.
QString fallosDePagina(const LibroAbierto &d, int n)
{
    const Pagina &e = paginaDiario(n);
    if (d.Label1->text() != QString::fromUtf8(e.cabecera))
        return QStringLiteral("cabecera: ") + d.Label1->text();
    for (int i = 0; i < 14; ++i) {
        const QString t = d.Label2[i]->text();
        const QString esperada = i < int(e.lineas.size()) ? QString::fromUtf8(e.lineas[i]) : QString();
        if (t != esperada)
            return QStringLiteral("Label2(%1): \"%2\", y debería ser \"%3\"").arg(i).arg(t, esperada);
        if (QFontMetrics(d.Label2[i]->font()).horizontalAdvance(t) > d.Label2[i]->width())
            return QStringLiteral("línea %1 cortada: %2").arg(i).arg(t);
    }
    if (d.Command3->isVisible() != (n > 1))
        return QStringLiteral("\"Anterior página\" visible: %1").arg(d.Command3->isVisible());
    if (d.Command2->isVisible() != (n < 7))
        return QStringLiteral("\"Siguiente página\" visible: %1").arg(d.Command2->isVisible());
    return {};
}

}  // namespace

class PruebaDiario : public QObject {
    Q_OBJECT
private slots:
    void primeraApertura()
    {
        Partida p;
        LibroAbierto &d = leerDiario(p);
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&d});
        QCOMPARE(d.windowTitle(), QStringLiteral("Diario de Mr. Cipotini"));
        QCOMPARE(d.size(), QSize(px(4365), px(6075)));
        const QString fallo = fallosDePagina(d, 1);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        QCOMPARE(d.Label2[0]->text(), QStringLiteral("Algo raro pasa en 'La Zurrumbla', mi casa."));

        // The book lies beneath the heading and the fourteen lines, which stand in a column.
        QCOMPARE(d.Image1->geometry(), QRect(-8, 0, 300, 461));
        QVERIFY(d.children().indexOf(d.Image1) < d.children().indexOf(d.Label1));
        QCOMPARE(d.Label1->geometry(), rectTwips(1080, 360, 2895, 255));
        QVERIFY(d.Label1->font().bold());
        // The fourteen lines: one column, each a step below the last with no gap, all on
        // the book; the first and the last pinned.
        QCOMPARE(d.Label2[0]->geometry(), rectTwips(1080, 600, 3015, 255));
        QCOMPARE(d.Label2[13]->geometry(), rectTwips(1080, 600 + 240 * 13, 3015, 255));
        const int paso = d.Label2[1]->y() - d.Label2[0]->y();
        QVERIFY(paso > 0 && paso <= d.Label2[0]->height());
        for (int i = 0; i < 14; ++i) {
            const QLabel *l = d.Label2[i];
            QCOMPARE(l->objectName(), QStringLiteral("Label2_%1").arg(i));
            QCOMPARE(l->geometry(), d.Label2[0]->geometry().translated(0, paso * i));
            QVERIFY(d.Image1->geometry().contains(l->geometry()));
            QVERIFY(l->y() >= d.Label1->geometry().bottom());
        }
        QCOMPARE(d.Label2[8]->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(d.Label2[9]->palette().color(QPalette::Window), QColor(Qt::white));

        const std::tuple<QPushButton *, const char *, QRect> botones[] = {
            {d.Command1, "Ya lo he leido todo", rectTwips(120, 5400, 855, 495)},
            {d.Command2, "Siguiente página", rectTwips(3240, 5400, 855, 495)},
            {d.Command3, "Anterior página", rectTwips(2280, 5400, 855, 495)},
        };
        for (const auto &[b, texto, r] : botones) {
            QCOMPARE(b->text(), QString::fromUtf8(texto));
            QCOMPARE(b->geometry(), r);
        }
        QCOMPARE(d.focusWidget(), d.Command1);
        QCOMPARE(d.Command1->nextInFocusChain(), d.Command2);
        QCOMPARE(d.Command2->nextInFocusChain(), d.Command3);
    }

    // Every page, reached forwards from page 1 and again backwards from page 7, so that a
    // shorter page after a longer one shows its empty labels, and the buttons are right
    // whichever way the page was reached.
    void paginas_data()
    {
        QTest::addColumn<int>("pagina");
        for (int n = 1; n <= 7; ++n)
            QTest::newRow(qPrintable(QStringLiteral("página %1").arg(n))) << n;
    }
    void paginas()
    {
        QFETCH(int, pagina);
        Partida p;
        LibroAbierto &d = leerDiario(p);
        QVERIFY(irA(d, 1, pagina));
        QString fallo = fallosDePagina(d, pagina);
        QVERIFY2(fallo.isEmpty(), qPrintable(QStringLiteral("hacia delante: ") + fallo));
        QVERIFY(irA(d, pagina, 7));
        QVERIFY(irA(d, 7, pagina));
        fallo = fallosDePagina(d, pagina);
        QVERIFY2(fallo.isEmpty(), qPrintable(QStringLiteral("hacia atrás: ") + fallo));
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&d});
    }

    // A few lines pinned by hand, as the player reads them: the house's name split across
    // two labels, and the widest line of the book.
    void pistas_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("desde");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("la casa nombrada en dos líneas") << 5 << 6 << QStringList{
            QStringLiteral("dado una paliza. Esta casa, 'La"), QStringLiteral("Zurrumbla', tiene una maldición terrible,")};
        QTest::newRow("el diente") << 6 << 10 << QStringList{
            QStringLiteral("Y para colmo no puedo acabar el brebaje"), QStringLiteral("para matar al fantasma de arriba, me haría"),
            QStringLiteral("falta un diente del bicho que vive en mi"), QStringLiteral("vater, pero no se como quitárselo ...")};
    }
    void pistas()
    {
        QFETCH(int, pagina);
        QFETCH(int, desde);
        QFETCH(QStringList, lineas);
        Partida p;
        LibroAbierto &d = leerDiario(p);
        QVERIFY(irA(d, 1, pagina));
        for (int i = 0; i < lineas.size(); ++i)
            QCOMPARE(d.Label2[desde + i]->text(), lineas[i]);
    }

    // The button leaves the diary loaded at its page; the close box unloads it, and a
    // fresh load starts at page 1 with the buttons as built, whatever page it was closed on.
    void salirYVolver_data()
    {
        QTest::addColumn<bool>("cierre");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("alVolver");
        QTest::newRow("ya lo he leido en la 5") << false << 5 << 5;
        QTest::newRow("ya lo he leido en la 7") << false << 7 << 7;
        QTest::newRow("ya lo he leido en la 1") << false << 1 << 1;
        QTest::newRow("cierre en la 5") << true << 5 << 1;
        QTest::newRow("cierre en la 6, la más larga") << true << 6 << 1;
        QTest::newRow("cierre en la 7, sin siguiente") << true << 7 << 1;
    }
    void salirYVolver()
    {
        QFETCH(bool, cierre);
        QFETCH(int, pagina);
        QFETCH(int, alVolver);
        Partida p;
        LibroAbierto &d = leerDiario(p);
        Form1 &f = p.form();
        QVERIFY(irA(d, 1, pagina));
        if (cierre)
            d.close();
        else
            QVERIFY(pulsar(d.Command1));
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&f});
        QCOMPARE(p.respuesta(), QStringList());
        QCOMPARE(f.Text1->text(), QString());
        QCOMPARE(p.estado().Diario, qint16(1));
        QCOMPARE(p.estado().pantalla, qint16(7));

        p.escribir(QStringLiteral("leer diario"));
        QCOMPARE(p.juego->ventanasVisibles(), QList<QWidget *>{&d});
        const QString fallo = fallosDePagina(d, alVolver);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        // The turning goes on from there.
        if (alVolver < 7) {
            QVERIFY(pulsar(d.Command2));
            QCOMPARE(d.Label1->text(), QString::fromUtf8(paginaDiario(alVolver + 1).cabecera));
        }
    }
};

QTEST_MAIN(PruebaDiario)
#include "test_diario.moc"
