#pragma once
// The main window as step 1 sees it: the settings it reads and the texts, captions, frames and
// flags it writes. The engine must not link the window, so the window implements this and hands
// it to each step 1 it makes; every call comes from step 1's thread and must reach the
// user-interface thread in the order it is made.
#include <vector>

#include "rtl/DateUtils.h"

// Where step 1 takes the pool from when the clipboard does not give it.
enum class TPoolquelle { keine, Zufall, Abstand, Zwillinge, Statistik, eigene_Zahlen };

class ISchritt1Fenster {
public:
    virtual ~ISchritt1Fenster() = default;

    // Settings.
    virtual TDateTime Tippdatum() = 0;
    virtual bool Zwischenablage_beobachten() = 0;  // numbers are collected from the clipboard
    virtual int Poolgroesse() = 0;  // N
    virtual TPoolquelle Poolquelle() = 0;
    virtual String Statistikzahl(int zeile) = 0;  // the number in that row of the statistics grid
    virtual String eigene_Zahl(int platz) = 0;  // the text of the user's own number 0..29
    virtual String Laufschluessel() = 0;  // the run key chosen in the history box

    // Reports.
    // ListBox1 cleared and given these lines, then the three line lists set.
    virtual void ListBox1(const std::vector<String>& zeilen, const String& zeilen_farbe,
                          const String& zeilen_symbol0, const String& zeilen_symbol1) = 0;
    virtual void Label1(const String& text) = 0;
    virtual void Label(int nummer, const String& caption) = 0;  // Label2..Label31
    virtual void Label_sichtbar(int nummer, bool sichtbar) = 0;
    virtual void eigene_Zahl_sichtbar(int platz, bool sichtbar) = 0;
    virtual void Animate1_spielen(int von, int bis) = 0;  // plays until stopped
    virtual void Animate1_zeigen(int bild) = 0;  // shows one frame
    virtual void ProgressBar1_Schritt() = 0;
    virtual void Timer1_aus() = 0;
    virtual void schritt1_beendet() = 0;  // schritt1_aktiv = 0
    // The main window's lade_History with this date: a new run key in the history box.
    virtual bool lade_History(TDateTime datum) = 0;

    // A message box with an OK button (and the error icon when fehler is set).
    virtual void Meldung(const String& text, const String& titel, bool fehler) = 0;
    // A confirmation box with Yes and No buttons; true for Yes.
    virtual bool Frage(const String& text) = 0;
};
