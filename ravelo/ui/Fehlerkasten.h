#pragma once
// The box of an error that no handler caught: the program's own words as they are, a file the
// system could not open, read or write said in German (which file, why), with the system's text
// on a line of its own.
#include <exception>

#include "rtl/SysUtils.h"

// The application's OnException.
void Fehler_zeigen(TObject* Sender, const std::exception& e);
