#include "Fehlerkasten.h"

#include "Dateifehler.h"
#include "zub/Forms.h"

void Fehler_zeigen(TObject*, const std::exception& e)
{
    Application->MessageBox(Fehler_auf_Deutsch(e), Application->Title(), MB_OK | MB_ICONERROR);
}
