#pragma once
// The game state: ten 16-bit integers and the two picture folders. Form1 inherits it,
// so every other window reads and writes it as public members of the game window.
#include <QString>
#include <QtGlobal>

struct EstadoJuego {
    qint16 llave = 0;         // the key of the front door, from the safe
    qint16 Zombi2Muerto = 0;  // the ghost upstairs is destroyed
    qint16 NoSalir = 0;       // the toilet creature will not come out again
    qint16 brebaje = 0;       // the potion from the medicine cabinet
    qint16 Diente = 0;        // the creature's tooth
    qint16 Diario = 0;        // the diary from the bedroom
    qint16 Zombi1Muerto = 0;  // the zombie of the hall is killed
    qint16 Pistola = 0;       // the pistol from the kitchen
    qint16 pasos = 0;         // step counter shared by both enemy walks
    qint16 pantalla = 0;      // current room, 1 to 8
    QString ruta;             // folder of the room pictures
    QString rutaMalos;        // folder of the enemy sprites
};

// A flag is one of the integers above; it counts as set only when it holds exactly 1.
using Bandera = qint16 EstadoJuego::*;

inline bool activa(const EstadoJuego &e, Bandera b) { return e.*b == 1; }
