/*
 * Builds the help window from the rule book's view: a title, a word-wrapped paragraph inside a
 * black frame of four lines, and one button. The view's textos[0] is the title, textos[1] the
 * paragraph and botones[0] the button, whose click is reported by the name "Command1".
 */
#include "desktop/PutaAyuda.h"

#include "desktop/Fuentes.h"
#include "desktop/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// A line from (x1, y1) to (x2, y2) in twips, horizontal or vertical, both ends drawn.
QFrame *linea(QWidget *padre, const char *nombre, int x1, int y1, int x2, int y2)
{
    // QRect(a, b) includes both corners, so the line is one pixel thick: from (120, 1080) to
    // (6480, 1080) gives (8, 72) to (432, 72), 425 pixels wide and 1 high. Taking min and max lets
    // either end come first, as Line3 does.
    auto *l = new QFrame(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    const QPoint a(px(std::min(x1, x2)), px(std::min(y1, y2)));
    const QPoint b(px(std::max(x1, x2)), px(std::max(y1, y2)));
    l->setGeometry(QRect(a, b));
    l->setAutoFillBackground(true);
    QPalette negro = l->palette();
    negro.setColor(QPalette::Window, Qt::black);
    l->setPalette(negro);
    return l;
}

}  // namespace

PutaAyuda::PutaAyuda(const Vista &vista) : Ventana(vista, 6690, 4275)
{

    Line1 = linea(this, "Line1", 120, 1080, 6480, 1080);
    Line2 = linea(this, "Line2", 6480, 1080, 6480, 3240);
    Line3 = linea(this, "Line3", 6480, 3240, 120, 3240);
    Line4 = linea(this, "Line4", 120, 1080, 120, 3240);

    // The paragraph's box sits inside the frame's twips 120 to 6480 across and 1080 to 3240 down.
    Label1 = new QLabel(qs(vista.textos[1]), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(fuenteArial(9));
    Label1->setGeometry(rectTwips(240, 1200, 6135, 1935));

    Label2 = new QLabel(qs(vista.textos[0]), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(fuenteSansSerif(12, true, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(rectTwips(2040, 360, 2415, 495));

    Command1 = new QPushButton(qs(vista.botones[0].texto), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectTwips(120, 3600, 1455, 375));
    connect(Command1, &QPushButton::clicked, this, [this] { pulsar("Command1"); });
    // Its one button has the keyboard from the start: Space presses it.
    Command1->setFocus();
}
