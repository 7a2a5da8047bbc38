#include "Threadschritt3.h"

#include <memory>

#include "CDorovZahlen.h"
#include "Programmordner.h"
#include "Schrittfenster.h"
#include "Tippdateien.h"
#include "rtl/Clock.h"
#include "rtl/Debug.h"
#include "rtl/IniFiles.h"

namespace {

std::vector<String> Listenkopf(const char* schritt3)
{
    return {"Die Lottozahlen werden getippt!", "-------------------------------------------",
            "Schritt 1 erfolgreich ausgeführt!", "Schritt 2 erfolgreich ausgeführt!", schritt3};
}

}  // namespace

Gewinnbetraege lies_Gewinnbetraege(const String& iniDatei)
{
    static const char* const SCHLUESSEL[ANZAHL_KLASSEN] = {"3", "3z", "4", "4z", "5", "5z", "6"};
    Gewinnbetraege g;
    try {
        TIniFile ini(iniDatei);
        for (int i = 0; i < ANZAHL_KLASSEN; ++i)
            g.betrag[i] = ini.ReadInteger("Gewinnbetraege", SCHLUESSEL[i], Gewinnbetraege::VORGABE[i]);
    } catch (const Exception&) {
        return Gewinnbetraege{};  // an unreadable settings file leaves the defaults
    }
    pruefe_Gewinnbetraege(g);
    return g;
}

ThreadSchritt3::ThreadSchritt3(bool CreateSuspended, ISchrittFenster* fenster)
    : TFensterThread("ThreadSchritt3", fenster, TLaufflag::sofort_aus)
{
    starte_wenn_verlangt(CreateSuspended);
}

ThreadSchritt3::~ThreadSchritt3() { warte_auf_Ende(); }

void ThreadSchritt3::ausfuehren(ISchrittFenster& f)
{
    f.ListBox1(Listenkopf("Schritt 3 gestartet!"), "4,", "2,3,", "4,");
    f.Animate1_spielen(71, 105);
    // A step that ends without its result leaves the tip list as step 2 left it: step 3 is
    // still to do, not running.
    auto ohne_Ergebnis = [&f] { f.ListBox1(Listenkopf("Schritt 3 fehlt noch!"), "3,", "2,3,", "4,"); };

    Schritt3Eingaben e;
    bool zurueckschreiben = false;
    e.T = lies_Tippanzahl(f.Eingabe(TEingabe::tippanzahl), &zurueckschreiben);
    if (zurueckschreiben) f.Eingabe_setzen(TEingabe::tippanzahl, IntToStr(e.T));

    const String schluessel = f.Laufschluessel();
    if (schluessel.empty()) {
        f.Fehlermeldung("Datum und Index muss noch eingetragen werden", "FEHLER:HISTORY");
        ohne_Ergebnis();
        return;
    }

    e.anzahl_Varianten = f.anzahl_Varianten();
    e.text_gerade_ungerade = f.Eingabe(TEingabe::gerade_ungerade);
    e.kriterien.folgen = f.Schalter(TSchalter::kriterium_folgen);
    e.kriterien.endziffern = f.Schalter(TSchalter::kriterium_endziffern);
    e.kriterien.gerade = f.Schalter(TSchalter::kriterium_gerade);
    e.kriterien.zehner = f.Schalter(TSchalter::kriterium_zehner);
    e.kriterien.kleine = f.Schalter(TSchalter::kriterium_kleine);
    e.kriterien.summe = f.Schalter(TSchalter::kriterium_summe);
    e.betraege = lies_Gewinnbetraege(ProgrammDatei(DATEI_UMGEBUNG));

    Schritt3Dateien d;
    try {
        d.gefiltert = Dateipfad(DATEI_ERSETZT_GELOESCHT, schluessel);
        d.punkte = Dateipfad(DATEI_KRITERIENPUNKTE, schluessel);
        d.sortiert = Dateipfad(DATEI_KRITERIENPUNKTE_SORTIERT, schluessel);
        d.ausgewaehlt = Dateipfad(DATEI_AUSGEWAEHLT, schluessel);
    } catch (const ETippschluessel&) {
        // A key without its final "*" names no file to read.
        f.Label1("Schritt3: Lese Zahlen ein");
        f.Label1("Schritt3: ERROR : Nicht moeglich, dorov_zahlen.txt zum Lesen zu oeffnen.");
        ohne_Ergebnis();
        return;
    }
    d.statistik = ProgrammDatei(DATEI_STATISTIK_SCHRITT3);

    const TDateTime tippdatum = f.Tippdatum();
    auto lade_Ziehungen = [tippdatum] {
        // Only draws before the tip date count. The table is big for a stack; it lives on the heap.
        auto z = std::make_unique<CDorovZahlen>();
        z->setze_Form(nullptr);
        z->lade_Zahlen(DateToStr(tippdatum));
        return Ziehungen(*z);
    };
    const Schritt3Ergebnis r =
        Schritt3_ausfuehren(e, d, lade_Ziehungen, [&f](const String& text) { f.Label1(text); });
    if (r.uebersprungen.anzahl)
        OutputDebugStringA("ThreadSchritt3: " + IntToStr(static_cast<long long>(r.uebersprungen.anzahl)) +
                           " Zeilen ohne sechs verschiedene Zahlen 1..49 übersprungen, die erste ist Zeile " +
                           IntToStr(static_cast<long long>(r.uebersprungen.erste_Zeile)) + " von " +
                           d.gefiltert);
    if (r.status != Schritt3Status::OK) {
        if (r.status != Schritt3Status::Eingabefehler) melde_Scheitern();
        ohne_Ergebnis();
        return;
    }

    f.ListBox1(Listenkopf("Schritt 3 erfolgreich ausgeführt!"), "4,", "2,3,4,", "");
    Sleep(300);
    std::vector<String> zeilen{"Getippte Lottozahlen für ", f.tipp_datum() + " sind:"};
    zeilen.insert(zeilen.end(), r.tippzeilen.begin(), r.tippzeilen.end());
    f.ListBox1(zeilen, "0,1,", "", "");

    f.Label1("Schritt3: OK");
    f.Animate1_zeigen(105);
    const String history = ProgrammDatei(DATEI_HISTORY);
    if (!History_anhaengen(history, schluessel))
        OutputDebugStringA("ThreadSchritt3: history.txt kann nicht geschrieben werden");
    else
        f.Laufschluessel_laden(history);
    f.schritt_beendet(3);
}
