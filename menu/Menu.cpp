/*
 * Builds the main menu window, laid out in twips, with a title label, a Juego button and a menu
 * bar. The button passes to the game window, and closing the menu hides it and shows the game
 * window.
 */
#include "menu/Menu.h"

#include "game/Form1.h"
#include "game/Fuentes.h"
#include "game/Juego.h"
#include "game/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

Menu::Menu(Juego &j) : Ventana(j, QStringLiteral("Menú Principal"), 2820, 2250)
{
    setObjectName(QStringLiteral("Menu"));
    barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("barra"));

    Label1 = new QLabel(QStringLiteral("Menú Principal"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fuenteSansSerif(12, true));
    Label1->setGeometry(rectTwips(480, 720, 2295, 375));

    Command1 = new QPushButton(QStringLiteral("Juego"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectTwips(120, 1680, 855, 375));
    connect(Command1, &QPushButton::clicked, this, &Menu::Command1_Click);
}

void Menu::Command1_Click()
{
    // Focus moves to Text1 only after the switch, so the player can type at once without clicking.
    pasarA(juego.form1());
    juego.form1().Text1->setFocus();
}

void Menu::Unload()
{
    hide();
    juego.form1().mostrar();
}
