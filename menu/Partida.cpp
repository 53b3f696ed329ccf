#include "menu/Partida.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool blanco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool separador(char c) { return blanco(c) || c == ','; }

bool digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ValoresPartida valoresDe(const EstadoJuego &estado)
{
    ValoresPartida v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = estado.*CamposPartida[i];
    return v;
}

void ponerValores(EstadoJuego &estado, const ValoresPartida &valores)
{
    for (std::size_t i = 0; i < valores.size(); ++i)
        estado.*CamposPartida[i] = valores[i];
}

QByteArray escribirPartida(const ValoresPartida &valores)
{
    QByteArray linea;
    for (const qint16 v : valores) {
        // int, so that -32768 has a magnitude to print.
        const int n = v;
        linea += n < 0 ? '-' : ' ';
        linea += QByteArray::number(n < 0 ? -n : n);
        linea += ' ';
    }
    linea += "\r\n";
    return linea;
}

std::optional<ValoresPartida> leerPartida(QByteArrayView c)
{
    if (c.size() > TamMaximoPartida)
        return std::nullopt;
    // A byte order mark from a text editor is not part of the first number.
    if (c.startsWith("\xEF\xBB\xBF"))
        c = c.sliced(3);
    ValoresPartida valores{};
    qsizetype i = 0;
    const qsizetype fin = c.size();
    for (qint16 &valor : valores) {
        while (i < fin && blanco(c[i]))
            ++i;
        if (i == fin)
            return std::nullopt;
        // Nothing but blanks before a comma: an empty number, which reads as 0. Taking
        // the next number instead would move every later value into the wrong slot.
        if (c[i] == ',') {
            valor = 0;
            ++i;
            continue;
        }
        const bool negativo = c[i] == '-';
        if (c[i] == '-' || c[i] == '+')
            ++i;
        const qsizetype inicio = i;
        int magnitud = 0;
        while (i < fin && digito(c[i])) {
            magnitud = magnitud * 10 + (c[i] - '0');
            // Checked at every digit, so a long run of digits cannot overflow the int.
            if (magnitud > 32768)
                return std::nullopt;
            ++i;
        }
        if (i == inicio || (i < fin && !separador(c[i])))
            return std::nullopt;
        const int n = negativo ? -magnitud : magnitud;
        if (n > 32767)
            return std::nullopt;
        valor = qint16(n);
        // The comma that ends this number, blanks around it or not, is its own: only a
        // second one makes an empty value.
        qsizetype j = i;
        while (j < fin && (c[j] == ' ' || c[j] == '\t'))
            ++j;
        if (j < fin && c[j] == ',')
            i = j + 1;
    }
    return valores;
}

QString fondoDeSala(int sala)
{
    static const char *const nombres[] = {"Casa1.jpg", "Casa2.jpg",      "Cocina.jpg",
                                          "Arriba1.jpg", "Arriba2.jpg", "Casa3.jpg",
                                          "Habitacion.jpg", "Aseo.jpg"};
    if (sala < 1 || sala > 8)
        return {};
    return QString::fromLatin1(nombres[sala - 1]);
}

QString buscarPartida(const QDir &carpeta)
{
    const QString exacto = carpeta.filePath(NombrePartida);
    if (QFileInfo(exacto).isFile())
        return exacto;
    const QStringList ficheros = carpeta.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &f : ficheros)
        if (f.compare(NombrePartida, Qt::CaseInsensitive) == 0)
            return carpeta.filePath(f);
    return {};
}

std::optional<ValoresPartida> cargarFicheroPartida(const QDir &carpeta)
{
    const QString ruta = buscarPartida(carpeta);
    if (ruta.isEmpty())
        return std::nullopt;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte over the limit is enough to know that the file is too big.
    const QByteArray contenido = fichero.read(TamMaximoPartida + 1);
    return leerPartida(contenido);
}

namespace {

// The bytes of a file, and whether there was one to read.
std::optional<QByteArray> contenidoDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.read(TamMaximoPartida + 1);
}

}  // namespace

GuardadoPartida guardarFicheroPartida(const QDir &carpeta, const ValoresPartida &valores)
{
    // Replace the save whatever the case of its name, rather than add a second one.
    QString ruta = buscarPartida(carpeta);
    if (ruta.isEmpty())
        ruta = carpeta.filePath(NombrePartida);
    const std::optional<QByteArray> anterior = contenidoDe(ruta);
    const QByteArray linea = escribirPartida(valores);
    const bool escrita = [&] {
        QSaveFile fichero(ruta);
        // A temporary file beside the save, renamed over it: a failure half way leaves the
        // old save whole. Only where the folder forbids new files but the save itself may
        // be written (a shared folder, a file made writable on purpose) is it rewritten in
        // place.
        fichero.setDirectWriteFallback(true);
        if (!fichero.open(QIODevice::WriteOnly))
            return false;
        // Flushed and checked here: commit() of Qt 6.4 does not notice a write that fails
        // while flushing its buffer (a full disk) and would put an empty file in place of
        // the old save. Not committed, the temporary file is thrown away and the old stays.
        return fichero.write(linea) == linea.size() && fichero.flush() &&
               fichero.error() == QFileDevice::NoError && fichero.commit();
    }();
    // Read back: written in place, nothing else would notice a short or lost write.
    const std::optional<QByteArray> ahora = contenidoDe(ruta);
    GuardadoPartida r;
    r.fichero = QFileInfo(ruta).fileName();
    r.bien = escrita && ahora == linea;
    r.anteriorIntacta = r.bien || ahora == anterior;
    return r;
}
