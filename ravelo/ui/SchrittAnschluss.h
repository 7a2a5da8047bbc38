#pragma once
// The view of steps 2 and 3 and the driver on a main window built from the program's layout:
// the form type names the controls as the layout does (CheckBox2..CheckBox20, Edit1..Edit8,
// ListBox1, ...). Only the window's own library instantiates this, so the engine never links
// the window. Every control of the component library may be used from any thread; message
// boxes are shown on the user-interface thread while the worker waits.
#include "Formzugriff.h"
#include "Schrittfenster.h"
#include "rtl/MainThread.h"
#include "zub/Dialogs.h"
#include "zub/Forms.h"
#include "zub/StdCtrls.h"

// The layout's check box of each switch (CheckBox<n>) and edit of each input (Edit<n>); profiles
// and grau.ini store them by these names.
constexpr int Schalter_CheckBox(TSchalter schalter)
{
    switch (schalter) {
    case TSchalter::schritt1: return 2;
    case TSchalter::schritt2: return 3;
    case TSchalter::schritt3: return 4;
    case TSchalter::filter_gerade_ungerade: return 5;
    case TSchalter::filter_zehner: return 6;
    case TSchalter::filter_zwei_Drillinge: return 7;
    case TSchalter::filter_endziffer: return 8;
    case TSchalter::filter_tippschein: return 9;
    case TSchalter::filter_vier_in_Folge: return 10;
    case TSchalter::filter_drei_Paare: return 11;
    case TSchalter::filter_hoch_tief: return 12;
    case TSchalter::filter_quersumme: return 13;
    case TSchalter::kriterium_folgen: return 15;
    case TSchalter::kriterium_endziffern: return 16;
    case TSchalter::kriterium_gerade: return 17;
    case TSchalter::kriterium_zehner: return 18;
    case TSchalter::kriterium_kleine: return 19;
    case TSchalter::kriterium_summe: return 20;
    }
    return 0;
}

constexpr int Eingabe_Edit(TEingabe feld)
{
    switch (feld) {
    case TEingabe::gerade_ungerade: return 1;
    case TEingabe::zehner: return 2;
    case TEingabe::endziffer: return 3;
    case TEingabe::tippschein: return 4;
    case TEingabe::trefferzahl: return 5;
    case TEingabe::quersumme_unten: return 6;
    case TEingabe::quersumme_oben: return 7;
    case TEingabe::tippanzahl: return 8;
    }
    return 0;
}

template <class TForm>
class TSchrittAnschluss : public ISchrittFenster {
public:
    explicit TSchrittAnschluss(TForm& form) : f(form) {}
    explicit TSchrittAnschluss(std::shared_ptr<TFormBindung<TForm>> bindung) : f(std::move(bindung)) {}

    String Laufschluessel() override { return f->ComboBox2->Text(); }
    TDateTime Tippdatum() override { return f->DateTimePicker2->Date(); }
    bool Schalter(TSchalter schalter) override
    {
        auto form = f.zugriff();
        auto* box = Steuerelement<TCheckBox>(*form, "CheckBox", Schalter_CheckBox(schalter));
        return box && box->Checked();
    }
    String Eingabe(TEingabe feld) override
    {
        auto form = f.zugriff();
        auto* edit = Steuerelement<TEdit>(*form, "Edit", Eingabe_Edit(feld));
        return edit ? edit->Text() : String();
    }
    int anzahl_Varianten() override { return f->anzahl_Varianten; }
    String tipp_datum() override { return f->tipp_datum; }

    void ListBox1(const std::vector<String>& zeilen, const String& zeilen_farbe, const String& zeilen_symbol0,
                  const String& zeilen_symbol1) override
    {
        ListBox1_setzen(*f.zugriff(), zeilen, zeilen_farbe, zeilen_symbol0, zeilen_symbol1);
    }
    void Label1(const String& text) override { f->Label1->SetCaption(text); }
    void Eingabe_setzen(TEingabe feld, const String& text) override
    {
        auto form = f.zugriff();
        if (auto* edit = Steuerelement<TEdit>(*form, "Edit", Eingabe_Edit(feld))) edit->SetText(text);
    }
    void Animate1_spielen(int von, int bis) override { f->Animate1->Play(von, bis, 0); }
    void Animate1_zeigen(int bild) override { f->Animate1->Seek(bild); }
    void Animate1_sichtbar() override { f->Animate1->SetVisible(true); }
    void ProgressBar1_null() override { f->ProgressBar1->SetPosition(0); }
    void Timer1_an() override { f->Timer1->SetEnabled(true); }
    void schritt_beendet(int schritt) override
    {
        if (schritt == 2) f->schritt2_aktiv = 0;
        if (schritt == 3) f->schritt3_aktiv = 0;
    }
    void Laufschluessel_laden(const String& historyDatei) override
    {
        f->ComboBox2->Items()->LoadFromFile(historyDatei);
    }

    bool bilder_freigeben() override { return f->bilder_freigeben(); }
    bool pruefe_Tippdatum(bool vom_Picker) override { return f->pruefe_Tippdatum(vom_Picker); }
    void Nachrichten_verarbeiten() override
    {
        // Only the user-interface thread runs the message loop; workers reach the model directly.
        if (IsMainThread()) Application->ProcessMessages();
    }
    void Fehlermeldung(const String& text, const String& titel) override
    {
        ::MessageBox(text, titel, MB_OK | MB_ICONERROR);
    }

private:
    TFormGriff<TForm> f;
};
