// A failed write told in German: the cause the system names, then its own text on a line apart.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "Dateifehler.h"
#include "rtl/Classes.h"
#include "rtl/Files.h"
#include "rtl/IniFiles.h"
#include "testsupport/TestDir.h"

namespace {

TEST(Dateifehler, GrundAufDeutsch)
{
    struct Fall {
        const char* system;
        const char* grund;
    };
    for (const Fall& f :
         {Fall{"Cannot open file \"/p/profile.txt\". Read-only file system",
               "Der Programmordner ist schreibgeschützt."},
          Fall{"Cannot write file \"/p/a.txt\". No space left on device", "Der Datenträger ist voll."},
          Fall{"Cannot open file \"/p/a.txt\". Disk quota exceeded", "Der Datenträger ist voll."},
          Fall{"Cannot open file \"/p/a.txt\". Permission denied",
               "Das Programm darf im Programmordner nicht schreiben."},
          Fall{"Cannot allocate memory", "Der Arbeitsspeicher reicht nicht aus."},
          Fall{"Cannot write file \"/p/a.txt\". Is a directory", "An Stelle der Datei steht ein Ordner."},
          Fall{"Cannot open file \"/p/a.txt\". Input/output error", ""}}) {
        EXPECT_EQ(Grund_auf_Deutsch(f.system), f.grund) << f.system;
    }
}

TEST(Dateifehler, SatzGrundUndSystemtext)
{
    EXPECT_EQ(Dateifehler_Text("Die Profilliste profile.txt kann nicht gespeichert werden!",
                               EInOutError("Cannot open file \"/p/profile.txt\". Read-only file system")),
              "Die Profilliste profile.txt kann nicht gespeichert werden! Der Programmordner ist "
              "schreibgeschützt.\n\n"
              "Meldung des Systems: Cannot open file \"/p/profile.txt\". Read-only file system");
    // A cause it does not know: the question the program always asked.
    EXPECT_EQ(
        Dateifehler_Text("Das Profil \"a\" kann nicht gespeichert werden!", EInOutError("kaputt")),
        "Das Profil \"a\" kann nicht gespeichert werden! Ist der Datenträger voll oder schreibgeschützt?\n\n"
        "Meldung des Systems: kaputt");
}

// The reason of an error that says what failed comes from its error code, never from words in
// its name; an error with a text alone still has its text read.
TEST(Dateifehler, GrundAusDemFehlercode)
{
    const String voll = "/p/No space left on device.txt";
    struct Fall {
        const char* name;
        EFileError fehler;
        const char* grund;
    };
    const Fall faelle[] = {
        {"schreibgeschützt", EFOpenError(TFileOperation::Open, voll, EROFS),
         "Der Programmordner ist schreibgeschützt."},
        {"voll", EInOutError(TFileOperation::Write, "/p/a", ENOSPC), "Der Datenträger ist voll."},
        {"Kontingent", EInOutError(TFileOperation::Write, "/p/a", EDQUOT), "Der Datenträger ist voll."},
        {"kein Recht", EInOutError(TFileOperation::Replace, "/p/a", EACCES),
         "Das Programm darf im Programmordner nicht schreiben."},
        {"nicht erlaubt", EInOutError(TFileOperation::Write, "/p/a", EPERM),
         "Das Programm darf im Programmordner nicht schreiben."},
        {"kein Leserecht", EFOpenError(TFileOperation::Open, "/p/a", EACCES),
         "Das Programm darf die Datei nicht lesen."},
        {"Lesen nicht erlaubt", EInOutError(TFileOperation::Read, "/p/a", EPERM),
         "Das Programm darf die Datei nicht lesen."},
        {"Speicher", EInOutError(TFileOperation::Read, "/p/a", ENOMEM),
         "Der Arbeitsspeicher reicht nicht aus."},
        {"Name wie ein Grund", EInOutError(TFileOperation::Write, voll, EIO), ""},
        {"Text allein", EInOutError("Cannot write file \"/p/a\". No space left on device"),
         "Der Datenträger ist voll."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Grund_auf_Deutsch(f.fehler), f.grund) << f.name;

    const EInOutError fehler(TFileOperation::Write, voll, EIO);
    EXPECT_EQ(Fehlerzeile("Schritt2: ERROR : ", "Nicht moeglich.", fehler),
              "Schritt2: ERROR : Nicht moeglich.");
    EXPECT_EQ(Fehlerzeile("Schritt2: ERROR : ", "Nicht moeglich.",
                          EInOutError(TFileOperation::Write, "/p/a", ENOSPC)),
              "Schritt2: ERROR : Der Datenträger ist voll. Nicht moeglich.");
    EXPECT_EQ(Dateifehler_Satz("Datei a kann nicht geschrieben werden!", fehler),
              "Datei a kann nicht geschrieben werden! Ist der Datenträger voll oder schreibgeschützt?");
    // A missing file is said so; a read with a cause it does not know asks nothing about the disk.
    EXPECT_EQ(Dateifehler_Satz("Datei a kann nicht gelesen werden!",
                               EFOpenError(TFileOperation::Open, voll, ENOENT)),
              "Datei a kann nicht gelesen werden! Die Datei oder ihr Ordner fehlt.");
    EXPECT_EQ(
        Dateifehler_Satz("Datei a kann nicht gelesen werden!", EInOutError(TFileOperation::Read, voll, EIO)),
        "Datei a kann nicht gelesen werden!");
    EXPECT_EQ(Dateifehler_Satz("Datei a kann nicht gelesen werden!",
                               EFOpenError(TFileOperation::Open, "/p/a", EACCES)),
              "Datei a kann nicht gelesen werden! Das Programm darf die Datei nicht lesen.");

    // Kept for later, a file error keeps its fields and any other error its text.
    const EFileError kopie = als_Dateifehler(EFOpenError(TFileOperation::Open, voll, EROFS));
    EXPECT_EQ(kopie.Operation(), TFileOperation::Open);
    EXPECT_EQ(kopie.FileName(), voll);
    EXPECT_EQ(Grund_auf_Deutsch(kopie), "Der Programmordner ist schreibgeschützt.");
    const EFileError text = als_Dateifehler(EConvertError("Disk quota exceeded"));
    EXPECT_EQ(text.Operation(), TFileOperation::None);
    EXPECT_EQ(text.Message(), "Disk quota exceeded");
    EXPECT_EQ(Grund_auf_Deutsch(text), "Der Datenträger ist voll.");
}

// What the runtime raises when a file fails, told in German for a box: which file, what could not
// be done, why, and the system's text on a line apart. The failures are real where the system
// can be made to fail here; the others carry the runtime's own wording.
TEST(Dateifehler, DieDateifehlerDerLaufzeitAufDeutsch)
{
    const String ordner = "/tmp/ravelo-dateifehler-fehlt/";
    auto Text = [](auto tun) {
        try {
            tun();
        } catch (const std::exception& e) {
            return Fehler_auf_Deutsch(e);
        }
        return String("kein Fehler");
    };
    const String system = "\n\nMeldung des Systems: ";
    struct Fall {
        const char* name;
        String text;
        String erwartet;
    };
    const Fall faelle[] = {
        {"fehlt", Text([&] { ReadFileBytes(ordner + "dorov_zahlen.txt"); }),
         "Die Datei dorov_zahlen.txt kann nicht geöffnet werden! Die Datei oder ihr Ordner fehlt." + system +
             "Cannot open file \"" + ordner + "dorov_zahlen.txt\". " + std::strerror(ENOENT)},
        {"Datenträger voll", Text([] { AppendToFile("/dev/full", "x"); }),
         "Die Datei full kann nicht gespeichert werden! Der Datenträger ist voll." + system +
             "Cannot write file \"/dev/full\". " + std::strerror(ENOSPC)},
        {"Ordner fehlt beim Speichern", Text([&] { AtomicWriteFile(ordner + "profile.txt", "x"); }),
         "Die Datei profile.txt kann nicht gespeichert werden! Die Datei oder ihr Ordner fehlt." + system +
             "Cannot write file \"" + ordner + "profile.txt\". " + std::strerror(ENOENT)},
        {"schreibgeschützt",
         Text([] { throw EInOutError("Cannot write file \"/p/environment.ini\". Read-only file system"); }),
         "Die Datei environment.ini kann nicht gespeichert werden! Der Programmordner ist schreibgeschützt." +
             system + "Cannot write file \"/p/environment.ini\". Read-only file system"},
        {"ersetzen",
         Text([] { throw EInOutError("Cannot replace file \"/p/grau.ini\". Permission denied"); }),
         "Die Datei grau.ini kann nicht gespeichert werden! Das Programm darf im Programmordner nicht "
         "schreiben." +
             system + "Cannot replace file \"/p/grau.ini\". Permission denied"},
        {"lesen", Text([] { throw EInOutError("Cannot read file \"/p/history.txt\". Input/output error"); }),
         "Die Datei history.txt kann nicht gelesen werden!" + system +
             "Cannot read file \"/p/history.txt\". Input/output error"},
        // A name with quotes and words of a system's text: the name is the whole name, the cause the
        // system's one.
        {"Name mit Anführungszeichen",
         Text([&] { ReadFileBytes(ordner + "Liste \"Read-only file system\".txt"); }),
         "Die Datei Liste \"Read-only file system\".txt kann nicht geöffnet werden! Die Datei oder ihr "
         "Ordner "
         "fehlt." +
             system + "Cannot open file \"" + ordner + "Liste \"Read-only file system\".txt\". " +
             std::strerror(ENOENT)},
        {"ersetzen, aus den Feldern",
         Text([] { throw EInOutError(TFileOperation::Replace, "/p/grau \"alt\".ini", EACCES); }),
         "Die Datei grau \"alt\".ini kann nicht gespeichert werden! Das Programm darf im Programmordner "
         "nicht "
         "schreiben." +
             system + "Cannot replace file \"/p/grau \"alt\".ini\". " + std::strerror(EACCES)},
        {"Ordner anlegen, aus den Feldern",
         Text([] { throw EInOutError(TFileOperation::CreateFolder, "/p/\"neu\"", 0); }),
         "Der Ordner /p/\"neu\" kann nicht angelegt werden! Ist der Datenträger voll oder schreibgeschützt?" +
             system + "Cannot create folder \"/p/\"neu\"\""},
        {"Ordner anlegen", Text([] { throw EInOutError("Cannot create folder \"/p/test\""); }),
         "Der Ordner /p/test kann nicht angelegt werden! Ist der Datenträger voll oder schreibgeschützt?" +
             system + "Cannot create folder \"/p/test\""},
        // The program's own words stay as they are.
        {"eigener Text", Text([] { throw EInOutError("Der Programmordner /p kann nicht angelegt werden."); }),
         "Der Programmordner /p kann nicht angelegt werden."},
        {"andere Ausnahme", Text([] { throw EConvertError("Cannot open file \"/p/a\". nein"); }),
         "Cannot open file \"/p/a\". nein"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.text, f.erwartet) << f.name;
}

// A save onto a name where a folder stands fails as a save, in every text the program builds
// from it, whichever writer tried it; the folder stays as it was.
TEST(Dateifehler, EinOrdnerAnStelleDerDateiIstEinFehlerBeimSpeichern)
{
    const String oben = FreshTestDir();
    const String ordner = oben + "profile.txt";
    ASSERT_TRUE(ForceDirectories(ordner));
    AtomicWriteFile(ordner + "/drin.txt", "bleibt");
    struct Schreiber {
        const char* name;
        std::function<void()> schreiben;
    };
    const Schreiber schreiber[] = {
        {"sicher", [&] { AtomicWriteFile(ordner, "x"); }},
        {"ohne Warten", [&] { AtomicWriteFileNoSync(ordner, "x"); }},
        {"Liste",
         [&] {
             TStringList liste;
             liste.Add("x");
             liste.SaveToFile(ordner);
         }},
    };
    const String grund = "An Stelle der Datei steht ein Ordner.";
    const String system = "Cannot write file \"" + ordner + "\". " + std::strerror(EISDIR);
    struct Text {
        const char* name;
        std::function<String(const Exception&)> bauen;
        String erwartet;
    };
    const Text texte[] = {
        {"Kasten", [](const Exception& e) { return Fehler_auf_Deutsch(e); },
         "Die Datei profile.txt kann nicht gespeichert werden! " + grund +
             "\n\nMeldung des Systems: " + system},
        {"Meldezeile",
         [](const Exception& e) {
             return Dateifehler_Satz("Datei profile.txt kann nicht geschrieben werden!", e);
         },
         "Datei profile.txt kann nicht geschrieben werden! " + grund},
        {"Kasten mit eigenem Satz",
         [](const Exception& e) {
             return Dateifehler_Text("Das Profil \"a\" kann nicht gespeichert werden!", e);
         },
         "Das Profil \"a\" kann nicht gespeichert werden! " + grund + "\n\nMeldung des Systems: " + system},
        {"Statuszeile",
         [](const Exception& e) { return Fehlerzeile("Schritt2: ERROR : ", "Nicht moeglich.", e); },
         "Schritt2: ERROR : " + grund + " Nicht moeglich."},
        {"später erzählt",
         [](const Exception& e) {
             return Dateifehler_Satz("Datei profile.txt kann nicht geschrieben werden!", als_Dateifehler(e));
         },
         "Datei profile.txt kann nicht geschrieben werden! " + grund},
    };
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.name);
        try {
            s.schreiben();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            for (const Text& t : texte) EXPECT_EQ(t.bauen(e), t.erwartet) << t.name;
        }
        EXPECT_TRUE(DirectoryExists(ordner));
        EXPECT_EQ(ReadFileBytes(ordner + "/drin.txt"), "bleibt");
        // No temporary file is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(oben), {}), 1);
    }
}

}  // namespace
