// What a screen reader finds: every window is named after its caption, and every control
// the player can use or read, pictures included, has a name.
#include "Fixture.h"
#include "menu/Menu.h"
#include "screens/Acercade.h"
#include "screens/Bicharraco.h"
#include "screens/CajaFuerte.h"
#include "screens/Final.h"
#include "screens/Intro.h"
#include "screens/LibroAbierto.h"
#include "screens/PutaAyuda.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

namespace {
// Returns the Name text of Qt's accessibility interface for the object. An object without an
// interface gives an empty string, which the checks below count as unnamed.
QString nombreAccesible(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}
}  // namespace

class PruebaAccesible : public QObject {
    Q_OBJECT
private slots:
    void nombres()
    {
        Partida p;
        Juego &j = *p.juego;
        const QList<Ventana *> ventanas{&j.form1(), &j.menu(), &j.libroAbierto(), &j.bicharraco(),
                                        &j.cajaFuerte(), &j.intro(), &j.putaAyuda(), &j.acercade(),
                                        &j.final_()};
        for (Ventana *v : ventanas) {
            // The window is shown first so its children can report visible. Widgets that stay
            // hidden are skipped, and the window is hidden again before the next one is checked.
            v->mostrar();
            QCOMPARE(nombreAccesible(v), v->windowTitle());
            for (QWidget *w : v->findChildren<QWidget *>()) {
                // The class is matched with inherits, so subclasses of a line edit or list widget
                // count as usable too.
                const bool usable = qobject_cast<QAbstractButton *>(w) || w->inherits("QLineEdit") ||
                                    w->inherits("QListWidget");
                auto *etiqueta = qobject_cast<QLabel *>(w);
                // A label counts as a picture only when it has no text but does show a pixmap.
                const bool dibujo = etiqueta && etiqueta->text().isEmpty() && !etiqueta->pixmap().isNull();
                if ((usable || dibujo) && w->isVisible())
                    QVERIFY2(!nombreAccesible(w).trimmed().isEmpty(),
                             qPrintable(v->objectName() + QLatin1Char('.') + w->objectName()));
            }
            v->hide();
        }
    }
};

QTEST_MAIN(PruebaAccesible)
#include "test_accesible.moc"
