#include "Threadschritt2.h"

#include <memory>

#include "CDorovZahlen.h"
#include "Schritt2Kern.h"
#include "Schrittfenster.h"
#include "Tippdateien.h"
#include "rtl/Debug.h"

namespace {

std::vector<String> Listenkopf(const char* schritt2)
{
    return {"Die Lottozahlen werden getippt!", "-------------------------------------------",
            "Schritt 1 erfolgreich ausgeführt!", schritt2, "Schritt 3 fehlt noch!"};
}

}  // namespace

ThreadSchritt2::ThreadSchritt2(bool CreateSuspended, ISchrittFenster* fenster)
    : TFensterThread("ThreadSchritt2", fenster, TLaufflag::sofort_aus)
{
    starte_wenn_verlangt(CreateSuspended);
}

ThreadSchritt2::~ThreadSchritt2() { warte_auf_Ende(); }

void ThreadSchritt2::ausfuehren(ISchrittFenster& f)
{
    f.ListBox1(Listenkopf("Schritt 2 gestartet!"), "3,", "2,", "3,4,");
    f.Animate1_spielen(36, 70);
    // A step that ends without its result leaves the tip list as step 1 left it: step 2 is
    // still to do, not running.
    auto aufgeben = [&f] {
        f.ListBox1(Listenkopf("Schritt 2 fehlt noch!"), "2,", "2,", "3,4,");
        f.bilder_freigeben();
    };

    const String schluessel = f.Laufschluessel();
    if (schluessel.empty()) {
        f.Fehlermeldung("Datum und Index muss noch eingetragen werden", "FEHLER:HISTORY");
        aufgeben();
        return;
    }

    Schritt2Eingaben e;
    e.anzahl_Varianten = f.anzahl_Varianten();
    e.filter_gerade_ungerade = f.Schalter(TSchalter::filter_gerade_ungerade);
    e.filter_zehner = f.Schalter(TSchalter::filter_zehner);
    e.filter_zwei_Drillinge = f.Schalter(TSchalter::filter_zwei_Drillinge);
    e.filter_endziffer = f.Schalter(TSchalter::filter_endziffer);
    e.filter_tippschein = f.Schalter(TSchalter::filter_tippschein);
    e.filter_vier_in_Folge = f.Schalter(TSchalter::filter_vier_in_Folge);
    e.filter_drei_Paare = f.Schalter(TSchalter::filter_drei_Paare);
    e.filter_hoch_tief = f.Schalter(TSchalter::filter_hoch_tief);
    e.filter_quersumme = f.Schalter(TSchalter::filter_quersumme);
    e.text_gerade_ungerade = f.Eingabe(TEingabe::gerade_ungerade);
    e.text_zehner = f.Eingabe(TEingabe::zehner);
    e.text_endziffer = f.Eingabe(TEingabe::endziffer);
    e.text_tippschein = f.Eingabe(TEingabe::tippschein);
    e.text_trefferzahl = f.Eingabe(TEingabe::trefferzahl);
    e.text_quersumme_unten = f.Eingabe(TEingabe::quersumme_unten);
    e.text_quersumme_oben = f.Eingabe(TEingabe::quersumme_oben);

    // Only draws before the tip date count. The table is big for a stack; it lives on the heap.
    std::vector<Ziehung> ziehungen;
    {
        auto z = std::make_unique<CDorovZahlen>();
        z->setze_Form(nullptr);
        z->lade_Zahlen(DateToStr(f.Tippdatum()));
        ziehungen = Ziehungen(*z);
    }

    String kombinationen, gefiltert;
    try {
        kombinationen = Dateipfad(DATEI_ERSETZT, schluessel);
        gefiltert = Dateipfad(DATEI_ERSETZT_GELOESCHT, schluessel);
    } catch (const ETippschluessel&) {
        // A key without its final "*" names no file to read.
        f.Label1("Schritt2: ERROR : Nicht moeglich, Datei zum Lesen zu oeffnen.");
        aufgeben();
        return;
    }

    Schritt2Meldungen m;
    m.Label1 = [&f](const String& text) { f.Label1(text); };
    m.Eingabe = [&f](const Korrektur& k) { f.Eingabe_setzen(k.feld, k.text); };
    const Schritt2Ergebnis r = Schritt2_ausfuehren(e, ziehungen, kombinationen, gefiltert, m);
    if (r.status != Schritt2Status::OK) {
        if (r.status == Schritt2Status::Ausgabefehler) melde_Scheitern();
        aufgeben();
        return;
    }

    f.ProgressBar1_null();
    f.Animate1_zeigen(70);
    f.schritt_beendet(2);
    f.ListBox1(Listenkopf("Schritt 2 erfolgreich ausgeführt!"), "3,", "2,3,", "4,");
}
