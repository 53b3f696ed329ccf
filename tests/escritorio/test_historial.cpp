// Up and Down in the command box recall earlier orders, as in a shell.
#include "Fixture.h"
#include "desktop/Historial.h"

class PruebaHistorial : public QObject {
    Q_OBJECT
private slots:
    // A script of keys: "=text" types into the box, "+" presses Enter (the box is then
    // empty), "^" Up and "v" Down. `caja`: the box after each Up or Down.
    void recorrer_data()
    {
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<QStringList>("caja");
        QTest::newRow("sin órdenes") << QStringList{"^", "v"} << QStringList{"", ""};
        QTest::newRow("una orden") << QStringList{"=mirar", "+", "^", "^", "v", "v"}
                                   << QStringList{"mirar", "mirar", "", ""};
        QTest::newRow("arriba hasta la primera y abajo hasta vaciar")
            << QStringList{"=a", "+", "=b", "+", "=c", "+", "^", "^", "^", "^", "v", "v", "v"}
            << QStringList{"c", "b", "a", "a", "b", "c", ""};
        QTest::newRow("una repetición seguida se guarda una vez")
            << QStringList{"=coger pistola", "+", "=coger pistola", "+", "=pasillo", "+", "^", "^", "^"}
            << QStringList{"pasillo", "coger pistola", "coger pistola"};
        QTest::newRow("una repetición no seguida se guarda")
            << QStringList{"=a", "+", "=b", "+", "=a", "+", "^", "^", "^"} << QStringList{"a", "b", "a"};
        QTest::newRow("las órdenes vacías no se guardan")
            << QStringList{"=a", "+", "+", "=   ", "+", "^", "^"} << QStringList{"a", "a"};
        QTest::newRow("tras Intro se empieza por la más nueva")
            << QStringList{"=a", "+", "=b", "+", "^", "^", "+", "^"} << QStringList{"b", "a", "a"};
        QTest::newRow("abajo no borra lo que se está escribiendo")
            << QStringList{"=a", "+", "=medio escri", "v"} << QStringList{"medio escri"};
    }

    // Through the real command box of the game window.
    void recorrer()
    {
        QFETCH(QStringList, teclas);
        QFETCH(QStringList, caja);
        Partida p;
        Form1 &f = p.jugar(1);
        QStringList vista;
        for (const QString &t : teclas) {
            if (t.startsWith(u'='))
                f.Text1->setText(t.mid(1));
            else if (t == QLatin1String("+"))
                QTest::keyClick(f.Text1, Qt::Key_Return);
            else {
                QTest::keyClick(f.Text1, t == QLatin1String("^") ? Qt::Key_Up : Qt::Key_Down);
                vista << f.Text1->text();
            }
        }
        QCOMPARE(vista, caja);
    }

    // A recalled order is an order like any other.
    void ordenRecuperada()
    {
        Partida p;
        Form1 &f = p.jugar(1);
        p.escribir(QStringLiteral("pasillo"));
        QCOMPARE(p.estado().pantalla, qint16(2));
        p.escribir(QStringLiteral("puerta izquierda"));
        QCOMPARE(p.estado().pantalla, qint16(3));
        p.escribir(QStringLiteral("puerta"));
        QCOMPARE(p.estado().pantalla, qint16(2));
        QTest::keyClick(f.Text1, Qt::Key_Up);
        QTest::keyClick(f.Text1, Qt::Key_Up);
        QCOMPARE(f.Text1->text(), QStringLiteral("puerta izquierda"));
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QCOMPARE(p.estado().pantalla, qint16(3));
    }
};

QTEST_MAIN(PruebaHistorial)
#include "test_historial.moc"
