#include "desktop/LibroAbierto.h"

#include "core/Rotulos.h"

#include "core/Aventura.h"
#include "desktop/Anunciador.h"
#include "desktop/Fuentes.h"
#include "desktop/Imagenes.h"
#include "desktop/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <vector>

namespace {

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

LibroAbierto::LibroAbierto(const Vista &vista) : Ventana(vista, 4365, 6075)
{

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(qs(rotulo::DiarioAbierto));
    Image1->setPixmap(imagenInterna(qs(vista.dibujo + ".jpg"), devicePixelRatioF()));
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

    Command1 = boton(this, "Command1", qs(vista.botones[0].texto), rectTwips(120, 5400, 855, 495));
    Command2 = boton(this, "Command2", qs(vista.botones[1].texto), rectTwips(3240, 5400, 855, 495));
    Command3 = boton(this, "Command3", qs(vista.botones[2].texto), rectTwips(2280, 5400, 855, 495));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    anunciador = new Anunciador(this);

    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    connect(Command2, &QPushButton::clicked, this, [this] { pulsar("Command2"); });
    connect(Command3, &QPushButton::clicked, this, [this] { pulsar("Command3"); });
}

void LibroAbierto::estrecharLineas()
{
    // The pages were written for a narrow face; a wider stand-in is narrowed just enough
    // that the longest line fits its label instead of being cut.
    QFont fuente = Label2[0]->font();
    const auto masAncha = [&fuente] {
        const QFontMetrics medida(fuente);
        int ancho = 0;
        for (int n = 1; n <= PaginasDiario; ++n)
            for (const char *l : paginaDiario(n).lineas)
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
    // The rule book loaded the book afresh on page 1; the keyboard starts on the first button.
    Command1->setFocus();
}

void LibroAbierto::dibujar(const Vista &vista)
{
    for (const BotonVista &b : vista.botones) {
        if (std::string_view(b.id) == "Command2")
            Command2->setVisible(b.visible);
        else if (std::string_view(b.id) == "Command3")
            Command3->setVisible(b.visible);
    }
    // The page's heading, then its lines.
    const std::vector<std::string> &textos = vista.textos;
    Label1->setText(textos.empty() ? QString() : qs(textos.front()));
    for (std::size_t i = 0; i < Label2.size(); ++i)
        Label2[i]->setText(i + 1 < textos.size() ? qs(textos[i + 1]) : QString());
}

void LibroAbierto::anunciar(const QString &texto)
{
    // Opening the window reads its page. A turned page is read by Orca as the context of
    // this notice, which belongs to the diary: the notice itself only says which page.
    anunciador->anunciar(texto);
}
