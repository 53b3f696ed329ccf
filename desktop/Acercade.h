#pragma once
// The about box: a picture with the credits and two lines about the maker.
#include "desktop/Ventana.h"

class QLabel;
class QPushButton;

class Acercade : public Ventana {
    Q_OBJECT
public:
    explicit Acercade(const Vista &vista);

    QLabel *Image1;
    QLabel *Label1;  // the maker's web address
    QLabel *Label2;  // the author's town and province
    QPushButton *Command1;
};
