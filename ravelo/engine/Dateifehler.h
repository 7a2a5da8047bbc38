#pragma once
// A file the program could not write, told in German: what failed, why (the folder read-only,
// the disk full, no right to write there, a folder in the file's place), and the system's own text on a line of its own.
// The runtime's file errors say what failed and the system's error code; only an error raised
// with a text alone has its text read for the system's words.
#include "rtl/SysUtils.h"

// The German reason of a failed write or open; empty when the system names none of the known
// causes.
String Grund_auf_Deutsch(const String& systemtext);
String Grund_auf_Deutsch(const Exception& e);
// satz ("Die Profilliste profile.txt kann nicht gespeichert werden!") and the reason, for a line
// that has no room for the system's text. A file that is missing is said so; a write whose cause
// the system does not name gets the question whether the disk is full or read-only, a read none.
String Dateifehler_Satz(const String& satz, const Exception& e);
// A status line: kopf ("Schritt2: ERROR : "), the reason where the system names a known one, then
// satz (which says what failed). The reason comes first: the line may be cut at its end.
String Fehlerzeile(const String& kopf, const String& satz, const Exception& e);
// The failure kept for a message made later: the runtime's file error with its fields, any other
// error with its text alone.
EFileError als_Dateifehler(const Exception& e);
// satz, the reason, then the system's text.
String Dateifehler_Text(const String& satz, const Exception& e);
// The text of an error for a box: a file the runtime could not open, read, write or create
// becomes what failed and why in German, with the system's text on a line of its own; any other
// error keeps its text, which is the program's own.
String Fehler_auf_Deutsch(const std::exception& e);
