#pragma once
// The matcher as it was written on Qt strings, kept as the reference that the rule book's
// UTF-8 matcher must agree with. Not part of the game.
#include <QString>

QString normalizarOrdenQt(QString texto);
bool CoincideQt(QString patron, QString texto);
bool coincideNormalizadoQt(const QString &patron, const QString &normalizado);
