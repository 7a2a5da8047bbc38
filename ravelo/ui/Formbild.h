#pragma once
// A window's own picture (the splash's, a dialog's background) from the program folder, whatever
// folder the program was started in.
#include "Programmordner.h"
#include "rtl/Debug.h"
#include "zub/ExtCtrls.h"

// The picture is decoration: without it the window shows its texts and works as ever.
inline void lade_Formbild(TImage* bild, const char* datei, const String& fenster)
{
    try {
        bild->Picture()->LoadFromFile(ProgrammDatei(datei));
    } catch (const Exception& e) {
        OutputDebugStringA(fenster + ": " + e.Message());
    }
}
