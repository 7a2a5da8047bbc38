#pragma once
// The main window as steps 2 and 3 and the one-click driver see it: the settings they read and
// the texts, lines, frames and flags they write. The engine must not link the window, so the
// window implements this (TSchrittAnschluss) and hands it to each worker it makes; every call
// comes from a worker thread and must reach the user-interface thread in the order
// it is made.
#include <vector>

#include "Kernhilfen.h"
#include "rtl/DateUtils.h"

class ISchrittFenster {
public:
    virtual ~ISchrittFenster() = default;

    // Settings.
    virtual String Laufschluessel() = 0;  // the run key chosen in the history box
    virtual TDateTime Tippdatum() = 0;
    virtual bool Schalter(TSchalter schalter) = 0;  // ticked
    virtual String Eingabe(TEingabe feld) = 0;  // the text as typed
    virtual int anzahl_Varianten() = 0;
    virtual String tipp_datum() = 0;

    // Reports.
    // ListBox1 cleared and given these lines, then the three line lists set.
    virtual void ListBox1(const std::vector<String>& zeilen, const String& zeilen_farbe,
                          const String& zeilen_symbol0, const String& zeilen_symbol1) = 0;
    virtual void Label1(const String& text) = 0;
    virtual void Eingabe_setzen(TEingabe feld, const String& text) = 0;  // a default written back
    virtual void Animate1_spielen(int von, int bis) = 0;  // plays until stopped
    virtual void Animate1_zeigen(int bild) = 0;  // shows one frame
    virtual void Animate1_sichtbar() = 0;
    virtual void ProgressBar1_null() = 0;
    virtual void Timer1_an() = 0;
    virtual void schritt_beendet(int schritt) = 0;  // schritt2_aktiv / schritt3_aktiv = 0
    // The history box's run keys reloaded from the history file.
    virtual void Laufschluessel_laden(const String& historyDatei) = 0;

    // The main window's operations.
    virtual bool bilder_freigeben() = 0;
    virtual bool pruefe_Tippdatum(bool vom_Picker) = 0;
    virtual void Nachrichten_verarbeiten() = 0;
    // A message box with an OK button and the error icon.
    virtual void Fehlermeldung(const String& text, const String& titel) = 0;
};
