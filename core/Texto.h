#pragma once
// The matcher of typed orders. Text is UTF-8; bytes that are not valid UTF-8 read as the
// replacement character U+FFFD, one for each byte of a bad sequence, as the window reads them.
#include <string>
#include <string_view>

// The typed text as the matcher sees it: upper case (full Unicode, "ß" becomes "SS"), no
// commas or full stops, plain vowels, and the three synonyms replaced.
std::string normalizarOrden(std::string_view texto);

// True when every word of `patron` (each but the last with its trailing blank) occurs in
// the typed text after it is upper-cased and normalised.
bool Coincide(std::string_view patron, std::string_view texto);

// The second half of Coincide, for a text already normalised: the interpreter normalises
// the typed order once and tries every pattern of the room against it.
bool coincideNormalizado(std::string_view patron, std::string_view normalizado);

// Upper case alone, code point by code point.
std::string mayusculas(std::string_view texto);

// Valid UTF-8 from any bytes: each byte of a bad sequence becomes U+FFFD.
std::string utf8Valido(std::string_view bytes);

// Latin-1 bytes as UTF-8, for input that is not UTF-8 at all.
std::string latin1AUtf8(std::string_view bytes);

// True when `bytes` is valid UTF-8.
bool esUtf8(std::string_view bytes);
