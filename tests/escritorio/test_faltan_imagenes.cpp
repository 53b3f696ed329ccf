// Every picture the game reads at run time, missing or damaged in turn: the player is told
// which file of which folder, once, and the game goes on.
#include "Fixture.h"


class PruebaFaltanImagenes : public QObject {
    Q_OBJECT
private slots:
    void imagen_data()
    {
        QTest::addColumn<QString>("fichero");   // inside the game's folder
        QTest::addColumn<int>("sala");          // where the player stands
        QTest::addColumn<QString>("orden");     // what reads the picture: an order, or a tick
        QTest::addColumn<int>("pasos");
        const auto sala = [](const char *f, int desde, const char *orden) {
            for (const char *como : {"falta", "dañada"})
                QTest::newRow((QByteArray(f) + ' ' + como).constData())
                    << QString::fromLatin1(f) << desde << QString::fromUtf8(orden) << 0;
        };
        sala("Fondos/casa1.jpg", 2, "principal");
        sala("Fondos/casa2.jpg", 1, "pasillo");
        sala("Fondos/cocina.jpg", 2, "puerta izquierda");
        sala("Fondos/arriba1.jpg", 5, "comedor");
        sala("Fondos/arriba2.jpg", 4, "pasillo");
        sala("Fondos/casa3.jpg", 7, "puerta");
        sala("Fondos/habitacion.jpg", 6, "puerta izquierda");
        sala("Fondos/aseo.jpg", 6, "puerta derecha");
        const auto paso = [](const char *f, int desde, const char *timer, int pasos) {
            for (const char *como : {"falta", "dañada"})
                QTest::newRow((QByteArray(f) + ' ' + como).constData())
                    << QString::fromLatin1(f) << desde << QString::fromLatin1(timer) << pasos;
        };
        paso("Malos/zombi2Izqui.gif", 2, "Timer1", 0);
        paso("Malos/zombi2Dere.gif", 2, "Timer1", 25);
        paso("Malos/zombi1Izqui.gif", 5, "Timer2", 0);
        paso("Malos/zombi1Dere.gif", 5, "Timer2", 50);
    }
    void imagen()
    {
        QFETCH(QString, fichero);
        QFETCH(int, sala);
        QFETCH(QString, orden);
        QFETCH(int, pasos);
        const bool danada = QString::fromUtf8(QTest::currentDataTag()).endsWith(QStringLiteral("dañada"));
        Partida p;
        Form1 &f = p.jugar(sala);
        p.estado().Zombi1Muerto = p.estado().Zombi2Muerto = 1;  // no enemy in the way of the orders
        const QString ruta = p.dir.filePath(fichero);
        QVERIFY(QFile::remove(ruta));
        if (danada) {
            QFile roto(ruta);
            QVERIFY(roto.open(QIODevice::WriteOnly));
            const char basura[] = "GIF89a\x01\x00\x01\x00 roto, no es una imagen";
            roto.write(basura, sizeof basura - 1);
        }
        const QString nombre = fichero.section(QLatin1Char('/'), 1);
        const QString carpeta = QDir::toNativeSeparators(QDir(p.dir.filePath(fichero.section(QLatin1Char('/'), 0, 0))).absolutePath());

        if (orden.startsWith(QLatin1String("Timer"))) {
            p.estado().Zombi1Muerto = p.estado().Zombi2Muerto = 0;
            p.estado().pasos = qint16(pasos);
            p.verObjetos();  // the enemy of the room walks
            QVERIFY(p.juego->aventura().activo(orden == QLatin1String("Timer1") ? Reloj::Timer1 : Reloj::Timer2));
            const QPixmap antes = (orden == QLatin1String("Timer1") ? f.Zombi1 : f.Zombi2)->pixmap();
            p.tics(3);  // asked once, not at every tick
            QCOMPARE((orden == QLatin1String("Timer1") ? f.Zombi1 : f.Zombi2)->pixmap().cacheKey(), antes.cacheKey());
        } else {
            p.escribir(orden);
            QVERIFY(p.estado().pantalla != sala);  // the move happens all the same
            QCOMPARE(f.Image1->size(), QSize(651, 474));
        }
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        const MensajeVisto &m = p.plataforma.mensajes[0];
        // Named as the game asked for it, whatever the case of the file.
        QVERIFY2(m.texto.contains(QLatin1Char('"') + nombre + QLatin1Char('"'), Qt::CaseInsensitive), qPrintable(m.texto));
        QVERIFY2(m.texto.contains(carpeta), qPrintable(m.texto));
        QVERIFY2(m.texto.contains(danada ? QStringLiteral("dañado") : QStringLiteral("No se encuentra")), qPrintable(m.texto));
        QCOMPARE(m.titulo, QStringLiteral("Aviso"));
        QVERIFY(p.plataforma.finales.empty());
        // Play goes on.
        p.escribir(QStringLiteral("revista porno"));
        QCOMPARE(p.respuesta().size(), 1);
    }

    // No Fondos/ anywhere: the first room picture asked for is named, once, and play goes on.
    void sinCarpetaDeFondos()
    {
        Partida p(false);
        Form1 &f = p.jugar(1);
        // The run folder beside the test binary is not this one, so nothing is found.
        if (QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("Fondos")))
            QSKIP("pictures stand beside the test program");
        p.escribir(QStringLiteral("pasillo"));
        QCOMPARE(p.estado().pantalla, qint16(2));
        QCOMPARE(p.plataforma.mensajes.size(), std::size_t(1));
        QVERIFY2(p.plataforma.mensajes[0].texto.contains(QStringLiteral("\"casa2.jpg\"")),
                 qPrintable(p.plataforma.mensajes[0].texto));
        QCOMPARE(f.Image1->size(), QSize(651, 474));
    }
};

QTEST_MAIN(PruebaFaltanImagenes)
#include "test_faltan_imagenes.moc"
