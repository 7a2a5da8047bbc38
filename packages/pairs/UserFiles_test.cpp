// A user's files are never written over: every File>New item of the seven packages, through the
// idehost program with all of them loaded, meets a folder that holds a file of the user's under
// each name it would write (one at a time and all at once). Each such file stays byte-identical,
// and the item writes under other names or refuses with a message. The same after the project is
// saved and reopened in a new process from another folder with a relative --dir, where the files
// of the first session carry edits of the user's that the second keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "GalleryItems.h"
#include "IdeHostRun.h"
#include "rtl/Files.h"
#include "testsupport/TestDir.h"

namespace {

const char* const kAllSeven =
    " load KVTWEKIDE100 KVTPRO100 Brannow100 KVTIDL100 kvtcompro100 kvtcoment100 nimdes";

String New(const char* category, const char* caption)
{
    return String(" new ") + category + " \"" + caption + "\"";
}

const String kZubApp = New(kProjects, "ZUB Forms Application");
const String kPascalApp = New(kNimbrel, "Nimbrel Application Wizard");
const String kCppApp = New(kNimbrelCpp, "Nimbrel Application Wizard");
const String kTestApp = New(kNimbrel, "Nimbrel Test Application");

struct TItem {
    const char* Name;
    const char* Category;
    const char* Caption;
    String Setup;  // the project the item needs, made first (one to reopen for an item that makes one)
    const char* Project;  // that project's file, relative to the output folder
    bool MakesProject = false;  // the item makes a project: in an empty folder it runs alone
};

const TItem kItems[] = {
    // KVTWEKIDE100
    {"ZubApplication", kProjects, "ZUB Forms Application", kZubApp, "Project1.zproj", true},
    {"ZubForm", kFiles, "Form", kZubApp, "Project1.zproj"},
    {"ZubFrame", kFiles, "Frame", kZubApp, "Project1.zproj"},
    {"ZubDataModule", kFiles, "Data Module", kZubApp, "Project1.zproj"},
    {"ZubThread", kFiles, "Thread Object", kZubApp, "Project1.zproj"},
    // KVTIDL100
    {"IdlFile", kFiles, "CORBA IDL File", kZubApp, "Project1.zproj"},
    // nimdes, Pascal and C++
    {"NimbrelApplication", kNimbrel, "Nimbrel Application Wizard", kZubApp, "Project1.zproj", true},
    {"NimbrelForm", kNimbrel, "New Form", kPascalApp, "Shop/Shop.zproj"},
    {"NimbrelFrame", kNimbrel, "New Frame", kPascalApp, "Shop/Shop.zproj"},
    {"NimbrelTestApplication", kNimbrel, "Nimbrel Test Application", kZubApp, "Project1.zproj", true},
    {"NimbrelTest", kNimbrel, "New Nimbrel Test", kTestApp, "Quistor Studio Projects/Project1.zproj"},
    {"NimbrelCppApplication", kNimbrelCpp, "Nimbrel Application Wizard", kZubApp, "Project1.zproj", true},
    {"NimbrelCppForm", kNimbrelCpp, "New Form", kCppApp, "Shop/Shop.zproj"},
    {"NimbrelCppFrame", kNimbrelCpp, "New Frame", kCppApp, "Shop/Shop.zproj"},
    // kvtcompro100 and kvtcoment100
    {"TypeLibrary", kActiveX, "Type Library", kZubApp, "Project1.zproj"},
    {"ActiveXLibrary", kActiveX, "ActiveX Library", kZubApp, "Project1.zproj", true},
    {"ComObject", kActiveX, "COM Object", kZubApp, "Project1.zproj"},
    {"AutomationObject", kActiveX, "Automation Object", kZubApp, "Project1.zproj"},
    {"PropertyPage", kActiveX, "Property Page", kZubApp, "Project1.zproj"},
    {"ComPlusEventObject", kActiveX, "COM+ Event Object", kZubApp, "Project1.zproj"},
    {"ComPlusSubscriptionObject", kActiveX, "COM+ Subscription Object", kZubApp, "Project1.zproj"},
    {"ActiveXControl", kActiveX, "ActiveX Control", New(kActiveX, "ActiveX Library"), "Project1.zproj"},
    {"ActiveForm", kActiveX, "Active Form", New(kActiveX, "ActiveX Library"), "Project1.zproj"},
    {"ActiveServerObject", kActiveX, "Active Server Object", kZubApp, "Project1.zproj"},
    {"TransactionalObject", kActiveX, "Transactional Object", kZubApp, "Project1.zproj"},
    {"RemoteDataModule", kMultitier, "Remote Data Module", kZubApp, "Project1.zproj"},
    {"TransactionalDataModule", kMultitier, "Transactional Data Module", kZubApp, "Project1.zproj"},
};

void PrintTo(const TItem& item, std::ostream* os) { *os << item.Name; }

const String kAnswers =
    String(kNimbrelAnswers) + "thread.class=TMyThread\ncom.coclass=Orders\ncom.control=TButton\n";

using TFiles = std::map<String, String>;  // name relative to the folder -> bytes

TFiles FilesOf(const String& dir)
{
    TFiles r;
    for (const String& f : FilesBelow(dir)) r[f] = ReadFileBytes(dir + f);
    return r;
}

// The names in b that a lacks.
std::vector<String> NewNames(const TFiles& a, const TFiles& b)
{
    std::vector<String> r;
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) r.push_back(name);
    return r;
}

String UserBytes(const String& name) { return "the user's own " + name + "\r\nnot to be lost\n"; }

// A line the user added to a source the first session wrote: the second keeps it.
bool IsSource(const String& name)
{
    for (const char* ext : {".cpp", ".h", ".pas", ".pdr", ".idl"})
        if (SameText(ExtractFileExt(name), ext)) return true;
    return false;
}
const String kUserLine = "// the user's own line\r\n";

class package_UserFiles : public ::testing::TestWithParam<TItem> {
protected:
    static void SetUpTestSuite()
    {
        // the optional ActiveX control item is on
        const String config = FreshDir(ScratchDir() + "user_files_config");
        AtomicWriteFile(config + "idehost.ini", "[Type Library]\nActiveXWizard=True\n");
        setenv("IDEHOST_CONFIG", config.c_str(), 1);
    }
    static void TearDownTestSuite() { unsetenv("IDEHOST_CONFIG"); }

    void SetUp() override
    {
        FBase = FreshTestDir();
        AtomicWriteFile(FBase + "answers.txt", kAnswers);
    }

    // One session in cwd with --dir dir; then the project saved.
    TIdeHostRun Session(const String& cwd, const String& dir, const String& commands)
    {
        return RunIdeHost(IDEHOST,
                          "--packages " + String(PACKAGE_DIR) + " --answers " + FBase + "answers.txt --dir " +
                              dir + kAllSeven + commands + " project save",
                          cwd);
    }

    // A case's folder: base/<name>/ with out/ and the sibling two/ the second session starts in.
    String Fresh(const String& name)
    {
        const String dir = FreshDir(FBase + name);
        FreshDir(dir + "out/");
        FreshDir(dir + "two");
        return dir;
    }

    // The first session: the project the item needs, saved.
    TIdeHostRun First(const String& dir, const TItem& item) { return Session(dir, "out", item.Setup); }

    TIdeHostRun Second(const String& dir, const TItem& item)
    {
        return Session(dir + "two", "../out",
                       " project open \"" + String(item.Project) + "\"" + New(item.Category, item.Caption));
    }

    // Each name of names, and all of them at once, pre-filled with the user's bytes before run:
    // they stay, and the item writes as many files (total: the folder's count without them) under
    // other names, or says why it does not.
    void CheckUserFilesKept(const std::vector<String>& names, std::size_t total,
                            const std::function<void(const String& dir)>& before,
                            const std::function<TIdeHostRun(const String& dir)>& run)
    {
        std::vector<std::vector<String>> cases;
        for (const String& n : names) cases.push_back({n});
        if (names.size() > 1) cases.push_back(names);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const std::vector<String>& prefilled = cases[c];
            SCOPED_TRACE("pre-filled: " + (prefilled.size() == 1 ? prefilled[0] : String("all")));
            const String dir = Fresh("kept_" + std::to_string(c));
            before(dir);
            for (const String& n : prefilled) {
                ASSERT_TRUE(ForceDirectories(ExtractFilePath(dir + "out/" + n)));
                AtomicWriteFile(dir + "out/" + n, UserBytes(n));
            }
            const TIdeHostRun r = run(dir);
            for (const String& n : prefilled) EXPECT_EQ(ReadFileBytes(dir + "out/" + n), UserBytes(n)) << n;
            if (r.Status == 0)
                EXPECT_EQ(FilesBelow(dir + "out/").size(), total + prefilled.size())
                    << "the item wrote a file less than in a folder of its own\n"
                    << r.Out;
            else
                EXPECT_NE(r.Err.find("idehost: error: "), String::npos) << r.Err;
        }
    }

    String FBase;
};

TEST_P(package_UserFiles, NewItemKeepsEachFileOfTheUsersNamesAndWritesUnderOthers)
{
    const TItem& item = GetParam();
    const String setup = item.MakesProject ? String() : item.Setup;
    // what the item writes in an empty folder, beside what its project's session wrote
    TFiles afterSetup;
    if (!setup.empty()) {
        const String dry = Fresh("dry");
        const TIdeHostRun r = Session(dry, "out", setup);
        ASSERT_EQ(r.Status, 0) << r.Err << r.Out;
        afterSetup = FilesOf(dry + "out/");
    }
    const String again = Fresh("dry_item");
    const TIdeHostRun full = Session(again, "out", setup + New(item.Category, item.Caption));
    ASSERT_EQ(full.Status, 0) << full.Err << full.Out;
    const TFiles all = FilesOf(again + "out/");
    const std::vector<String> names = NewNames(afterSetup, all);
    ASSERT_FALSE(names.empty()) << full.Out;
    CheckUserFilesKept(
        names, all.size(), [](const String&) {},
        [&](const String& dir) { return Session(dir, "out", setup + New(item.Category, item.Caption)); });
}

TEST_P(package_UserFiles, ReopenedProjectKeepsTheUsersFilesAndEdits)
{
    const TItem& item = GetParam();
    const String dry = Fresh("dry");
    const TIdeHostRun first = First(dry, item);
    ASSERT_EQ(first.Status, 0) << first.Err << first.Out;
    const TFiles afterFirst = FilesOf(dry + "out/");
    // the user edits the sources the first session wrote
    auto edit = [&](const String& dir) {
        for (const auto& [name, bytes] : afterFirst)
            if (IsSource(name)) AppendToFile(dir + "out/" + name, kUserLine);
    };
    edit(dry);
    const TIdeHostRun second = Second(dry, item);
    ASSERT_EQ(second.Status, 0) << second.Err << second.Out;
    for (const auto& [name, bytes] : afterFirst) {
        if (!IsSource(name)) continue;
        EXPECT_NE(ReadFileBytes(dry + "out/" + name).find(kUserLine), String::npos)
            << name << " lost the user's edit\n"
            << second.Out;
    }
    const TFiles all = FilesOf(dry + "out/");
    const std::vector<String> names = NewNames(afterFirst, all);
    ASSERT_FALSE(names.empty()) << second.Out;
    EXPECT_EQ(FilesBelow(dry + "two/"), std::vector<String>{});
    CheckUserFilesKept(
        names, all.size(),
        [&](const String& dir) {
            ASSERT_EQ(First(dir, item).Status, 0);
            edit(dir);
        },
        [&](const String& dir) { return Second(dir, item); });
}

// The ATL unit an application's first COM object gave it is the user's once written: a COM object
// added after a reopen keeps the user's edits of it.
TEST_F(package_UserFiles, ReopenedApplicationKeepsItsEditedAtlUnit)
{
    const String dir = Fresh("atl");
    const TIdeHostRun first = Session(dir, "out", kZubApp + New(kActiveX, "COM Object"));
    ASSERT_EQ(first.Status, 0) << first.Err << first.Out;
    for (const char* f : {"Project1_ATL.cpp", "Project1_ATL.h"}) AppendToFile(dir + "out/" + f, kUserLine);
    const TFiles edited = FilesOf(dir + "out/");
    const TIdeHostRun second =
        Session(dir + "two", "../out",
                " project open Project1.zproj answer com.coclass=Shop" + New(kActiveX, "COM Object"));
    ASSERT_EQ(second.Status, 0) << second.Err << second.Out;
    EXPECT_NE(second.Out.find("ShopImpl1.cpp"), String::npos) << second.Out;
    for (const char* f : {"Project1_ATL.cpp", "Project1_ATL.h"})
        EXPECT_EQ(ReadFileBytes(dir + "out/" + f), edited.at(f)) << f;
}

// File>New>Application (KVTWEKIDE100's action) asks before it closes an unsaved project: Yes
// saves it and an edited unit, No drops them, Cancel (also the box unanswered) keeps everything
// open and makes no new application.
TEST_F(package_UserFiles, NewApplicationActionAsksBeforeItDropsAnUnsavedProject)
{
    struct TCase {
        const char* Answer;
        bool FirstSaved, SecondMade;
    };
    for (const TCase& c : {TCase{"box=yes", true, true}, TCase{"box=no", false, true},
                           TCase{"box=cancel", true, false}, TCase{"", true, false}}) {
        SCOPED_TRACE(c.Answer);
        const String dir = Fresh("close_" + String(c.Answer).substr(c.Answer[0] ? 4 : 0));
        AtomicWriteFile(dir + "edited.txt", "// edited, not saved\n");
        const TIdeHostRun r =
            RunIdeHost(IDEHOST,
                       "--packages " + String(PACKAGE_DIR) + " --dir out load KVTWEKIDE100" + kZubApp +
                           New(kFiles, "Frame") + " edit Unit2.cpp ../edited.txt" +
                           (c.Answer[0] ? String(" answer ") + c.Answer : String()) +
                           " run FileNewZUBApplicationCommand project save",
                       dir);
        ASSERT_EQ(r.Status, 0) << r.Err << r.Out;
        // cancelled, the open project is still the one saved at the end
        EXPECT_EQ(FileExists(dir + "out/Project1.zproj"), c.FirstSaved) << r.Out;
        EXPECT_EQ(FileExists(dir + "out/Project2.zproj"), c.SecondMade) << r.Out;
        EXPECT_EQ(ReadFileBytes(dir + "out/Unit2.cpp") == "// edited, not saved\n",
                  String(c.Answer) == "box=yes");
    }
}

INSTANTIATE_TEST_SUITE_P(Packages, package_UserFiles, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return String(info.param.Name); });

}  // namespace
