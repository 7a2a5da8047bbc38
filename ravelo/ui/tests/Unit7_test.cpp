// The favourites dialog: OK appends the filled rows to meineFavoritten.txt and keeps the option in
// the environment.ini of the Windows-directory stand-in; a wrong entry is refused and loses nothing.
#include <gtest/gtest.h>

#include <cerrno>

#include "FormTestbasis.h"
#include "Threadzahlenvergleichen.h"
#include "Unit7.h"
#include "rtl/IniFiles.h"
#include "zub/Dialogs.h"

namespace {

class FavoritenTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        windows_ini = TIniFile::WindowsDirectory() + "environment.ini";
        ASSERT_TRUE(DeleteFile(windows_ini) || !FileExists(windows_ini));
        dialog = std::make_unique<TForm7>(nullptr);
    }
    void TearDown() override
    {
        SetModalHook(nullptr);
        SetAtomicWriteHook(nullptr);
        dialog.reset();
        ASSERT_TRUE(DeleteFile(windows_ini) || !FileExists(windows_ini));
        Form1Test::TearDown();
    }

    TEdit* Feld(int k) { return dynamic_cast<TEdit*>(dialog->FindComponent("Edit" + IntToStr(k))); }
    // Row r (1..12) gets these six texts.
    void Reihe(int r, std::initializer_list<const char*> texte)
    {
        int k = 6 * r - 5;
        for (const char* t : texte) Feld(k++)->SetText(t);
    }
    String Favoriten() const
    {
        const String datei = ordner + "meineFavoritten.txt";
        return FileExists(datei) ? ReadFileBytes(datei) : String("<keine Datei>");
    }
    String Option() const
    {
        return TIniFile("environment.ini").ReadString("Favoritten", "CheckBox1", "<fehlt>");
    }

    // Shows the dialog modally and presses OK once; Abbrechen ends the dialog when OK left it open.
    // True when OK closed it.
    bool OK_im_Dialog()
    {
        bool offen_nach_OK = false;
        SetModalHook([&](TForm&) {
            dialog->Button2->Click();
            offen_nach_OK = dialog->ModalResult() == 0;
            if (offen_nach_OK) {
                meldung = dialog->Label1->Caption();
                farbe = dialog->Label1->Font()->Color();
                dialog->Button1->Click();
            }
        });
        dialog->ShowModal();
        SetModalHook(nullptr);
        return !offen_nach_OK;
    }

    String windows_ini;
    std::unique_ptr<TForm7> dialog;
    String meldung;
    TColor farbe = clBlack;
};

TEST_F(FavoritenTest, StartState)
{
    EXPECT_EQ(dialog->Label1->Caption(), "Gegeb Sie Ihre Zahlen ein.");
    for (int k = 1; k <= 72; ++k) EXPECT_EQ(Feld(k)->Text(), "0") << k;
    EXPECT_EQ(dialog->Edit73->Text(), "meineFavoritten.txt");
    EXPECT_FALSE(dialog->Edit73->Enabled());
    EXPECT_FALSE(dialog->CheckBox1->Checked());
}

TEST_F(FavoritenTest, FilledRowsAreAppendedNumberedFromOneAsTyped)
{
    // A file from earlier runs without its last line end: it is kept and the new lines start on
    // a line of their own.
    AtomicWriteFile(ordner + "meineFavoritten.txt", "1.1, 2, 3, 4, 5, 6 -0 0\n2.7, 8, 9, 10, 11, 12 -0 0");
    Reihe(1, {"3", "7", "12", "25", "33", "41"});
    Reihe(2, {"0", "9", "9", "9", "9", "9"});
    Reihe(3, {"049", "1", "2", "3", "4", "5"});
    Reihe(12, {"5", "10", "20", "30", "40", "49"});

    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0\n"
                           "2.7, 8, 9, 10, 11, 12 -0 0\n"
                           "1.3, 7, 12, 25, 33, 41 -0 0\n"
                           "2.049, 1, 2, 3, 4, 5 -0 0\n"
                           "3.5, 10, 20, 30, 40, 49 -0 0\n");
    EXPECT_EQ(Option(), "false");
}

TEST_F(FavoritenTest, AllRowsZeroWriteNoLineButSaveTheOption)
{
    dialog->CheckBox1->SetChecked(true);
    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_EQ(Favoriten(), "");  // created, as opening it for appending does
    EXPECT_EQ(Option(), "true");

    AtomicWriteFile(ordner + "meineFavoritten.txt", "1.1, 2, 3, 4, 5, 6 -0 0");  // no final line break
    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0");
}

struct FalscheEingabe {
    const char* name;
    int feld;
    const char* text;
};
void PrintTo(const FalscheEingabe& f, std::ostream* os) { *os << f.name; }

class FavoritenFalsch : public FavoritenTest, public ::testing::WithParamInterface<FalscheEingabe> {};

TEST_P(FavoritenFalsch, IsRefusedInRedAndLosesNothing)
{
    schreibe("meineFavoritten.txt", {"1.1, 2, 3, 4, 5, 6 -0 0"});
    Reihe(1, {"3", "7", "12", "25", "33", "41"});
    dialog->CheckBox1->SetChecked(true);
    Feld(GetParam().feld)->SetText(GetParam().text);

    EXPECT_FALSE(OK_im_Dialog());
    EXPECT_EQ(meldung, "Eingegebene Zahlen sind ungültig!");
    EXPECT_EQ(farbe, clRed);
    EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0\n");
    EXPECT_EQ(Option(), "<fehlt>");
}

INSTANTIATE_TEST_SUITE_P(
    Favoriten, FavoritenFalsch,
    ::testing::Values(FalscheEingabe{"Fuenfzig", 2, "50"}, FalscheEingabe{"Negativ", 6, "-1"},
                      FalscheEingabe{"ImLeerenReihenteil", 72, "99"}, FalscheEingabe{"KommaImFeld", 3, "5,6"},
                      FalscheEingabe{"StrichImFeld", 4, "7-8"}, FalscheEingabe{"Zeilenumbruch", 5, "8\n9"}),
    [](const auto& info) { return String(info.param.name); });

TEST_F(FavoritenTest, ARowThatIsNoPlayableTipIsRefusedWithTheTextsOfTheNumberInputs)
{
    schreibe("meineFavoritten.txt", {"1.1, 2, 3, 4, 5, 6 -0 0"});
    struct Fall {
        const char* reihe[6];
        const char* text;
    };
    const Fall faelle[] = {
        {{"4", "ab", "9", "10", "11", "12"}, "Falsche Zahl eingegeben!"},
        {{"3", "3", "3", "3", "3", "3"}, "Die Zahl 3 wurde doppelt eingegeben!"},
        {{"5", "17", "22", "17", "40", "41"}, "Die Zahl 17 wurde doppelt eingegeben!"},
        {{"5", "17", "22", "", "40", "41"}, "Falsche Zahl eingegeben!"},
        {{"5", "17", "22", "0", "40", "41"}, "Falsche Zahl eingegeben!"},
        // a row whose first field holds letters is typed all the same, not left out unsaid
        {{"ab", "9", "10", "11", "12", "13"}, "Falsche Zahl eingegeben!"},
        {{"ab", "0", "0", "0", "0", "0"}, "Falsche Zahl eingegeben!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Reihe(1, {"3", "7", "12", "25", "33", "41"});
        for (int i = 0; i < 6; ++i) Feld(7 + i)->SetText(f.reihe[i]);
        EXPECT_FALSE(OK_im_Dialog());
        EXPECT_EQ(meldung, f.text);
        EXPECT_EQ(farbe, clRed);
        EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0\n");
    }
}

TEST_F(FavoritenTest, AFixedEntryAfterTheMessageIsSavedInBlack)
{
    Reihe(1, {"3", "7", "12", "25", "33", "50"});
    dialog->Button2->Click();
    EXPECT_EQ(dialog->Label1->Font()->Color(), clRed);
    Feld(6)->SetText("41");
    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_EQ(dialog->Label1->Font()->Color(), clBlack);
    EXPECT_EQ(Favoriten(), "1.3, 7, 12, 25, 33, 41 -0 0\n");
}

TEST_F(FavoritenTest, AFailedWriteKeepsTheFileAndSaysSo)
{
    schreibe("meineFavoritten.txt", {"1.1, 2, 3, 4, 5, 6 -0 0"});
    Reihe(1, {"3", "7", "12", "25", "33", "41"});
    dialog->CheckBox1->SetChecked(true);
    SetAtomicWriteHook(
        [](const String&) { throw EInOutError("Cannot open file \"x\". Read-only file system"); });

    EXPECT_FALSE(OK_im_Dialog());
    EXPECT_EQ(
        meldung,
        "Datei meineFavoritten.txt kann nicht gespeichert werden! Der Programmordner ist schreibgeschützt.");
    EXPECT_EQ(farbe, clRed);
    SetAtomicWriteHook(nullptr);
    EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0\n");
    EXPECT_EQ(Option(), "<fehlt>");
}

// The rows are in the file when the option cannot be saved: the box says why and the dialog
// closes, so no second OK adds the same rows again.
TEST_F(FavoritenTest, AnOptionThatCannotBeSavedIsSaidAndTheDialogClosesWithTheRowsSaved)
{
    schreibe("meineFavoritten.txt", {"1.1, 2, 3, 4, 5, 6 -0 0"});
    Reihe(1, {"3", "7", "12", "25", "33", "41"});
    dialog->CheckBox1->SetChecked(true);
    const String option_datei = windows_ini;
    SetAtomicWriteHook([option_datei](const String& temp) {
        if (temp.find("environment.ini") != String::npos)
            throw EInOutError(TFileOperation::Write, option_datei, EROFS);
    });
    auto dialoge = std::make_shared<THeadlessDialogs>();
    const auto vorher = SetDialogs(dialoge);

    EXPECT_TRUE(OK_im_Dialog());
    SetDialogs(vorher);
    SetAtomicWriteHook(nullptr);

    ASSERT_EQ(dialoge->Shown().size(), 1u);
    EXPECT_EQ(dialoge->Shown()[0].Text.substr(0, dialoge->Shown()[0].Text.find('\n')),
              "Die Datei environment.ini kann nicht gespeichert werden! Der Programmordner ist "
              "schreibgeschützt.");
    EXPECT_EQ(Favoriten(), "1.1, 2, 3, 4, 5, 6 -0 0\n1.3, 7, 12, 25, 33, 41 -0 0\n");
    EXPECT_EQ(Option(), "<fehlt>");
}

// An option file that cannot be read (here a folder in its place) leaves the box unticked: the
// dialog is made at start-up and must not end the program.
TEST_F(FavoritenTest, AnOptionFileThatCannotBeReadLeavesTheBoxUnticked)
{
    ASSERT_TRUE(ForceDirectories(windows_ini));
    std::unique_ptr<TForm7> neu;
    EXPECT_NO_THROW(neu = std::make_unique<TForm7>(nullptr));
    const bool gemacht = neu != nullptr;
    const bool angehakt = gemacht && neu->CheckBox1->Checked();
    std::filesystem::remove(windows_ini.c_str());
    ASSERT_TRUE(gemacht);
    EXPECT_FALSE(angehakt);
}

TEST_F(FavoritenTest, OptionRoundTripThroughTheWindowsDirectoryIni)
{
    schreibe("environment.ini", {"[Favoritten]", "CheckBox1=false"});
    dialog->CheckBox1->SetChecked(true);
    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_TRUE(lies_Favoriten_Option());
    EXPECT_TRUE(TForm7(nullptr).CheckBox1->Checked());
    // The program folder's environment.ini is another file.
    EXPECT_EQ(ReadFileBytes(ordner + "environment.ini"), "[Favoritten]\nCheckBox1=false\n");

    dialog->CheckBox1->SetChecked(false);
    EXPECT_TRUE(OK_im_Dialog());
    EXPECT_FALSE(lies_Favoriten_Option());
    EXPECT_FALSE(TForm7(nullptr).CheckBox1->Checked());
}

TEST_F(FavoritenTest, OptionValueInOtherCaseLeavesTheBoxUnchecked)
{
    TIniFile("environment.ini").WriteString("Favoritten", "CheckBox1", "True");
    EXPECT_FALSE(TForm7(nullptr).CheckBox1->Checked());
    EXPECT_FALSE(lies_Favoriten_Option());
}

TEST_F(FavoritenTest, CancelWritesNothing)
{
    Reihe(1, {"3", "7", "12", "25", "33", "41"});
    dialog->CheckBox1->SetChecked(true);
    SetModalHook([&](TForm&) { dialog->Button1->Click(); });
    dialog->ShowModal();
    EXPECT_EQ(Favoriten(), "<keine Datei>");
    EXPECT_EQ(Option(), "<fehlt>");
}

TEST_F(FavoritenTest, ShownCentredOverTheMainWindow)
{
    // Main window: 660 x 560 at (50, 50); dialog 300 x 460.
    SetModalHook([&](TForm&) { dialog->Button1->Click(); });
    dialog->ShowModal();
    EXPECT_EQ(dialog->Top(), 50 + 280 - 230);
    EXPECT_EQ(dialog->Left(), 50 + 330 - 150);

    // A dialog as wide as the main window or wider sits 3 pixels in from its left edge.
    dialog->SetWidth(661);
    dialog->SetHeight(421);
    dialog->ShowModal();
    EXPECT_EQ(dialog->Top(), 50 + 280 - 210);
    EXPECT_EQ(dialog->Left(), 53);
}

}  // namespace
