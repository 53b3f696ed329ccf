#include "screens/LibroAbierto.h"

#include "game/Anunciador.h"
#include "game/Form1.h"
#include "game/Fuentes.h"
#include "game/Imagenes.h"
#include "game/Juego.h"
#include "game/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <vector>

namespace {

// What a page does to the page buttons before its text is written. These changes are the
// only bounds of the book: the buttons never test the page number themselves.
enum class CambioBoton { Ninguno, OcultarAnterior, MostrarAnterior, MostrarSiguiente, OcultarSiguiente };

struct Pagina {
    const char *cabecera;
    std::vector<const char *> lineas;  // at most 14, each at most 42 characters
    CambioBoton cambio;
};

const Pagina Paginas[7] = {
    {"Villarebuzno, 3 Enero de 1.891",
     {"Algo raro pasa en 'La Zurrumbla', mi casa.",
      "Desde hace semanas oigo ruidos todas las",
      "noches: golpes, cadenas que se arrastran",
      "y unos gemidos que me ponen los pelos de",
      "punta. Al principio creí que eran ratas,",
      "pero ninguna rata gime de esa manera.",
      "Temo estar volviéndome loco, que a mi",
      "edad no sería de extrañar ... Lo dejo,",
      "que me estoy cagando vivo y no llego."},
     CambioBoton::OcultarAnterior},
    {"Villarebuzno, 5 Enero de 1.891",
     {"Hoy le he contado lo de las voces a mi",
      "buen amigo Salfín, el monje. Me ha dicho",
      "que todo empezó la noche en que intenté",
      "despertar el espíritu de mi difunto",
      "perro 'El Bronkeos', que en paz descanse.",
      "Según él, con aquella sesión de",
      "espiritismo abrí las puertas del más",
      "allá, y por ellas se están colando los",
      "espíritus en mi casa. Salfín se ha ido",
      "a rezar por mí, aunque le he visto salir",
      "corriendo y con los calzones meados ..."},
     CambioBoton::MostrarAnterior},
    {"Villarebuzno, 18 de Enero de 1.891",
     {"He pasado la tarde en la biblioteca",
      "municipal leyendo sobre fantasmas. Dice",
      "un libro que el más común es el tipo",
      "'Slimer', de color lila y con muy mala",
      "leche. Yo todavía no he visto ninguno,",
      "pero los ruidos son cada noche más",
      "fuertes. Esta noche dormiré con el",
      "orinal debajo de la cama, por si acaso."},
     CambioBoton::Ninguno},
    {"Villarebuzno, 21 de Enero de 1.891",
     {"He tenido que esconder las llaves...",
      "Parece que alguien se entretiene",
      "todas las noches golpeando la puerta",
      "principal de la casa. Así no entrará",
      "ni saldrá nadie. De todas maneras,",
      "me queda poco tiempo: esos espíritus",
      "acabarán matándome, lo sé. Pero mi casa",
      "no se la llevan, ¡eso sí que no!. Sin",
      "llaves, sin agua y sin luz eléctrica",
      "nadie querrá vivir aquí cuando yo la",
      "palme, ni fantasma ni persona. Que se",
      "pudran de asco, que para algo la casa",
      "es mía y de nadie más, ¡coño!."},
     CambioBoton::Ninguno},
    {"Villarebuzno, 23 de Enero de 1.891",
     {"¡DIOS!, ¡¡Ya he visto uno!!.",
      "está en la planta de arriba, y es un",
      "fantasma tipo 'Slimer'. El muy joputa,",
      "está esperándome en la caja fuerte,",
      "dónde escondí la llave, para matarme ...",
      "Cada día me levanto como si me hubieran",
      "dado una paliza. Esta casa, 'La",
      "Zurrumbla', tiene una maldición terrible,",
      "y a cada segundo que pasa estoy peor.",
      "Pero no me puedo rendir, ahora voy a",
      "hacer el brebaje aquel que ví en el",
      "libro de la biblioteca, para matar",
      "al fantasma de una vez por todas ..."},
     CambioBoton::Ninguno},
    {"Villarebuzno, 24 de Enero de 1.891",
     {"Hoy me ha pasado algo increíble ...",
      "Me dirigía a cagar, y cuando senté el",
      "culo sobre el vater, sentí que algo me",
      "mordía un huevo... Me levanté y asustado",
      "pude ver que un terrible bicho vive dentro",
      "de mi precioso inodoro... ¡Coño!, ya no",
      "puede uno ni cagar tranquilo ...",
      "Estoy muy débil, me queda poco para",
      "palmarla, y los espíritus se quedarán",
      "en esta casa para siempre jamás.",
      "Y para colmo no puedo acabar el brebaje",
      "para matar al fantasma de arriba, me haría",
      "falta un diente del bicho que vive en mi",
      "vater, pero no se como quitárselo ..."},
     CambioBoton::MostrarSiguiente},
    {"Villarebuzno, 25 de Enero de 1.891",
     {"Ha llegado mi hora. Los espíritus ya",
      "están dentro de la casa, los oigo subir",
      "por la escalera arrastrando los pies.",
      "Espero que al morirme no me convierta",
      "en un zombi de esos que vagan por el",
      "vacío sin rumbo y oliendo a muerto.",
      "Si alguien lee este diario, que salga",
      "de esta casa cuanto antes, si puede.",
      "Y a vosotros, espíritus de mierda:",
      "¡¡IROS A TOMAR POR CULOOOOO!!"},
     CambioBoton::OcultarSiguiente},
};

// The usual value of the system colour for title-bar text, the lines' background.
const QColor TextoDeTitulo(Qt::white);

// The buttons are narrower than their captions: the caption wraps onto more lines, as the
// book's buttons were drawn, instead of being cut.
class BotonVariasLineas : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opcion;
        initStyleOption(&opcion);
        opcion.text.clear();
        p.drawControl(QStyle::CE_PushButton, opcion);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

QLabel *etiqueta(QWidget *padre, const QString &nombre, QRect geometria, const QColor &fondo)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setGeometry(geometria);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::Window, fondo);
    paleta.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(paleta);
    return l;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto, QRect geometria)
{
    auto *b = new BotonVariasLineas(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(geometria);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

}  // namespace

LibroAbierto::LibroAbierto(Juego &j) : Ventana(j, QStringLiteral("Diario de Mr. Cipotini"), 4365, 6075)
{
    setObjectName(QStringLiteral("LibroAbierto"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Diario abierto"));
    Image1->setPixmap(imagenInterna(QStringLiteral("libro_abierto.jpg"), devicePixelRatioF()));
    Image1->move(px(-120), 0);
    Image1->resize(Image1->pixmap().deviceIndependentSize().toSize());

    Label1 = etiqueta(this, QStringLiteral("Label1"), rectTwips(1080, 360, 2895, 255), Qt::white);
    Label1->setFont(fuenteArial(8.25, true));
    for (int i = 0; i < int(Label2.size()); ++i) {
        // Lines 8 and 9 were fixed white; the others take the title-bar text colour.
        const QColor fondo = (i == 8 || i == 9) ? QColor(Qt::white) : TextoDeTitulo;
        Label2[i] = etiqueta(this, QStringLiteral("Label2_%1").arg(i),
                             rectTwips(1080, 600 + 240 * i, 3015, 255), fondo);
    }

    estrecharLineas();

    Command1 = boton(this, "Command1", QStringLiteral("Ya lo he leido todo"), rectTwips(120, 5400, 855, 495));
    Command2 = boton(this, "Command2", QStringLiteral("Siguiente página"), rectTwips(3240, 5400, 855, 495));
    Command3 = boton(this, "Command3", QStringLiteral("Anterior página"), rectTwips(2280, 5400, 855, 495));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    anunciador = new Anunciador(this);

    connect(Command1, &QPushButton::clicked, this, &LibroAbierto::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LibroAbierto::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &LibroAbierto::Command3_Click);
}

void LibroAbierto::estrecharLineas()
{
    // The pages were written for a narrow face; a wider stand-in is narrowed just enough
    // that the longest line fits its label instead of being cut.
    QFont fuente = Label2[0]->font();
    const auto masAncha = [&fuente] {
        const QFontMetrics medida(fuente);
        int ancho = 0;
        for (const Pagina &p : Paginas)
            for (const char *l : p.lineas)
                ancho = std::max(ancho, medida.horizontalAdvance(QString::fromUtf8(l)));
        return ancho;
    };
    const int disponible = Label2[0]->width();
    const int ancho = masAncha();
    if (ancho > disponible) {
        fuente.setStretch(std::max(50, 100 * disponible / ancho));
        while (fuente.stretch() > 50 && masAncha() > disponible)
            fuente.setStretch(fuente.stretch() - 1);
        for (QLabel *l : Label2)
            l->setFont(fuente);
    }
}

void LibroAbierto::Load()
{
    // The controls outlive an unload here, so a fresh load puts them back as built.
    vaciarPagina();
    Command2->setVisible(true);
    Command3->setVisible(false);
    Command1->setFocus();
    pagina = 1;
    MostrarPagina();
}

void LibroAbierto::Unload()
{
    volverAlJuego();
}

void LibroAbierto::MostrarPagina()
{
    if (pagina < 1 || pagina > 7)
        return;
    const Pagina &p = Paginas[pagina - 1];
    switch (p.cambio) {
    case CambioBoton::Ninguno: break;
    case CambioBoton::OcultarAnterior: Command3->setVisible(false); break;
    case CambioBoton::MostrarAnterior: Command3->setVisible(true); break;
    case CambioBoton::MostrarSiguiente: Command2->setVisible(true); break;
    case CambioBoton::OcultarSiguiente: Command2->setVisible(false); break;
    }
    Label1->setText(QString::fromUtf8(p.cabecera));
    // Labels after the last line are left alone: the page buttons emptied them.
    for (size_t i = 0; i < p.lineas.size(); ++i)
        Label2[i]->setText(QString::fromUtf8(p.lineas[i]));
}

void LibroAbierto::vaciarPagina()
{
    Label1->clear();
    for (QLabel *l : Label2)
        l->clear();
}

void LibroAbierto::Command1_Click()
{
    volverAlJuego();
}

void LibroAbierto::Command2_Click()
{
    ++pagina;
    vaciarPagina();
    MostrarPagina();
    anunciarPagina();
}

void LibroAbierto::Command3_Click()
{
    --pagina;
    vaciarPagina();
    MostrarPagina();
    anunciarPagina();
}

void LibroAbierto::anunciarPagina()
{
    // Opening the window reads its page. A turned page is read by Orca as the context of
    // this notice, which belongs to the diary: the notice itself only says which page.
    anunciador->anunciar(QStringLiteral("Página %1 de 7").arg(pagina));
}
