// The names under the mouse: the hotspot lookup on its own, and the label of the game
// window after a move over the room picture.
#include "Fixture.h"
#include "core/Zonas.h"

#include <QLabel>
#include <iterator>

namespace {

struct Rectangulo {
    int sala;
    const char *nombre;
    int x1, x2, y1, y2;
};

// The hotspots of every room as the pictures are drawn: name, X1, X2, Y1, Y2 in twips.
const Rectangulo rectangulos[] = {
    {1, "Puerta", 285, 1230, 2430, 5760},
    {1, "Pasillo", 9000, 9675, 210, 6930},
    {1, "Cuadro Izquierdo", 2310, 3840, 1500, 3135},
    {1, "Cuadro Derecho", 6270, 8145, 1995, 2985},
    {2, "Puerta Izquierda", 1275, 3165, 2520, 5595},
    {2, "Puerta Derecha", 6045, 8010, 135, 2295},
    {2, "Principal", 225, 765, 965, 6885},
    {2, "Pasillo", 8835, 9690, 135, 7005},
    {3, "Sofá", 7755, 9330, 4605, 6690},
    {3, "Armario", 5940, 6930, 2280, 3285},
    {3, "Armario", 4575, 5610, 2265, 3270},
    {3, "Frigorífico", 2190, 3570, 3555, 5895},
    {3, "Puerta", 360, 1305, 3000, 5595},
    {4, "Cuadro Izquierdo", 1125, 2970, 975, 2400},
    {4, "Cuadro Derecho", 4035, 5875, 975, 2415},
    {4, "Televisión", 3450, 4575, 3300, 4140},
    {4, "Sofá", 7095, 8895, 3945, 6405},
    {4, "Sangre", 2055, 2820, 5790, 6600},
    {4, "Sangre", 3885, 4560, 6000, 6525},
    {4, "Pasillo", 195, 585, 120, 6915},
    {4, "Abajo", 1065, 9585, 6735, 6930},
    {5, "Cuadro", 2505, 3600, 390, 1095},
    {5, "Caja Fuerte", 2880, 3900, 2625, 3675},
    {5, "Sangre", 3145, 5970, 5865, 6630},
    {5, "Comedor", 8595, 9690, 195, 7005},
    {6, "Planta", 1155, 3585, 3315, 5325},
    {6, "Puerta Izquierda", 4665, 6135, 2460, 5130},
    {6, "Puerta Derecha", 7965, 8700, 3150, 6270},
    {6, "Pasillo", 210, 810, 150, 6930},
    {7, "Cartel Grande", 2415, 6180, 780, 1545},
    {7, "Cartel Pequeño", 4740, 6780, 2835, 3570},
    {7, "Cama", 4785, 7455, 4905, 5745},
    {7, "Estantería", 7770, 8835, 3825, 4665},
    {7, "Armario", 2040, 3690, 2730, 5745},
    {7, "Alfombra", 4875, 8385, 6315, 6780},
    {7, "Puerta", 345, 1230, 3345, 5670},
    {8, "Puerta", 330, 1275, 2400, 5565},
    {8, "lavabo", 2280, 3435, 2535, 5355},
    {8, "Botiquín", 5325, 6555, 1320, 2505},
    {8, "Bañera", 4695, 6510, 3345, 5550},
    {8, "Vater", 8115, 8925, 1350, 6300},
    {8, "Alfombra", 1740, 7305, 5925, 6675},
};

}  // namespace

class PruebaZonas : public QObject {
    Q_OBJECT
private slots:
    void puntos_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("nombre");
        const auto fila = [](const char *n, int sala, double x, double y, const char *nombre) {
            QTest::newRow(n) << sala << x << y << QString::fromUtf8(nombre);
        };
        // Both bounds belong to the rectangle.
        fila("puerta esquina arriba izquierda", 1, 285, 2430, "Puerta");
        fila("puerta esquina abajo derecha", 1, 1230, 5760, "Puerta");
        fila("a la izquierda de la puerta", 1, 284, 2430, "");
        fila("a la derecha de la puerta", 1, 1231, 2430, "");
        fila("puerta por debajo", 1, 500, 5761, "");
        fila("decimales dentro", 1, 1230.0, 5759.5, "Puerta");
        fila("decimales fuera", 1, 1230.5, 3000, "");
        fila("entre sangre y abajo", 4, 4000, 6650, "");
        fila("abajo", 4, 4000, 6735, "Abajo");
        fila("segunda sangre", 4, 4000, 6525, "Sangre");
        fila("fuera del cuadro", 1, -15, -15, "");
        // No room, no names.
        fila("sala 0", 0, 285, 2430, "");
        fila("sala 9", 9, 285, 2430, "");
        fila("sala negativa", -1, 285, 2430, "");
        fila("sala maxima", 32767, 285, 2430, "");
    }
    void puntos()
    {
        QFETCH(int, sala);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, nombre);
        QCOMPARE(QString::fromStdString(nombreZona(sala, x, y)), nombre);
    }

    // Every rectangle names itself at its centre and its four corners.
    void cadaRectangulo_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(rectangulos)); ++i) {
            const Rectangulo &r = rectangulos[i];
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 (%3,%4)")
                                         .arg(r.sala)
                                         .arg(QString::fromUtf8(r.nombre))
                                         .arg(r.x1)
                                         .arg(r.y1)))
                << i;
        }
    }
    void cadaRectangulo()
    {
        QFETCH(int, indice);
        const Rectangulo &r = rectangulos[indice];
        const QString nombre = QString::fromUtf8(r.nombre);
        const QPointF puntos[] = {{(r.x1 + r.x2) / 2.0, (r.y1 + r.y2) / 2.0},
                                  {double(r.x1), double(r.y1)}, {double(r.x2), double(r.y1)},
                                  {double(r.x1), double(r.y2)}, {double(r.x2), double(r.y2)}};
        for (const QPointF &p : puntos)
            QCOMPARE(QString::fromStdString(nombreZona(r.sala, p.x(), p.y())), nombre);
    }

    // Through the game window: the label follows the mouse over the picture, names do not
    // depend on the game state, and a move off every hotspot empties the label at once.
    void etiqueta_data()
    {
        QTest::addColumn<int>("sala");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("puerta") << 1 << 285.0 << 2430.0 << QStringLiteral("Puerta");
        QTest::newRow("junto a la puerta") << 1 << 270.0 << 2430.0 << QString();
        QTest::newRow("lavabo en minusculas") << 8 << 3000.0 << 3000.0 << QStringLiteral("lavabo");
        QTest::newRow("caja fuerte con la llave") << 5 << 3000.0 << 3000.0 << QStringLiteral("Caja Fuerte");
        QTest::newRow("principal con la llave") << 2 << 450.0 << 3000.0 << QStringLiteral("Principal");
        QTest::newRow("cartel pequeño") << 7 << 5700.0 << 3000.0 << QStringLiteral("Cartel Pequeño");
        QTest::newRow("entre sangre y abajo") << 4 << 3990.0 << 6645.0 << QString();
        QTest::newRow("sala fuera de rango") << 0 << 285.0 << 2430.0 << QString();
    }
    void etiqueta()
    {
        QFETCH(int, sala);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, nombre);
        Partida p;
        Form1 &f = p.jugar(sala);
        p.estado().llave = 1;
        f.Label1->setText(QStringLiteral("Vater"));  // whatever was named before
        moverRatonTwips(f.Image1, x, y);
        QCOMPARE(f.Label1->text(), nombre);
    }
};

QTEST_MAIN(PruebaZonas)
#include "test_zonas.moc"
