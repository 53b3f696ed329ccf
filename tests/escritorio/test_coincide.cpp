/*
 * Table-driven checks of Coincide, which tells whether a typed order matches a pattern, and of
 * normalizarOrden, which the rows show upper-cases the order, drops commas and periods, strips
 * accents from vowels while keeping Ñ and Ü, and turns ver and observar into MIRAR. Each check
 * converts its QStrings to UTF-8 std::string before the call and compares the result with the
 * row's expectation.
 */
#include "core/Texto.h"

#include <QTest>

class PruebaCoincide : public QObject {
    Q_OBJECT
private slots:
    void coincide_data()
    {
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esperado");
        // Reads each literal as UTF-8 so the accented and non-Latin rows reach the test intact.
        const auto fila = [](const char *nombre, const char *p, const char *t, bool r) {
            QTest::newRow(nombre) << QString::fromUtf8(p) << QString::fromUtf8(t) << r;
        };
        fila("con articulo", "COGER DIARIO", "coger el diario", true);
        fila("agarrar y punto", "COGER DIARIO", "Agarrar el diario.", true);
        fila("coma y dos blancos", "COGER DIARIO", "COGER,  DIARIO", true);
        // A pattern word may sit inside a longer word of the order.
        fila("dentro de palabras", "COGER DIARIO", "recoger diarios", true);
        // The order of the words can change, but the rows expect a non-final pattern word to be
        // followed by a blank: "diario coger ya" matches, "diario coger" does not.
        fila("orden cambiado con blanco", "COGER DIARIO", "diario coger ya", true);
        fila("palabra no ultima sin blanco", "COGER DIARIO", "diario coger", false);
        fila("juntas", "COGER DIARIO", "cogerdiario", false);
        // The period is dropped rather than turned into a blank, so the two words end up joined.
        fila("punto las junta", "COGER DIARIO", "coger.diario", false);
        fila("falta una", "COGER DIARIO", "coger", false);
        fila("texto vacio", "COGER DIARIO", "", false);
        // "ver" is read as MIRAR, so it works where "mirar" would.
        fila("ver es mirar", "CUADRO DERECHO", "ver el cuadro derecho", true);
        fila("observar", "CUADRO DERECHO", "observar cuadro derecho", true);
        fila("alargada", "CUADRO DERECHO", "cuadro derechoooo", true);
        fila("falta derecho", "CUADRO DERECHO", "mirar cuadro", false);
        fila("cuadro al final", "CUADRO DERECHO", "mirar derecho cuadro", false);
        // "verde" becomes MIRARDE, so it matches MIRAR.
        fila("verde", "MIRAR", "verde", true);
        // Accents are stripped from the order only; a pattern holding Á can never match.
        fila("acento fuera", "SOFA", "mirar el sofá", true);
        fila("patron con acento", "SOFÁ", "mirar el sofá", false);
        // The order's "ver" has become MIRAR, so a pattern spelled with VER finds nothing.
        fila("patron con ver", "VER CUADRO", "ver cuadro", false);
        fila("diente brebaje", "DIENTE BREBAJE", "usar diente con brebaje", true);
        fila("brebaje diente", "BREBAJE DIENTE", "usar diente con brebaje", false);
        fila("lanzar al zombi", "LANZAR PISTOLA ZOMBI", "lanzar la pistola al zombi", true);
        fila("pistola al final", "LANZAR PISTOLA ZOMBI", "lanzar al zombi la pistola", false);
        // A double blank in the pattern still matches a single blank in the order, but a trailing
        // blank needs something after the word.
        fila("dos blancos en patron", "COGER  DIARIO", "coger el diario", true);
        fila("blanco final en patron", "COGER ", "coger", false);
        fila("blanco final y algo", "COGER ", "coger algo", true);
        // Empty patterns, and orders left empty once punctuation goes, never match.
        fila("patron vacio", "", "coger", false);
        fila("solo puntos", "MIRAR", ".", false);
        fila("solo comas", " ", ",,", false);
        // Ñ is kept as its own letter, so N does not stand in for it; Ü is kept too, so U does not
        // match it.
        fila("enie minuscula", "BAÑERA", "mirar bañera", true);
        fila("enie por ene", "BAÑERA", "mirar banera", false);
        fila("tildes mayusculas", "ESTANTERIA", "MIRAR ESTANTERÍA", true);
        fila("diéresis queda", "PINGUINO", "pingüino", false);
        // "agarrar" counts as COGER even inside a longer word.
        fila("agarrar dentro", "COGERLO", "agarrarlo", true);
        fila("no latino", "MIRAR", "смотреть 見る", false);
        fila("no latino y mirar", "MIRAR", "ver 見る", true);
        // The pattern is matched regardless of case.
        fila("patron en minusculas", "coger diario", "coger el diario", true);
        // Only the space counts as a blank; a tab keeps the words apart for nothing.
        fila("tabulador no es blanco", "COGER DIARIO", "coger\tdiario", false);
    }
    void coincide()
    {
        QFETCH(QString, patron);
        QFETCH(QString, texto);
        QFETCH(bool, esperado);
        QCOMPARE(Coincide(patron.toStdString(), texto.toStdString()), esperado);
    }

    void normaliza_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("observar") << QStringLiteral("observar") << QStringLiteral("MIRAR");
        QTest::newRow("ver dentro de palabra") << QStringLiteral("verde") << QStringLiteral("MIRARDE");
        // Vowels lose their accents, Ñ and Ü only change case, and blanks stay.
        QTest::newRow("vocales") << QStringLiteral("áéíóú ñ ü") << QStringLiteral("AEIOU Ñ Ü");
        QTest::newRow("puntuacion") << QStringLiteral("a,b.c") << QStringLiteral("ABC");
    }
    void normaliza()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(QString::fromStdString(normalizarOrden(texto.toStdString())), esperado);
    }
};

// No widgets are made here, so the tests run without an application object.
QTEST_APPLESS_MAIN(PruebaCoincide)
#include "test_coincide.moc"
