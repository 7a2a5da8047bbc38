// The settings file environment.ini of the program folder: the update route, the pending
// new-version notice and the stored state of CheckBox21; other sections survive every write.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "Fehlerkasten.h"
#include "FormTestbasis.h"
#include "rtl/IniFiles.h"
#include "zub/Dialogs.h"
#include "zub/Forms.h"

namespace {

class UmgebungTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        ftp_download = false;
        update_hinweis = true;
    }
    void TearDown() override
    {
        ftp_download = true;
        update_hinweis = false;
        Form1Test::TearDown();
    }
    String Datei() const { return ReadFileBytes(ordner + "environment.ini"); }
};

TEST_F(UmgebungTest, MissingFileMeansFtpRouteNoNoticeBoxUnchecked)
{
    form->CheckBox21->SetChecked(true);
    form->lese_Umgebung();
    EXPECT_TRUE(ftp_download);
    EXPECT_FALSE(update_hinweis);
    EXPECT_FALSE(form->CheckBox21->Checked());
    EXPECT_FALSE(FileExists(ordner + "environment.ini"));  // reading creates nothing
}

struct Umgebungsfall {
    const char* name;
    const char* download;  // [Archiv] Download
    const char* update;  // [Allgemein] Update
    const char* checkbox;  // [Archiv] CheckBox21
    bool ftp, hinweis, angehakt;
};
void PrintTo(const Umgebungsfall& f, std::ostream* os) { *os << f.name; }

class Umgebungsfaelle : public UmgebungTest, public ::testing::WithParamInterface<Umgebungsfall> {};

TEST_P(Umgebungsfaelle, ValuesAreComparedExactly)
{
    const Umgebungsfall& f = GetParam();
    schreibe("environment.ini", {"[Archiv]", ("CheckBox21=" + String(f.checkbox)).c_str(),
                                 ("Download=" + String(f.download)).c_str(), "[Allgemein]",
                                 ("Update=" + String(f.update)).c_str()});
    form->lese_Umgebung();
    EXPECT_EQ(ftp_download, f.ftp);
    EXPECT_EQ(update_hinweis, f.hinweis);
    EXPECT_EQ(form->CheckBox21->Checked(), f.angehakt);
}

INSTANTIATE_TEST_SUITE_P(
    Umgebung, Umgebungsfaelle,
    ::testing::Values(Umgebungsfall{"WebSeite", "html", "true", "true", false, true, true},
                      Umgebungsfall{"HtmlGross", "HTML", "false", "false", true, false, false},
                      Umgebungsfall{"AndererWeg", "ftp", "True", "TRUE", true, false, false},
                      Umgebungsfall{"Leer", "", "", "", true, false, false}),
    [](const auto& info) { return String(info.param.name); });

TEST_F(UmgebungTest, WriteAfterANoticeKeepsEverythingElse)
{
    schreibe("environment.ini", {"[Archiv]", "CheckBox21=true", "Download=html", "[Allgemein]", "Update=true",
                                 "[Gewinnbetraege]", "3=10,50", "6=1000000"});
    form->lese_Umgebung();
    ASSERT_TRUE(update_hinweis);
    update_hinweis = false;  // the notice has been shown
    form->CheckBox21->SetChecked(false);
    form->schreibe_Umgebung();

    EXPECT_EQ(Datei(), "[Archiv]\nCheckBox21=false\nDownload=html\n[Allgemein]\nUpdate=false\n"
                       "[Gewinnbetraege]\n3=10,50\n6=1000000\n");
    form->lese_Umgebung();
    EXPECT_FALSE(update_hinweis);
    EXPECT_FALSE(ftp_download);
}

TEST_F(UmgebungTest, WriteCreatesTheFileWithoutTheRoute)
{
    update_hinweis = true;
    form->CheckBox21->SetChecked(true);
    form->schreibe_Umgebung();
    TIniFile ini(ordner + "environment.ini");
    EXPECT_EQ(ini.ReadString("Archiv", "CheckBox21", ""), "true");
    EXPECT_EQ(ini.ReadString("Allgemein", "Update", ""), "true");
    EXPECT_FALSE(ini.ValueExists("Archiv", "Download"));
    EXPECT_FALSE(ini.SectionExists("Favoritten"));
    // The favourites option lives in the other environment.ini.
    EXPECT_FALSE(FileExists(TIniFile::WindowsDirectory() + "environment.ini"));
}

// The exit button on a full disk: the box says in German which file and why, the system's own
// text follows on a line apart; the program ends all the same and the settings file stays as it
// was.
TEST_F(UmgebungTest, ExitOnAFullDiskSaysInGermanWhatFailedAndEndsAllTheSame)
{
    const String datei = ordner + "environment.ini";
    for (const bool vorhanden : {false, true}) {
        SCOPED_TRACE(vorhanden ? "file there" : "no file");
        const String vorher_Datei = "[Archiv]\nCheckBox21=true\nDownload=html\n[Eigenes]\nx=1\n";
        if (vorhanden)
            schreibe("environment.ini", {"[Archiv]", "CheckBox21=true", "Download=html", "[Eigenes]", "x=1"});
        update_hinweis = !vorhanden;
        form->CheckBox21->SetChecked(!vorhanden);
        SetAtomicWriteHook([datei](const String&) {
            throw EInOutError("Cannot write file \"" + datei + "\". " + std::strerror(ENOSPC));
        });
        auto dialoge = std::make_shared<THeadlessDialogs>();
        const auto vorher = SetDialogs(dialoge);
        int geschlossen = 0;
        form->OnClose = [&geschlossen](TObject*, TCloseAction& aktion) {
            ++geschlossen;
            aktion = caNone;
        };
        Application->OnException = Fehler_zeigen;
        try {
            form->beenden(nullptr);
        } catch (...) {
            Application->HandleException();  // as the view does for a click's handler
        }
        Application->OnException = nullptr;
        form->OnClose = nullptr;
        SetDialogs(vorher);
        SetAtomicWriteHook(nullptr);

        ASSERT_EQ(dialoge->Shown().size(), 1u);
        EXPECT_EQ(dialoge->Shown()[0].Text,
                  "Die Datei environment.ini kann nicht gespeichert werden! Der Datenträger "
                  "ist voll.\n\nMeldung des Systems: Cannot write file \"" +
                      datei + "\". " + std::strerror(ENOSPC));
        EXPECT_EQ(dialoge->Shown()[0].Type, mtError);
        EXPECT_EQ(geschlossen, 1);  // the window is closed after the box
        if (vorhanden)
            EXPECT_EQ(Datei(), vorher_Datei);
        else
            EXPECT_FALSE(FileExists(datei));
    }
}

// A settings file that is there but cannot be read: start-up's read stops with the German box
// (after its OK the program ends), and the exit's write says so too and leaves the file whole.
TEST_F(UmgebungTest, AFileThatCannotBeReadIsSaidInGermanAndKeptWhole)
{
    const String datei = ordner + "environment.ini";
    const String inhalt = "[Archiv]\nDownload=html\nCheckBox21=true\n[Eigenes]\nx=1\n";
    struct Fall {
        const char* name;
        std::function<void()> machen;
        int fehler;
        const char* grund;
        bool als_root;  // root reads a file whatever its mode
    };
    const Fall faelle[] = {
        {"Ordner", [&] { ASSERT_TRUE(ForceDirectories(datei)); }, EISDIR,
         " An Stelle der Datei steht ein Ordner.", true},
        {"kein Leserecht",
         [&] {
             AtomicWriteFile(datei, inhalt);
             ASSERT_EQ(::chmod(datei.c_str(), 0200), 0);
         },
         EACCES, " Das Programm darf die Datei nicht lesen.", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (!f.als_root && ::geteuid() == 0) continue;
        f.machen();
        auto dialoge = std::make_shared<THeadlessDialogs>();
        const auto vorher = SetDialogs(dialoge);
        form->OnClose = [](TObject*, TCloseAction& aktion) { aktion = caNone; };
        Application->OnException = Fehler_zeigen;
        for (const std::function<void()>& tun : {std::function<void()>([&] { form->lese_Umgebung(); }),
                                                 std::function<void()>([&] { form->beenden(nullptr); })}) {
            try {
                tun();
            } catch (...) {
                Application->HandleException();
            }
        }
        Application->OnException = nullptr;
        form->OnClose = nullptr;
        SetDialogs(vorher);

        const String box = "Die Datei environment.ini kann nicht geöffnet werden!" + String(f.grund) +
                           "\n\nMeldung des Systems: Cannot open file \"" + datei + "\". " +
                           std::strerror(f.fehler);
        ASSERT_EQ(dialoge->Shown().size(), 2u);
        EXPECT_EQ(dialoge->Shown()[0].Text, box);
        EXPECT_EQ(dialoge->Shown()[1].Text, box);
        if (f.fehler == EISDIR) {
            EXPECT_TRUE(DirectoryExists(datei));
        } else {
            ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
            EXPECT_EQ(Datei(), inhalt);
        }
        std::filesystem::remove_all(datei);
    }
}

}  // namespace
