// The CORBA side of a C++ project as a user reaches it through idehost's `project corba`
// commands: CORBA support in the project's options, implementation units and their IDL files,
// compiling chosen IDL files, and the IDL switches and file list the personality hands over.
#include <gtest/gtest.h>

#include "IdlHostTest.h"
#include "rtl/Debug.h"

namespace {

class KvtidlCorba : public IdlHostTest {
protected:
    KvtidlCorba() : IdlHostTest("corba_") {}
    void SetUp() override
    {
        IdlHostTest::SetUp();
        AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
        AtomicWriteFile(dir + "b.idl", "interface B { void g(); };\n");
        AtomicWriteFile(dir + "server.cpp", "int main() { return 0; }\n");
    }
    bool Saw(const String& what) const { return out.find(what) != String::npos; }
    // The session's output and error, for a failed expectation.
    String Said() const { return out + err; }
};

const char* const kForms[] = {"P.mak", "P.zproj"};

TEST_F(KvtidlCorba, AnAddedIdlFileGetsItsBuildToolsUsesEntry)
{
    ASSERT_EQ(Host("project new P.zproj\nproject add a.idl server.cpp\nproject add a.idl\n"), 0) << Said();
    const String text = ReadFileBytes(dir + "P.zproj");
    const String entry = "<ENTRY FILENAME=\"a.idl\" COMPILER=\"\" KIND=\"14\" />";
    const auto at = text.find(entry);
    ASSERT_NE(at, String::npos) << text;
    EXPECT_EQ(text.find(entry, at + 1), String::npos) << text;  // added again: still one
    EXPECT_NE(text.find("<ENTRY FILENAME=\"server.cpp\" COMPILER=\"CCompiler\" KIND=\"0\" />"), String::npos)
        << text;
    // a make file keeps no uses list: its text names the IDL file only as a project file
    ASSERT_EQ(Host("project new P.mak\nproject add a.idl server.cpp\n"), 0) << Said();
    EXPECT_EQ(ReadFileBytes(dir + "P.mak").find("#@ \"a.idl\""), String::npos)
        << ReadFileBytes(dir + "P.mak");
}

TEST_F(KvtidlCorba, CorbaSupportGoesIntoTheProjectOptionsOnceAndStays)
{
    for (const String project : kForms) {
        ASSERT_EQ(Host("project new " + project + "\nproject add a.idl server.cpp\nproject corba show\n"), 0)
            << Said();
        EXPECT_TRUE(Saw("not a CORBA project")) << Said();
        // the library twice: one copy; an include path ending in ";" gets no empty entry
        ASSERT_EQ(Host("project open " + project +
                       "\nproject option IncludePath inc;\nproject corba support library include libpath\n"
                       "project corba support library\nproject corba nozub\nproject show\n"
                       "project corba show\n"),
                  0)
            << Said();
        EXPECT_TRUE(Saw("option Libraries = zube.lib morvask_r.lib\n")) << Said();
        EXPECT_TRUE(Saw("option IncludePath = inc;$(MORVASKDIR)\\include\n")) << Said();
        EXPECT_TRUE(Saw("option LibPath = $(MORVASKDIR)\\lib\n")) << Said();
        EXPECT_TRUE(Saw("option Defines = _USE_OLD_RW_STL;_NO_ZUB\n")) << Said();
        EXPECT_TRUE(Saw("a CORBA project")) << Said();
        // the CORBA options: read back in a new session after a change
        ASSERT_EQ(Host("project open " + project + "\nproject option AddClientUnit No\n"), 0) << Said();
        ASSERT_EQ(Host("project open " + project +
                       "\nproject corba show\nproject corba option addserverunit\n"
                       "project corba option AddClientUnit\n"),
                  0)
            << Said();
        EXPECT_TRUE(Saw("a CORBA project")) << Said();
        EXPECT_TRUE(Saw("addserverunit = True\nAddClientUnit = False\n")) << Said();
        EXPECT_EQ(Host("project open " + project + "\nproject corba option LibPath\n"), 1);
        EXPECT_NE(err.find("No CORBA option LibPath"), String::npos) << Said();
    }
}

TEST_F(KvtidlCorba, AnImplementationUnitKeepsItsIdlFilesThroughSessionsAndRenames)
{
    for (const String project : kForms) {
        AtomicWriteFile(dir + "a.idl", "interface A { void f(); };\n");
        std::filesystem::remove(dir + "c.idl");
        ASSERT_EQ(Host("project new " + project +
                       "\nproject add a.idl server.cpp\nproject corba refresh a.idl\n"
                       "project corba implements server.cpp a.idl\n"),
                  0)
            << Said();
        EXPECT_TRUE(Saw("The project has no CORBA implementation unit to refresh")) << Said();
        EXPECT_TRUE(Saw("server implements a.idl")) << Said();
        ASSERT_EQ(Host("project open " + project + "\nproject corba show\nproject rename a.idl c.idl\n" +
                       "project corba show\n"),
                  0)
            << Said();
        EXPECT_TRUE(Saw("  a.idl: server.cpp\n")) << Said();
        EXPECT_TRUE(Saw("  c.idl: server.cpp\n")) << Said();
        ASSERT_EQ(Host("project open " + project + "\nproject corba show\n"), 0) << Said();
        EXPECT_TRUE(Saw("  c.idl: server.cpp\n")) << "the renamed reference was saved: " << Said();
        EXPECT_EQ(Host("project open " + project + "\nproject corba implements other.cpp c.idl\n"), 1);
        EXPECT_NE(err.find("The project uses no unit other"), String::npos) << Said();
        EXPECT_EQ(Host("project open " + project + "\nproject corba implements server.cpp x.idl\n"), 1);
        EXPECT_NE(err.find("The project holds no IDL file x.idl"), String::npos) << Said();
    }
}

// A unit added in an earlier session: a make file keeps no uses list, yet the unit is one the
// project uses; saving it again writes no line for it.
TEST_F(KvtidlCorba, AUnitAddedInAnEarlierSessionCanImplement)
{
    for (const String project : kForms) {
        ASSERT_EQ(Host("project new " + project + "\nproject add a.idl server.cpp\nproject build\n"), 0)
            << Said();
        const String built = ReadFileBytes(dir + project);
        ASSERT_EQ(Host("project open " + project + "\nproject save\n"), 0) << Said();
        EXPECT_EQ(ReadFileBytes(dir + project), built);
        ASSERT_EQ(Host("project open " + project + "\nproject corba implements server.cpp a.idl\n"), 0)
            << Said();
        EXPECT_TRUE(Saw("server implements a.idl")) << Said();
        ASSERT_EQ(Host("project open " + project + "\nproject corba show\n"), 0) << Said();
        EXPECT_TRUE(Saw("  a.idl: server.cpp\n")) << Said();
    }
}

// An implementation unit that is not open: the user is asked whether to load it; Cancel ends
// the refresh.
TEST_F(KvtidlCorba, RefreshAsksAboutUnitsThatAreNotLoaded)
{
    TDebugCapture said;
    ASSERT_EQ(
        Host("project new P.zproj\nproject add a.idl server.cpp\n"
             "project corba implements server.cpp a.idl\nanswer box=cancel\nproject corba refresh a.idl\n"
             "answer box=yes\nproject corba refresh a.idl\n"),
        0)
        << Said();
    EXPECT_TRUE(
        said.Contains("message box: Module server is not loaded and may contain CORBA objects that need "
                      "updating.  Do you wish to load server now? (answered Cancel)"));
    EXPECT_TRUE(Saw("refresh cancelled\nrefresh a.idl: server.cpp\n")) << Said();
}

TEST_F(KvtidlCorba, CompileRunsOnTheNamedIdlFilesOnly)
{
    for (const String project : kForms) {
        for (const char* f : {"a_c.hh", "b_c.hh", "a_c.cc", "b_c.cc", "a_s.cc", "b_s.cc", "a_s.hh", "b_s.hh"})
            std::filesystem::remove(dir + f);
        AtomicWriteFile(dir + "b.idl", "interface B { void g(); };\n");
        ASSERT_EQ(Host("project new " + project +
                       "\nproject add a.idl b.idl server.cpp\nproject corba compile a.idl\n"),
                  0)
            << Said();
        EXPECT_TRUE(Saw("compiled " + dir + "a.idl\n")) << Said();
        EXPECT_TRUE(FileExists(dir + "a_c.hh"));
        EXPECT_FALSE(FileExists(dir + "b_c.hh"));
        EXPECT_EQ(Host("project open " + project + "\nproject corba compile server.cpp\n"), 1);
        EXPECT_NE(err.find("The project holds no IDL file server.cpp"), String::npos) << Said();
        AtomicWriteFile(dir + "b.idl", "interface B { void g() };\n");
        EXPECT_EQ(Host("project open " + project + "\nproject corba compile b.idl\n"), 1) << Said();
        EXPECT_TRUE(Saw("error: ")) << Said();
        EXPECT_FALSE(Saw("build done")) << Said();
    }
}

// The include path and defines the personality hands over go into the project's IDL switches;
// the IDL file list it hands over becomes the project's IDL files with their rules.
TEST_F(KvtidlCorba, IncludePathDefinesAndIdlFileListReachTheProject)
{
    std::filesystem::create_directories(dir + "inc");
    AtomicWriteFile(dir + "inc/x.idl", "#ifndef X_IDL\n#define X_IDL\ninterface X { void h(); };\n#endif\n");
    AtomicWriteFile(dir + "a.idl", "#include \"x.idl\"\ninterface A : X { void f(); };\n");
    for (const String project : kForms) {
        for (const char* f : {"a_c.cpp", "b_c.cpp", "a_s.cpp", "b_s.cpp"}) std::filesystem::remove(dir + f);
        EXPECT_EQ(Host("project new " + project + "\nproject add a.idl\nproject build\n"), 1)
            << "x.idl is not on the include path: " << Said();
        ASSERT_EQ(Host("project open " + project +
                       "\nproject corba inclpath inc\nproject corba defines \"D1;D2=1\"\nproject build\n"),
                  0)
            << Said();
        const String text = ReadFileBytes(dir + project);
        EXPECT_NE(text.find("-src_suffix cpp -DD1 -DD2=1 -Iinc"), String::npos) << text;
        EXPECT_TRUE(FileExists(dir + "a_c.cpp"));
        ASSERT_EQ(Host("project open " + project + "\nproject corba idlfiles b.idl\nproject show\n"), 0)
            << Said();
        EXPECT_FALSE(Saw("a.idl")) << Said();
        EXPECT_FALSE(Saw("a_c.cpp")) << "a.idl's sources left with it: " << Said();
        EXPECT_TRUE(Saw("  b.idl\n")) << Said();
        const String rules = ReadFileBytes(dir + project);
        EXPECT_NE(rules.find("b_s.cpp"), String::npos) << rules;
        EXPECT_EQ(rules.find("a_s.cpp"), String::npos) << rules;
        // a file that is not there or is no IDL file changes nothing
        const std::pair<const char*, String> refused[] = {
            {"a.idl nothere.idl", "No IDL file " + dir + "nothere.idl"},
            {"server.cpp", dir + "server.cpp is no IDL file (.idl)"},
            {"a.idl server.cpp", dir + "server.cpp is no IDL file (.idl)"}};
        for (const auto& [files, error] : refused) {
            EXPECT_EQ(Host("project open " + project + "\nproject corba idlfiles " + files + "\n"), 1)
                << files;
            EXPECT_NE(err.find(error), String::npos) << Said();
            EXPECT_EQ(ReadFileBytes(dir + project), rules) << files;
        }
        ASSERT_EQ(Host("project open " + project + "\nproject build\n"), 0) << Said();
        EXPECT_TRUE(FileExists(dir + "b_c.cpp"));
    }
}

}  // namespace
