// The type browser and its dialogs as a user meets them: idehost loads a package that uses them
// (its source factories come from that package), opens its files, steps through the browser and
// its search dialog, answers the host's open-file dialog, and unloads both packages clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "rtl/ConsoleProcess.h"
#include "rtl/Files.h"
#include "testsupport/TestDir.h"

namespace {

struct TRun {
    int Status;
    std::vector<String> Out;
    String Err;
};

TRun IdeHost(const String& args, const String& cwd)
{
    setenv("IDEHOST_DEBUG", "1", 1);
    TConsoleProcess p;
    p.ApplicationName = IDEHOST;
    p.CommandLine = String("idehost --packages ") + BRANNOW_TEST_PACKAGE_DIR + " " + args;
    p.CurrentDirectory = cwd;
    p.Execute();
    unsetenv("IDEHOST_DEBUG");
    TRun r{p.ExitCode(), {}, {}};
    for (int i = 0; i < p.Output().Count(); ++i) r.Out.push_back(p.Output()[i]);
    for (int i = 0; i < p.Errors().Count(); ++i) r.Err += p.Errors()[i] + "\n";
    return r;
}

String Lines(const std::vector<String>& v, std::size_t from, std::size_t to)
{
    String s;
    for (std::size_t i = from; i < to && i < v.size(); ++i) s += v[i] + "\n";
    return s;
}

const char* const kFilter = "open dialog: filter Test sources (*.tsrc)|*.tsrc|Test trees (*.ttree)|*.ttree, "
                            "options 0x4, folder , file \n";

TEST(brannow_Transcript, DialogAnsweredFactoryAskedUnloadClean)
{
    struct Case {
        const char* name;
        const char* answers;  // after "answer"
        int status;
        const char* messages;  // %D% the host's folder
        const char* error;  // a line of standard error
    };
    const Case cases[] = {
        {"chosen under the factory that takes it", "open.files=trees/a.ttree open.filter=2", 0,
         "info: %D%trees/a.ttree:0:0: Test trees can load it\n"
         "info: %D%trees/a.ttree:0:0: chosen with filter 2, preview (none)\n",
         ""},
        {"the first filter by default: its factory is asked and says no", "open.files=trees/a.ttree", 0,
         "info: %D%trees/a.ttree:0:0: Test sources cannot load it\n"
         "info: %D%trees/a.ttree:0:0: chosen with filter 1, preview (none)\n",
         ""},
        {"cancelled: no factory asked", "open.filter=2", 0, "info: :0:0: cancelled\n", ""},
        {"a filter the dialog does not have", "open.files=trees/a.ttree open.filter=3", 1, "",
         "idehost: error: The open dialog has no filter 3 (it has 2)\n"},
    };
    for (const Case& c : cases) {
        const String dir = FreshTestDir(), cwd = FreshDir(dir + "cwd");
        ASSERT_TRUE(ForceDirectories(dir + "trees"));
        AtomicWriteFile(dir + "trees/a.ttree", "tree");
        const TRun r = IdeHost("--dir " + dir + " state load BrannowTestSources answer " + c.answers +
                                   " run BrowseTestSourcesCmd messages unload state",
                               cwd);
        EXPECT_EQ(r.Status, c.status) << c.name << "\n" << r.Err;
        if (*c.error) {
            EXPECT_NE(r.Err.find(c.error), String::npos) << c.name << "\n" << r.Err;
            continue;
        }
        EXPECT_EQ(r.Err.find("error"), String::npos) << c.name << "\n" << r.Err;
        EXPECT_NE(r.Err.find(kFilter), String::npos) << c.name << "\n" << r.Err;

        const auto loaded = std::find(r.Out.begin(), r.Out.end(), String("loaded BrannowTestSources"));
        const auto unloaded = std::find(r.Out.begin(), r.Out.end(), String("unloaded all"));
        ASSERT_NE(loaded, r.Out.end()) << c.name;
        ASSERT_NE(unloaded, r.Out.end()) << c.name;
        const std::size_t l = loaded - r.Out.begin(), u = unloaded - r.Out.begin();
        String messages = c.messages;
        for (auto p = messages.find("%D%"); p != String::npos; p = messages.find("%D%"))
            messages.replace(p, 3, dir);
        EXPECT_EQ(Lines(r.Out, l, u + 1),
                  "loaded BrannowTestSources\nexecuted BrowseTestSourcesCmd\n" + messages + "unloaded all\n")
            << c.name;
        // both packages took back all they registered
        EXPECT_EQ(Lines(r.Out, u + 1, r.Out.size()), Lines(r.Out, 0, l)) << c.name;
        EXPECT_EQ(ReadFileBytes(dir + "trees/a.ttree"), "tree");
    }
}

// A test tree opened with File>Open, driven through every page, back and forward, the host's
// history, a rename and the search dialog; opening it again brings the same browser up.
TEST(brannow_Transcript, TypeBrowserDrivenFromTheCommandLine)
{
    const String dir = FreshTestDir(), cwd = FreshDir(dir + "cwd"), config = FreshDir(dir + "config");
    ASSERT_TRUE(ForceDirectories(dir + "trees"));
    const String tree = "unit Alpha\n  class TStringList\n    method Add\n    method Clear\n  class TList\n"
                        "    method Add\nunit Beta\n  class TStrings\n";
    AtomicWriteFile(dir + "trees/lib.ttree", tree);
    // the text page is offered when the host's settings ask for it
    AtomicWriteFile(config + "idehost.ini", "[Globals]\nShowILDisassembly=true\n");
    setenv("IDEHOST_CONFIG", config.c_str(), 1);
    const TRun r =
        IdeHost("--dir " + dir +
                    " state load BrannowTestSources open trees/lib.ttree view view select Alpha/TStringList"
                    " view page Members view follow 2 view view back view forward history history back"
                    " history view set Name Leeren view check Favourite view select Beta messages"
                    " view rename Alpha/TList Liste view rename Alpha/Liste \"zwei Wörter\""
                    " run SearchTestSourcesCmd view search view search find list view search find list"
                    " case view search type Methods view search find Add view search follow 2 view"
                    " view search close open trees/lib.ttree view unload state",
                cwd);
    unsetenv("IDEHOST_CONFIG");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err.find("error"), String::npos) << r.Err;
    const auto loaded = std::find(r.Out.begin(), r.Out.end(), String("loaded BrannowTestSources"));
    const auto unloaded = std::find(r.Out.begin(), r.Out.end(), String("unloaded all"));
    ASSERT_NE(loaded, r.Out.end());
    ASSERT_NE(unloaded, r.Out.end());
    const std::size_t l = loaded - r.Out.begin(), u = unloaded - r.Out.begin();
    const String alpha = "page Attributes (active)\n"
                         "  Name: Alpha\n"
                         "  Kind: unit  (one of unit class method)  (read-only)\n"
                         "page Flags\n"
                         "  [ ] Leaf  (read-only)\n"
                         "  [ ] Favourite\n"
                         "page Members\n"
                         "  | Name | Kind |\n"
                         "  1. TStringList | class  (link)\n"
                         "  2. TList | class  (link)\n"
                         "page Source\n"
                         "  unit Alpha\n"
                         "back disabled, forward disabled\n";
    const String add = "  Alpha\n"
                       "    TStringList +\n"
                       "    Liste\n"
                       "    > Add\n"
                       "  Beta +\n"
                       "page Attributes (active)\n"
                       "  Name: Add\n"
                       "  Kind: method  (one of unit class method)  (read-only)\n"
                       "  Parent: Liste  (link)  (read-only)\n"
                       "page Flags\n"
                       "  [x] Leaf  (read-only)\n"
                       "  [ ] Favourite\n"
                       "page Source\n"
                       "  method Add\n"
                       "back enabled, forward disabled\n";
    EXPECT_EQ(Lines(r.Out, l, u + 1),
              "loaded BrannowTestSources\n"
              "opened " +
                  dir +
                  "trees/lib.ttree\n"
                  "Browser lib.ttree (browser0)\n"
                  "> Alpha +\n"
                  "  Beta +\n" +
                  alpha +
                  // a row of the members page leads to its node
                  "Browser lib.ttree (browser0)\n"
                  "  Alpha\n"
                  "    TStringList\n"
                  "      Add\n"
                  "    > Clear\n"
                  "    TList +\n"
                  "  Beta +\n"
                  "page Attributes (active)\n"
                  "  Name: Clear\n"
                  "  Kind: method  (one of unit class method)  (read-only)\n"
                  "  Parent: TStringList  (link)  (read-only)\n"
                  "page Flags\n"
                  "  [x] Leaf  (read-only)\n"
                  "  [ ] Favourite\n"
                  "page Source\n"
                  "  method Clear\n"
                  "back enabled, forward disabled\n"
                  // the browser's back and forward are entries of the host's history too
                  "  Alpha\n"
                  "  TStringList\n"
                  "  Clear\n"
                  "  TStringList\n"
                  "> Clear\n"
                  "  Alpha\n"
                  "  TStringList\n"
                  "  Clear\n"
                  "> TStringList\n"
                  "  Clear\n"
                  "  Alpha\n"
                  "  TStringList\n"
                  "  Clear\n"
                  "> TStringList\n"
                  "  Clear\n"
                  // what was edited on the pages reaches the node when the selection moves on
                  "info: TStringList:0:0: Name edited to Leeren\n"
                  "info: TStringList:0:0: Favourite on\n"
                  // a name the node refuses changes nothing
                  "renamed Alpha/TList: Liste\n"
                  "renamed Alpha/Liste: Liste\n"
                  "executed SearchTestSourcesCmd\n"
                  "search Classes for \"\", 3 of the kind\n"
                  "  |  |\n"
                  "search Classes for \"list\", 3 of the kind\n"
                  "  |  |\n"
                  "  1. Liste  (link)\n"
                  "  2. TStringList  (link)\n"
                  "search Classes for \"list\", case sensitive, 3 of the kind\n"
                  "  |  |\n"
                  "search Methods for \"list\", case sensitive, 3 of the kind\n"
                  "  | Method | Class |\n"
                  "search Methods for \"Add\", 3 of the kind\n"
                  "  | Method | Class |\n"
                  "  1. Add | TStringList  (link)\n"
                  "  2. Add | Liste  (link)\n"
                  "Browser lib.ttree (browser0)\n" +
                  add +
                  "search closed\n"
                  // the file is open already: its browser comes up, no second one
                  "opened " +
                  dir +
                  "trees/lib.ttree\n"
                  "Browser lib.ttree (browser0)\n" +
                  add + "unloaded all\n");
    // both packages took back all they registered, the editor window the browser opened too
    EXPECT_EQ(Lines(r.Out, u + 1, r.Out.size()), Lines(r.Out, 0, l));
    EXPECT_EQ(ReadFileBytes(dir + "trees/lib.ttree"), tree);
}

// A search that ignores case folds letters beyond ASCII by the user's locale, as idehost runs
// under it: "GRÖ" finds TGröße, "äpf" finds Äpfel.
TEST(brannow_Transcript, SearchIgnoringCaseFoldsUmlautsByTheUsersLocale)
{
    const String dir = FreshTestDir(), cwd = FreshDir(dir + "cwd");
    ASSERT_TRUE(ForceDirectories(dir + "trees"));
    AtomicWriteFile(dir + "trees/lib.ttree", "unit Alpha\n  class TGröße\n  class Äpfel\n  class TList\n");
    setenv("LC_ALL", "C.UTF-8", 1);
    const TRun r = IdeHost("--dir " + dir +
                               " load BrannowTestSources open trees/lib.ttree run SearchTestSourcesCmd"
                               " view search find GRÖ view search find äpf",
                           cwd);
    unsetenv("LC_ALL");
    ASSERT_EQ(r.Status, 0) << r.Err;
    const auto found =
        std::find(r.Out.begin(), r.Out.end(), String("search Classes for \"GRÖ\", 3 of the kind"));
    ASSERT_NE(found, r.Out.end());
    EXPECT_EQ(Lines(r.Out, found - r.Out.begin(), r.Out.size()), "search Classes for \"GRÖ\", 3 of the kind\n"
                                                                 "  |  |\n"
                                                                 "  1. TGröße  (link)\n"
                                                                 "search Classes for \"äpf\", 3 of the kind\n"
                                                                 "  |  |\n"
                                                                 "  1. Äpfel  (link)\n");
}

TEST(brannow_Transcript, ViewCommandsNeedABrowserAndWhatItShows)
{
    struct Case {
        const char* commands;
        const char* error;
    };
    const Case cases[] = {
        {"view", "idehost: error: No editor window shows a view\n"},
        {"open trees/lib.ttree view select Alpha/Nothing",
         "idehost: error: Type browser: no node Alpha/Nothing\n"},
        {"open trees/lib.ttree view back", "idehost: error: Type browser: there is no way back\n"},
        {"open trees/lib.ttree view search",
         "idehost: error: Type browser: no search dialog is open on this view\n"},
        {"open trees/lib.ttree view select Alpha/TList/Add view follow 1",
         "idehost: error: Type browser: no list page is shown\n"},
        {"open trees/lib.ttree view set Kind method", "idehost: error: Type browser: Kind is read-only\n"},
        {"open trees/bad.ttree", "bad.ttree:2: not a node line:       class TooDeep\n"},
    };
    for (const Case& c : cases) {
        const String dir = FreshTestDir(), cwd = FreshDir(dir + "cwd");
        ASSERT_TRUE(ForceDirectories(dir + "trees"));
        AtomicWriteFile(dir + "trees/lib.ttree", "unit Alpha\n  class TList\n    method Add\n");
        AtomicWriteFile(dir + "trees/bad.ttree", "unit Alpha\n      class TooDeep\n");
        const TRun r = IdeHost("--dir " + dir + " load BrannowTestSources " + c.commands, cwd);
        EXPECT_EQ(r.Status, 1) << c.commands;
        EXPECT_NE(r.Err.find(c.error), String::npos) << c.commands << "\n" << r.Err;
    }
}

}  // namespace
