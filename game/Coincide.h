#pragma once
#include <QString>

// True when every word of `patron` (each but the last with its trailing blank) occurs in
// the typed text after it is upper-cased and normalised.
bool Coincide(QString patron, QString texto);

// The typed text as the matcher sees it: upper case, no commas or full stops, plain
// vowels, and the three synonyms replaced.
QString normalizarOrden(QString texto);

// The second half of Coincide, for a text already normalised: the interpreter normalises
// the typed order once and tries every pattern of the room against it.
bool coincideNormalizado(const QString &patron, const QString &normalizado);
