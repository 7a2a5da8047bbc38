#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "testsupport/TestDir.h"
#include "rtl/Debug.h"
#include "rtl/Files.h"
#include "rtl/IniFiles.h"
#include "rtl/ProgramSettings.h"

namespace {

class Ini : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestDir();
        file = dir + "ravelo.ini";
    }
    String dir, file;
};

}  // namespace

TEST_F(Ini, MissingFileReadsAsEmpty)
{
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadString("Optionen", "Pfad", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Optionen", "N", 20), 20);
    EXPECT_TRUE(ini.ReadBool("Optionen", "Start", true));
    EXPECT_FALSE(ini.SectionExists("Optionen"));
    TStringList keys;
    keys.Add("alt");
    ini.ReadSection("Optionen", keys);
    EXPECT_EQ(keys.Count(), 0);
    EXPECT_FALSE(FileExists(file));  // reading creates nothing
}

struct BoolCase {
    const char* text;
    bool def;
    bool expected;
};

void PrintTo(const BoolCase& c, std::ostream* os) { *os << '"' << c.text << "\" default " << c.def; }

class IniBool : public Ini, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(IniBool, OnlyExactTrueAndFalse)
{
    AtomicWriteFile(file, String("[S]\nb=") + GetParam().text + "\n");
    EXPECT_EQ(TIniFile(file).ReadBool("S", "b", GetParam().def), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniBool,
                         ::testing::Values(BoolCase{"true", false, true}, BoolCase{"false", true, false},
                                           BoolCase{"True", false, false}, BoolCase{"True", true, true},
                                           BoolCase{"FALSE", false, false}, BoolCase{"FALSE", true, true},
                                           BoolCase{"1", false, false}, BoolCase{"0", true, true},
                                           BoolCase{"", true, true}, BoolCase{"yes", false, false}));

TEST_F(Ini, WritesBoolsAsWords)
{
    TIniFile ini(file);
    ini.WriteBool("Optionen", "Start", true);
    ini.WriteBool("Optionen", "Ende", false);
    EXPECT_EQ(ReadFileBytes(file), "[Optionen]\nStart=true\nEnde=false\n");
}

TEST_F(Ini, LookupIgnoresCaseValuesKeepIt)
{
    AtomicWriteFile(file, "[Optionen]\r\nPfad = C:\\Daten\\Ravelo \r\nAnzahl=20\r\n");
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadString("OPTIONEN", "pfad", ""), "C:\\Daten\\Ravelo");
    EXPECT_EQ(ini.ReadInteger("optionen", "ANZAHL", 0), 20);
    EXPECT_TRUE(ini.ValueExists("Optionen", "anzahl"));
    EXPECT_FALSE(ini.ValueExists("Optionen", "fehlt"));
    ini.WriteString("optionen", "PFAD", "D:\\Neu");
    EXPECT_EQ(ReadFileBytes(file), "[Optionen]\nPfad=D:\\Neu\nAnzahl=20\n");
}

TEST_F(Ini, RewriteKeepsOtherSectionsAndUnknownLines)
{
    AtomicWriteFile(file, "; Einstellungen von Ravelo\n"
                          "[Fenster]\n"
                          "Links=10\n"
                          "irgendein Text\n"
                          "\n"
                          "[Optionen]\n"
                          "N=20\n"
                          "\n"
                          "[Letzte]\n"
                          "Datei=x.txt\n");
    TIniFile ini(file);
    ini.WriteInteger("Fenster", "Oben", 5);
    ini.WriteInteger("Optionen", "N", 25);
    ini.WriteString("Neu", "k", "v");
    EXPECT_EQ(ReadFileBytes(file), "; Einstellungen von Ravelo\n"
                                   "[Fenster]\n"
                                   "Links=10\n"
                                   "irgendein Text\n"
                                   "Oben=5\n"
                                   "\n"
                                   "[Optionen]\n"
                                   "N=25\n"
                                   "\n"
                                   "[Letzte]\n"
                                   "Datei=x.txt\n"
                                   "[Neu]\n"
                                   "k=v\n");
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.GetCommaText(), "Fenster,Optionen,Letzte,Neu");
    TStringList values;
    ini.ReadSectionValues("fenster", values);
    EXPECT_EQ(values.GetCommaText(), "Links=10,Oben=5");
}

TEST_F(Ini, EraseSectionAndDeleteKey)
{
    AtomicWriteFile(file, "[A]\nx=1\ny=2\n[B]\nz=3\n");
    TIniFile ini(file);
    ini.DeleteKey("a", "X");
    ini.DeleteKey("a", "fehlt");
    EXPECT_EQ(ReadFileBytes(file), "[A]\ny=2\n[B]\nz=3\n");
    ini.EraseSection("A");
    EXPECT_EQ(ReadFileBytes(file), "[B]\nz=3\n");
    EXPECT_FALSE(ini.SectionExists("a"));
    EXPECT_TRUE(ini.SectionExists("b"));
}

TEST_F(Ini, ReadSectionListsKeysInFileOrder)
{
    AtomicWriteFile(file, "[Favoriten]\nZ=1\nA=2\n; Kommentar\nM=3\n[Andere]\nQ=4\n");
    TStringList keys;
    TIniFile(file).ReadSection("FAVORITEN", keys);
    EXPECT_EQ(keys.GetCommaText(), "Z,A,M");
}

TEST_F(Ini, BadNamesAndValuesAreRefusedAndNothingIsLost)
{
    TIniFile ini(file);
    ini.WriteString("S", "k", "v");
    EXPECT_THROW(ini.WriteString("S", "a=b", "v"), EInOutError);
    EXPECT_THROW(ini.WriteString("S]", "k", "v"), EInOutError);
    EXPECT_THROW(ini.WriteString("S", "", "v"), EInOutError);
    EXPECT_THROW(ini.WriteString("S", "k", "zwei\nZeilen"), EInOutError);
    EXPECT_EQ(ReadFileBytes(file), "[S]\nk=v\n");
}

TEST_F(Ini, ManyKeysInOneReplaceOrNoneOfThem)
{
    AtomicWriteFile(file, "; eigene Zeile\n[S]\nalt=1\nb=x\n\n[Andere]\nk=v\n");
    int ersetzt = 0;
    auto alt = SetAtomicWriteHook([&](const String&) { ++ersetzt; });
    TIniFile ini(file);
    ini.WriteStrings("S", {{"a", "true"}, {"B", "false"}, {"c", "true"}});
    EXPECT_EQ(ersetzt, 1);
    EXPECT_EQ(ReadFileBytes(file), "; eigene Zeile\n[S]\nalt=1\nb=false\na=true\nc=true\n\n[Andere]\nk=v\n");
    ini.WriteStrings("S", {{"a", "true"}, {"c", "true"}});  // nothing changes: nothing written
    EXPECT_EQ(ersetzt, 1);
    // One bad key or value refuses the whole write, and a failed replace leaves the file as it was.
    const String vorher = ReadFileBytes(file);
    EXPECT_THROW(ini.WriteStrings("S", {{"a", "false"}, {"x=y", "1"}}), EInOutError);
    EXPECT_THROW(ini.WriteStrings("S", {{"a", "false"}, {"x", "zwei\nZeilen"}}), EInOutError);
    SetAtomicWriteHook([](const String&) { throw EInOutError("voll"); });
    EXPECT_THROW(ini.WriteStrings("S", {{"a", "false"}, {"c", "false"}}), EInOutError);
    SetAtomicWriteHook(alt);
    EXPECT_EQ(ReadFileBytes(file), vorher);
}

namespace {

// Puts an environment variable back as it was.
struct TEnvRestore {
    explicit TEnvRestore(const char* n)
        : name(n), had(std::getenv(n) != nullptr), value(had ? std::getenv(n) : "")
    {
    }
    ~TEnvRestore()
    {
        if (had)
            ::setenv(name, value.c_str(), 1);
        else
            ::unsetenv(name);
    }
    const char* name;
    bool had;
    String value;
};

}  // namespace

// Sets the program's settings for one test and puts back the ones before.
struct TSettingsRestore {
    explicit TSettingsRestore(const TProgramSettings& s) : previous(ProgramSettings())
    {
        SetProgramSettings(s);
    }
    ~TSettingsRestore() { SetProgramSettings(previous); }
    TProgramSettings previous;
};

TEST_F(Ini, BareNameLiesInTheFolderTheProgramNamed)
{
    TEnvRestore keepWin("TIPP_WINDIR"), keepXdg("XDG_CONFIG_HOME");
    TSettingsRestore settings({"Tippschein 7", "TIPP_WINDIR", ""});
    String win = dir + "Windows/";
    ASSERT_EQ(::setenv("TIPP_WINDIR", win.c_str(), 1), 0);
    EXPECT_EQ(TIniFile::WindowsDirectory(), win);
    TIniFile ini("Ravelo.ini");
    EXPECT_EQ(ini.FileName(), win + "Ravelo.ini");
    ini.WriteString("Optionen", "Pfad", "x");  // creates the folder
    EXPECT_EQ(ReadFileBytes(win + "Ravelo.ini"), "[Optionen]\nPfad=x\n");
    EXPECT_EQ(TIniFile("RAVELO.INI").ReadString("optionen", "pfad", ""), "x");
    // Paths with "\" work as well.
    TIniFile other(dir + "Windows\\ravelo.ini");
    EXPECT_EQ(other.ReadString("Optionen", "Pfad", ""), "x");

    ::unsetenv("TIPP_WINDIR");
    String xdg = dir + "config";
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    EXPECT_EQ(TIniFile::WindowsDirectory(), xdg + "/Tippschein 7/");
    ::unsetenv("XDG_CONFIG_HOME");
    String home = std::getenv("HOME");
    EXPECT_EQ(TIniFile::WindowsDirectory(), home + "/.config/Tippschein 7/");
}

TEST_F(Ini, AProgramThatNamesNoFolderGetsOneNamedAfterItself)
{
    TEnvRestore keepXdg("XDG_CONFIG_HOME");
    String xdg = dir + "config";
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    EXPECT_EQ(TIniFile::WindowsDirectory(), xdg + "/rtl_tests/");
}

TEST_F(Ini, TheDebugSwitchIsTheVariableTheProgramNamed)
{
    TEnvRestore keep("TIPP_DEBUG");
    TSettingsRestore settings({"Tippschein 7", "", "TIPP_DEBUG"});
    ::setenv("TIPP_DEBUG", "1", 1);
    ::testing::internal::CaptureStderr();
    OutputDebugStringA("eine Zeile");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "eine Zeile\n");
    ::unsetenv("TIPP_DEBUG");
    ::testing::internal::CaptureStderr();
    OutputDebugStringA("keine Zeile");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(Ini, AFileWithoutFinalLineEndGetsTheNewKeyOnItsOwnLine)
{
    AtomicWriteFile(file, "[S]\na=1");
    TIniFile(file).WriteString("S", "b", "2");
    EXPECT_EQ(ReadFileBytes(file), "[S]\na=1\nb=2\n");
}

TEST_F(Ini, WritingAKeyKeepsTheValuesOfEveryOtherLine)
{
    struct Case {
        const char* before;
        const char* after;  // once b=2 is written: lines end in LF
    } cases[] = {
        // A value ending in CR CR LF keeps its CR.
        {"[S]\r\na=x\r\r\nb=1\r\n", "[S]\na=x\r\r\nb=2\n"},
        {"[S]\na=x\r\r\n", "[S]\na=x\r\r\nb=2\n"},
        {"[S]\na=x\r", "[S]\na=x\r\r\nb=2\n"},
        {"[T]\r\nc=3\r\n", "[T]\nc=3\n[S]\nb=2\n"},
        {"[S]\r\nb=1", "[S]\nb=2"},
    };
    for (const Case& c : cases) {
        AtomicWriteFile(file, c.before);
        TIniFile(file).WriteString("S", "b", "2");
        EXPECT_EQ(ReadFileBytes(file), c.after) << c.before;
        // ... and once more: nothing is lost on the way either.
        TIniFile(file).WriteString("S", "b", "3");
        EXPECT_EQ(TIniFile(file).ReadString("S", "a", "-"),
                  String(c.before).find("a=x") != String::npos ? "x\r" : "-");
    }
}

// The INI file's own refusals: a folder it cannot make says so in its fields; a name it refuses is
// no file error and carries none.
TEST_F(Ini, AFolderItCannotMakeIsAFileErrorAnInvalidNameIsNot)
{
    TEnvRestore keepWin("TIPP_WINDIR");
    TSettingsRestore settings({"Tippschein 7", "TIPP_WINDIR", ""});
    AtomicWriteFile(dir + "datei", "kein Ordner");
    ASSERT_EQ(::setenv("TIPP_WINDIR", (dir + "datei/Windows/").c_str(), 1), 0);
    const String folder = TIniFile::WindowsDirectory();
    struct Case {
        const char* label;
        std::function<void()> run;
        TFileOperation operation;
        String name;
        String message;
    };
    const Case cases[] = {
        {"folder", [] { TIniFile("Ravelo.ini").WriteString("S", "k", "v"); }, TFileOperation::CreateFolder,
         folder, "Cannot create folder \"" + folder + "\""},
        {"key name", [this] { TIniFile(file).WriteString("S", "a=b", "v"); }, TFileOperation::None, "",
         "Invalid INI key name \"a=b\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Operation(), c.operation);
            EXPECT_EQ(e.FileName(), c.name);
            EXPECT_EQ(e.ErrorCode(), 0);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// Only a missing file reads as empty. One that is there but cannot be read says why on every
// read, and a write leaves it as it was instead of replacing it with the written key alone.
TEST_F(Ini, AFileThatIsThereButCannotBeReadRaisesAndAWriteLeavesIt)
{
    const String inhalt = "[Archiv]\nDownload=html\nCheckBox21=true\n[Favoritten]\nCheckBox1=true\n";
    AtomicWriteFile(dir + "datei", "kein Ordner");
    // What stands at the name, readable even where the case took the right to read away.
    auto Zustand = [](const String& name) -> String {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) return "nichts";
        if (S_ISLNK(st.st_mode)) return "Verweis auf " + std::filesystem::read_symlink(name).string();
        if (S_ISDIR(st.st_mode)) return "Ordner";
        ::chmod(name.c_str(), 0600);
        const String bytes = ReadFileBytes(name);
        ::chmod(name.c_str(), st.st_mode & 07777);
        return "Datei " + bytes;
    };
    struct Case {
        const char* label;
        String name;
        std::function<void()> make;
        int errorCode;  // 0: reads as empty, and the write makes the file
        bool asRoot;  // root reads a file whatever its mode
    };
    const Case cases[] = {
        {"no right to read", file,
         [&] {
             AtomicWriteFile(file, inhalt);
             ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
         },
         EACCES, false},
        {"a folder in its place", file, [&] { ASSERT_TRUE(ForceDirectories(file)); }, EISDIR, true},
        {"a link that loops", file, [&] { ASSERT_EQ(::symlink("ravelo.ini", file.c_str()), 0); }, ELOOP,
         true},
        {"missing", file, [] {}, 0, true},
        {"under a file", dir + "datei/ravelo.ini", [] {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.asRoot && ::geteuid() == 0) continue;
        std::filesystem::remove_all(file);
        c.make();
        const String vorher = Zustand(c.name);
        TIniFile ini(c.name);
        if (c.errorCode == 0) {
            EXPECT_EQ(ini.ReadString("Archiv", "Download", "def"), "def");
            EXPECT_FALSE(ini.SectionExists("Archiv"));
            if (c.name != file) continue;  // no file can be made under a file
            ini.WriteString("Allgemein", "Update", "false");
            EXPECT_EQ(ReadFileBytes(c.name), "[Allgemein]\nUpdate=false\n");
            continue;
        }
        const std::function<void()> uses[] = {
            [&] { ini.ReadString("Archiv", "Download", "def"); },
            [&] { ini.SectionExists("Archiv"); },
            [&] { ini.WriteString("Allgemein", "Update", "false"); },
            [&] { ini.DeleteKey("Archiv", "Download"); },
        };
        for (const auto& use : uses) {
            try {
                use();
                ADD_FAILURE() << "no error";
            } catch (const EFOpenError& e) {
                EXPECT_EQ(e.Operation(), TFileOperation::Open);
                EXPECT_EQ(e.FileName(), c.name);
                EXPECT_EQ(e.ErrorCode(), c.errorCode);
            }
            EXPECT_EQ(Zustand(c.name), vorher);
        }
    }
    std::filesystem::remove_all(file);
}
