// What a CORBA developer meets at the edges of a project driven through idehost: names a shell
// would expand, rootdir in both project forms, renames, browse of the headers a build wrote,
// includes with a folder part, unsaved buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "IdlHostTest.h"
#include "rtl/ConsoleProcess.h"

namespace {

class KvtidlEdges : public IdlHostTest {
protected:
    KvtidlEdges() : IdlHostTest("edges_") {}
    // The file's date, two seconds after the file `than`'s.
    void Later(const String& file, const String& than)
    {
        std::filesystem::last_write_time(dir + file, std::filesystem::last_write_time(dir + than) +
                                                         std::chrono::seconds(2));
    }
    // The test's folder as a relative --dir from the working folder.
    String RelativeDir() const
    {
        return std::filesystem::relative(dir.c_str(), std::filesystem::current_path()).string() + "/";
    }
    bool Saw(const String& what) const { return out.find(what) != String::npos; }
    int Count(const String& text, const String& what) const
    {
        int n = 0;
        for (std::size_t p = text.find(what); p != String::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
};

// omniidl's preprocessor runs as a shell line: a name or define holding $(...) or a backquote
// must run nothing.
TEST_F(KvtidlEdges, NamesAndDefinesAShellWouldExpandRunNothing)
{
    AtomicWriteFile(dir + "a$(>pwned).idl", "interface A { void f(); };\n");
    AtomicWriteFile(dir + "b.idl", "interface B { void f(); };\n");
    EXPECT_EQ(Host("project new P.mak\nproject add a$(>pwned).idl\nproject build\n"), 1);
    EXPECT_TRUE(Saw("rename the file")) << out;
    ASSERT_EQ(Host("project new Q.mak\nproject add b.idl\n"
                   "project switches b.idl \"-DX=`>pwned` -DY=$(>pwned)\"\nproject build\n"),
              0)
        << err << out;
    EXPECT_TRUE(FileExists(dir + "b_c.hh"));
    EXPECT_FALSE(FileExists(dir + "pwned"));
}

// rootdir puts the generated files in gen/ for both forms of the project, and the build finds
// them there.
TEST_F(KvtidlEdges, RootdirWorksInBothProjectForms)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    for (const char* project : {"P.zproj", "P.mak"}) {
        ASSERT_EQ(Host(String("project new ") + project +
                       "\nproject add a.idl\nproject set krotex rootdir gen\nproject build\n"),
                  0)
            << project << ": " << out << err;
        for (const char* f : {"gen/a_c.cc", "gen/a_c.hh", "gen/a_s.cc", "gen/a_s.hh"})
            EXPECT_TRUE(FileExists(dir + f)) << project << ": " << f;
        EXPECT_FALSE(FileExists(dir + "a_c.cc")) << project;
        EXPECT_NE(ReadFileBytes(dir + project).find("gen/a_s.cc gen/a_c.cc"), String::npos)
            << ReadFileBytes(dir + project);
        ASSERT_EQ(Host(String("project open ") + project + "\nproject build\n"), 0) << project << out << err;
        EXPECT_TRUE(Saw("build done")) << out;
        std::filesystem::remove_all(dir + "gen");
    }
}

// A renamed IDL file's rules and generated files stand once under the new name.
TEST_F(KvtidlEdges, RenameWritesTheRulesOnce)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject rename a.idl c.idl\n"), 0) << err;
    const String mak = ReadFileBytes(dir + "P.mak");
    EXPECT_NE(mak.find("IDLGENFILES = c_s.cc c_c.cc\r\n"), String::npos) << mak;
    EXPECT_EQ(Count(mak, "c_s.cc: c.idl"), 1) << mak;
    EXPECT_EQ(Count(mak, "c_c.cc: c.idl"), 1) << mak;
    EXPECT_EQ(Count(mak, "a.idl"), 0) << mak;
    ASSERT_EQ(Host("project open P.mak\nproject build\n"), 0) << out << err;
    EXPECT_TRUE(FileExists(dir + "c_c.hh"));
    const String built = ReadFileBytes(dir + "P.mak");
    EXPECT_EQ(Count(built, "c_s.cc: c.idl"), 1) << built;
    EXPECT_NE(built.find("IDLGENFILES = c_s.cc c_c.cc\r\n"), String::npos) << built;
}

// browse reads the client header the project's build writes, wherever its rootdir and switches
// put it, and says why when that header is not there.
TEST_F(KvtidlEdges, BrowseReadsTheHeaderTheBuildWrote)
{
    AtomicWriteFile(dir + "a.idl", "module M { interface A { void f(); }; };\n");
    AtomicWriteFile(dir + "a_c.hh", "// a stale header beside the IDL file\n");
    for (const char* project : {"P.mak", "P.zproj"}) {
        for (const char* folder : {"gen", "src", "hdr"}) std::filesystem::remove_all(dir + folder);
        EXPECT_EQ(Host(String("project new ") + project +
                       "\nproject add a.idl\nproject set krotex rootdir gen\nbrowse a.idl\n"),
                  1);
        EXPECT_NE(err.find("Unable to browse " + dir + "gen/a_c.hh: the header is not there"), String::npos)
            << project << ": " << err;
        ASSERT_EQ(Host(String("project open ") + project + "\nproject build\nbrowse a.idl\n"), 0) << err;
        EXPECT_TRUE(Saw("file " + dir + "gen/a_c.hh\n")) << project << ": " << out;
        EXPECT_TRUE(Saw("operation void f()")) << out;
        ASSERT_EQ(
            Host(String("project open ") + project +
                 "\nproject switches a.idl \"-hdr_suffix h -client_ext _cl\"\nproject build\nbrowse a.idl\n"),
            0)
            << err;
        EXPECT_TRUE(Saw("file " + dir + "gen/a_cl.h\n")) << project << ": " << out;
        ASSERT_EQ(
            Host(String("project open ") + project +
                 "\nproject switches a.idl \"-src_dir src -hdr_dir hdr\"\nproject build\nbrowse a.idl\n"),
            0)
            << err;
        EXPECT_TRUE(Saw("file " + dir + "hdr/a_c.hh\n")) << project << ": " << out;
        EXPECT_TRUE(Saw("operation void f()")) << out;
    }
}

// The header of an IDL file that includes another includes that one's header from the folder
// krotex wrote both to: browse finds it there, and says what the compiler found missing when it
// is gone.
TEST_F(KvtidlEdges, BrowseFindsTheHeadersAGeneratedHeaderIncludes)
{
    ASSERT_TRUE(ForceDirectories(dir + "sub"));
    AtomicWriteFile(dir + "b.idl", "module B { struct S { long v; }; };\n");
    AtomicWriteFile(dir + "sub/a.idl", "#include \"../b.idl\"\nmodule M { interface A { B::S f(); }; };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add b.idl sub/a.idl\nproject set krotex rootdir gen\n"
                   "project build\nbrowse sub/a.idl\n"),
              0)
        << out << err;
    EXPECT_TRUE(Saw("operation B::S f()")) << out;
    std::filesystem::remove(dir + "gen/b_c.hh");
    EXPECT_EQ(Host("project open P.mak\nbrowse sub/a.idl\n"), 1);
    EXPECT_NE(err.find("Unable to browse " + dir + "gen/a_c.hh\n"), String::npos) << err;
    EXPECT_NE(err.find("b_c.hh' file not found"), String::npos) << err;
}

// An include with a folder part is found beside the including file, whatever folder the build
// starts in: touching it recompiles what includes it.
TEST_F(KvtidlEdges, AnIncludeWithAFolderPartIsFoundFromAnyWorkingFolder)
{
    ASSERT_TRUE(ForceDirectories(dir + "sub"));
    AtomicWriteFile(dir + "sub/b.idl", "module B { interface Bb { void g(); }; };\n");
    AtomicWriteFile(dir + "a.idl", "#include \"sub/b.idl\"\nmodule M { interface A { B::Bb f(); }; };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject build\n"), 0) << err;
    ASSERT_NE(RelativeDir()[0], '/');
    ASSERT_EQ(Host("project open P.mak\nproject build\n", RelativeDir()), 0) << err;
    EXPECT_EQ(Count(out, "compiled "), 0) << out;
    Later("sub/b.idl", "a_s.cc");
    ASSERT_EQ(Host("project open P.mak\nproject build\n", RelativeDir()), 0) << err;
    EXPECT_EQ(Count(out, "compiled "), 1) << out;
}

// What was generated from an unsaved editor buffer is made again once that buffer is gone.
TEST_F(KvtidlEdges, CodeFromAnUnsavedBufferIsReplacedOnceTheBufferIsGone)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    AtomicWriteFile(dir + "edited.txt", "interface A { void f(); };\ninterface Added { void g(); };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject build\n"), 0) << err;
    ASSERT_EQ(Host("project open P.mak\nedit a.idl edited.txt\nproject build\n"), 0) << err;
    EXPECT_EQ(Count(out, "compiled "), 1) << out;
    EXPECT_NE(ReadFileBytes(dir + "a_c.hh").find("Added"), String::npos);
    // a new session: the editor's text was never saved
    ASSERT_EQ(Host("project open P.mak\nproject build\n"), 0) << err;
    EXPECT_EQ(Count(out, "compiled "), 1) << out;
    EXPECT_EQ(ReadFileBytes(dir + "a_c.hh").find("Added"), String::npos);
    ASSERT_EQ(Host("project open P.mak\nproject build\n"), 0) << err;
    EXPECT_EQ(Count(out, "compiled "), 0) << out;
}

// With one folder switch, the project's names, the build and the make file's own rule put each
// generated file in one place: the kind the switch names in its folder, the sources otherwise
// beside the IDL file, the headers otherwise beside the sources.
TEST_F(KvtidlEdges, OneFolderSwitchPutsEachGeneratedFileInOnePlace)
{
    struct Case {
        const char *switches, *src, *hdr, *ext;
    };
    const Case cases[] = {
        {"-hdr_dir hdr", "sub/", "hdr/", "cc"},
        {"-src_dir src", "src/", "src/", "cc"},
        {"-hdr_dir hdr -src_suffix cxx", "sub/", "hdr/", "cxx"},
    };
    // the generated files below `root`, relative to it, sorted
    auto generated = [](const String& root) {
        std::vector<String> r;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root.c_str()))
            if (e.is_regular_file() && e.path().filename().string().rfind("c_", 0) == 0)
                r.push_back(std::filesystem::relative(e.path(), root.c_str()).generic_string());
        std::sort(r.begin(), r.end());
        return r;
    };
    for (const char* project : {"P.mak", "P.zproj"}) {
        for (const Case& c : cases) {
            const String what = String(project) + " " + c.switches;
            for (const char* f : {"sub", "src", "hdr", "make", "P.mak", "P.zproj"})
                std::filesystem::remove_all((dir + f).c_str());
            ASSERT_TRUE(ForceDirectories(dir + "sub"));
            AtomicWriteFile(dir + "sub/c.idl", "module M { interface C { void f(); }; };\n");
            const String src = String(c.src) + "c_s." + c.ext, cli = String(c.src) + "c_c." + c.ext;
            std::vector<String> want = {src, cli, String(c.hdr) + "c_c.hh", String(c.hdr) + "c_s.hh"};
            std::sort(want.begin(), want.end());

            ASSERT_EQ(Host(String("project new ") + project +
                           "\nproject add sub/c.idl\nproject switches * \"" + c.switches +
                           "\"\nproject build\nbrowse sub/c.idl\n"),
                      0)
                << what << ": " << out << err;
            EXPECT_EQ(generated(dir), want) << what;
            const String text = ReadFileBytes(dir + project);
            EXPECT_NE(text.find(src + " " + cli), String::npos) << what << ": " << text;
            EXPECT_TRUE(Saw("file " + dir + c.hdr + "c_c.hh\n")) << what << ": " << out;
            EXPECT_TRUE(Saw("operation void f()")) << what << ": " << out;
            ASSERT_EQ(Host(String("project open ") + project + "\nproject build\n"), 0)
                << what << ": " << err;
            EXPECT_EQ(Count(out, "compiled "), 0) << what << ": " << out;
            if (String(project) != "P.mak") continue;

            // the make file's rule, run as make would in a copy of the project's folder
            const auto flags = text.find("IDLCFLAGS = ");
            ASSERT_NE(flags, String::npos) << text;
            const String value = text.substr(flags + 12, text.find('\r', flags) - flags - 12);
            const auto rule = text.find(src + ": sub/c.idl\r\n");
            ASSERT_NE(rule, String::npos) << what << ": " << text;
            const auto from = text.find("$(KROTEX)", rule), to = text.find('\r', from);
            String cmd = Trim(text.substr(from, to - from));
            for (auto [macro, by] : {std::pair<String, String>{"$(KROTEX)", "krotex"},
                                     {"$(IDLCFLAGS)", value},
                                     {"$?", "sub/c.idl"}})
                cmd.replace(cmd.find(macro), macro.size(), by);
            ASSERT_TRUE(ForceDirectories(dir + "make/sub"));
            AtomicWriteFile(dir + "make/sub/c.idl", ReadFileBytes(dir + "sub/c.idl"));
            TConsoleProcess krotex;
            krotex.ApplicationName = String(KVTIDL_PACKAGE_DIR) + "/krotex";
            krotex.CommandLine = cmd;
            krotex.CurrentDirectory = dir + "make";
            krotex.Execute();
            ASSERT_EQ(krotex.ExitCode(), 0) << cmd << ": " << krotex.Errors().GetText();
            EXPECT_EQ(generated(dir + "make"), want) << what << ": " << cmd;
        }
    }
}

// Unsaved buffers of an IDL file and of one it includes win over the files on disk, wherever
// the include lies (beside it, in a subfolder, above it, named by its whole path, on the include
// path); what was not edited is found where it is, also from the edited include.
TEST_F(KvtidlEdges, UnsavedIncludesWinAndTheRestIsFoundWhereItIs)
{
    struct TCase {
        const char *idl, *include, *written, *switches;
    };
    const TCase cases[] = {
        {"a.idl", "b.idl", "b.idl", ""},        {"a.idl", "sub/b.idl", "sub/b.idl", ""},
        {"sub/a.idl", "../b.idl", "b.idl", ""}, {"a.idl", "b.idl", "inc/b.idl", "-I inc"},
        {"sub/a.idl", nullptr, "b.idl", ""},  // nullptr: the whole path
    };
    for (const TCase& c : cases) {
        std::filesystem::remove_all(dir);
        for (const char* folder : {"", "sub", "inc"}) ASSERT_TRUE(ForceDirectories(dir + folder));
        const String idlDir = ExtractFilePath(dir + c.idl), bDir = ExtractFilePath(dir + c.written);
        AtomicWriteFile(bDir + "d.idl", "module D { typedef long N; };\n");
        AtomicWriteFile(dir + c.written, "#include \"d.idl\"\nmodule B { interface Bb { void g(); }; };\n");
        AtomicWriteFile(idlDir + "c.idl", "module C { interface Cc { void h(); }; };\n");
        const String include = c.include ? String(c.include) : dir + c.written;
        const String head = "#include \"" + include + "\"\n#include \"c.idl\"\n";
        AtomicWriteFile(dir + c.idl, head + "module M { interface A { B::Bb f(); C::Cc g(); }; };\n");
        // the edits: B gains a type that only the edited a.idl uses
        AtomicWriteFile(dir + "b.txt", "#include \"d.idl\"\nmodule B { interface Bb { void g(); }; "
                                       "typedef D::N Extra; };\n");
        AtomicWriteFile(dir + "a.txt",
                        head + "module M { interface A { B::Bb f(); C::Cc g(); B::Extra e(); }; };\n");
        EXPECT_EQ(Host(String("project new P.mak\nproject add ") + c.idl + "\nproject switches " + c.idl +
                       " \"" + c.switches + "\"\nedit " + c.written + " b.txt\nedit " + c.idl +
                       " a.txt\nproject build\n"),
                  0)
            << c.idl << " " << include << ": " << out << err;
        EXPECT_EQ(Count(out, "compiled "), 1) << c.idl << " " << include << ": " << out;
        const String header = ChangeFileExt(dir + c.idl, "") + "_c.hh";
        EXPECT_TRUE(FileExists(header) && ReadFileBytes(header).find(" e(") != String::npos)
            << c.idl << " " << include;
        EXPECT_FALSE(FileExists(dir + "b_c.hh")) << "the copies are no output";
    }
}

// A folder switch with a whole path is one like any other: the generated files are written
// there and join the project as its units, as with a relative one.
TEST_F(KvtidlEdges, AFolderSwitchWithAWholePathGivesTheProjectItsUnits)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    for (const String& folder : {String("out"), dir + "abs/out"}) {
        const String full = folder[0] == '/' ? folder : dir + folder;
        ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject switches a.idl \"-root_dir " + folder +
                       "\"\nproject build\nproject show\n"),
                  0)
            << folder << ": " << out << err;
        for (const char* f : {"a_c.cc", "a_c.hh", "a_s.cc", "a_s.hh"})
            EXPECT_TRUE(FileExists(full + "/" + f)) << folder << ": " << f;
        EXPECT_EQ(Count(out, "a_c.cc  [CCompiler]\n"), 1) << folder << ": " << out;
        EXPECT_EQ(Count(out, "a_s.cc  [CCompiler]\n"), 1) << folder << ": " << out;
        std::filesystem::remove_all(full.c_str());
        std::filesystem::remove((dir + "P.mak").c_str());
    }
}

// A folder switch added beside another keeps the generated names but rewrites the rules:
// with both folders named, no rule keeps a -root_dir.
TEST_F(KvtidlEdges, TheRulesFollowAFolderSwitchThatKeepsTheNames)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject switches a.idl \"-src_dir src\"\n"), 0)
        << err;
    EXPECT_EQ(Count(ReadFileBytes(dir + "P.mak"), "$(IDLCFLAGS) -root_dir \"src/\" $?"), 2);
    ASSERT_EQ(Host("project open P.mak\nproject switches a.idl \"-src_dir src -hdr_dir hdr\"\n"), 0) << err;
    const String both = ReadFileBytes(dir + "P.mak");
    EXPECT_EQ(Count(both, "-root_dir"), 0) << both;
    EXPECT_EQ(Count(both, "src/a_s.cc: a.idl\r\n    $(KROTEX) $(IDLCFLAGS) $?\r\n"), 1) << both;
    ASSERT_EQ(Host("project open P.mak\nproject switches a.idl \"-src_dir src\"\n"), 0) << err;
    EXPECT_EQ(Count(ReadFileBytes(dir + "P.mak"), "$(IDLCFLAGS) -root_dir \"src/\" $?"), 2);
}

// Yes to "add an IDL file to the project" adds the chosen file to the project and opens it,
// leaving the file as it is on disk.
TEST_F(KvtidlEdges, YesToTheIdlFileQuestionAddsTheFileAndLeavesItAlone)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    const auto before = std::filesystem::last_write_time(dir + "a.idl") - std::chrono::hours(24);
    std::filesystem::last_write_time(dir + "a.idl", before);
    ASSERT_EQ(Host("project new W.mak\nanswer box=yes open.files=a.idl\nrun CORBAUseObject\n"), 0) << err;
    EXPECT_TRUE(Saw("opened " + dir + "a.idl\n")) << out;
    EXPECT_FALSE(Saw("wrote ")) << out;
    EXPECT_EQ(std::filesystem::last_write_time(dir + "a.idl"), before);
    ASSERT_EQ(Host("project open W.mak\nproject show\n"), 0) << err;
    EXPECT_TRUE(Saw("\n  a.idl\n")) << out;
    EXPECT_NE(ReadFileBytes(dir + "W.mak").find("IDLFILES = a.idl\r\n"), String::npos);
}

// Two IDL files that include each other without guards: one error naming both.
TEST_F(KvtidlEdges, AnIncludeCycleIsReportedOnce)
{
    ASSERT_TRUE(ForceDirectories(dir + "sub"));
    AtomicWriteFile(dir + "a.idl", "#include \"sub/b.idl\"\ninterface A { void f(); };\n");
    AtomicWriteFile(dir + "sub/b.idl", "#include \"../a.idl\"\ninterface B { void f(); };\n");
    EXPECT_EQ(Host("project new P.mak\nproject add a.idl\nproject build\n"), 1);
    EXPECT_EQ(Count(out, "error: "), 1) << out.substr(0, 2000);
    EXPECT_TRUE(Saw("error: " + dir + "sub/b.idl:1:1: #include cycle " + dir + "a.idl -> " + dir +
                    "sub/b.idl -> " + dir + "a.idl: the files include each other without an include guard\n"))
        << out.substr(0, 2000);
}

// A project source suffix the switches do not give is said, not left silent; with the matching
// switch the sources join the project.
TEST_F(KvtidlEdges, ASourceSuffixTheSwitchesDoNotGiveIsSaid)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl\nproject set krotex srcsuffix cpp\nproject build\n"),
              0)
        << err;
    EXPECT_TRUE(
        Saw("warning: " + dir +
            "a.idl:0:0: The project's source suffix .cpp is not the one the switches give "
            "(.cc): the generated sources stay out of the project; add -src_suffix cpp to the switches\n"))
        << out;
    ASSERT_EQ(
        Host(
            "project open P.mak\nproject switches a.idl \"-src_suffix .cpp\"\nproject build\nproject show\n"),
        0)
        << err;
    EXPECT_FALSE(Saw("warning: ")) << out;
    EXPECT_TRUE(Saw("  a_c.cpp  [CCompiler]\n")) << out;
}

// The IDL files' generated sources join the make file's object list as their macro, once.
TEST_F(KvtidlEdges, GeneratedFilesJoinTheObjectList)
{
    AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
    AtomicWriteFile(dir + "main.cpp", "int main() {}\n");
    ASSERT_EQ(Host("project new P.mak\nproject add main.cpp a.idl\nproject build\n"), 0) << err;
    const String mak = ReadFileBytes(dir + "P.mak");
    EXPECT_NE(mak.find("\r\nOBJFILES = $(IDLGENFILES) main.o\r\n"), String::npos) << mak;
    ASSERT_EQ(Host("project open P.mak\nproject build\n"), 0) << err;
    EXPECT_EQ(ReadFileBytes(dir + "P.mak"), mak);
}

}  // namespace
