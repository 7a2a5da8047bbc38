// One CORBA project's whole road through idehost, for the make file and the XML project alike:
// IDL files in inc/ and sub/ that include each other, rootdir gen, a rename, a switch change,
// sessions in new processes started from another folder with a relative --dir, builds that
// compile what changed and nothing else, browse of the headers the build wrote, and the
// generated client and server making one call over the ORB.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "IdlHostTest.h"
#include "OrbCall.h"
#include "rtl/ConsoleProcess.h"

namespace {

class KvtidlWholeRoad : public IdlHostTest {
protected:
    KvtidlWholeRoad() : IdlHostTest("whole_") {}
    // One idehost session in a process of its own, started in `cwd` with --dir `relDir`; the
    // commands as words on its command line.
    int Process(const String& cwd, const String& relDir, const String& commands)
    {
        TConsoleProcess p;
        p.ApplicationName = String(KVTIDL_PACKAGE_DIR) + "/idehost";
        p.CommandLine = "idehost --dir " + relDir + " load KVTIDL100 " + commands;
        p.CurrentDirectory = cwd;
        p.Execute();
        out = p.Output().GetText();
        err = p.Errors().GetText();
        out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
        return p.ExitCode();
    }
    // The IDL files the last session compiled, by name, sorted.
    std::vector<String> Compiled() const
    {
        std::vector<String> r;
        for (std::size_t p = out.find("compiled "); p != String::npos; p = out.find("compiled ", p + 1))
            r.push_back(ExtractFileName(out.substr(p + 9, out.find('\n', p) - p - 9)));
        std::sort(r.begin(), r.end());
        return r;
    }
    bool Saw(const String& what) const { return out.find(what) != String::npos; }
    static int Count(const String& text, const String& what)
    {
        int n = 0;
        for (std::size_t p = text.find(what); p != String::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
    // The file's date, two seconds after that of `than`.
    static void Later(const String& file, const String& than)
    {
        std::filesystem::last_write_time(file.c_str(), std::filesystem::last_write_time(than.c_str()) +
                                                           std::chrono::seconds(2));
    }
};

using Names = std::vector<String>;

TEST_F(KvtidlWholeRoad, BothProjectFormsFromTheFirstBuildToTheCallOverTheOrb)
{
    for (const String project : {"P.mak", "P.zproj"}) {
        SCOPED_TRACE(project);
        const String root = dir + (project == "P.mak" ? "mak/" : "xml/");
        ASSERT_TRUE(ForceDirectories(root + "inc") && ForceDirectories(root + "sub") &&
                    ForceDirectories(root + "elsewhere"));
        AtomicWriteFile(root + "inc/money.idl", "#ifndef MONEY_IDL\n#define MONEY_IDL\n"
                                                "module Cash { struct Coin { long value; }; };\n#endif\n");
        AtomicWriteFile(root + "sub/till.idl", "#include \"../inc/money.idl\"\n"
                                               "module Store { interface Till { Cash::Coin take(); }; };\n");
        AtomicWriteFile(root + "shop.idl", kShopIdl);
        ASSERT_EQ(
            Host("project new " + project +
                     "\nproject add inc/money.idl sub/till.idl shop.idl\nproject set krotex rootdir gen\n"
                     "project build\n",
                 root),
            0)
            << out << err;
        EXPECT_EQ(Compiled(), (Names{"money.idl", "shop.idl", "till.idl"})) << out;

        // the rename: the rules and generated files stand once, under the new name
        ASSERT_EQ(Host("project open " + project + "\nproject rename sub/till.idl sub/store.idl\n", root), 0)
            << err;
        String text = ReadFileBytes(root + project);
        EXPECT_EQ(Count(text, "sub/till.idl"), 0) << text;
        EXPECT_EQ(Count(text, "gen/store_s.cc"), 2) << "the rule (or file entry) and the list: " << text;
        // the switch change: the server's names follow
        ASSERT_EQ(Host("project open " + project +
                           "\nproject switches sub/store.idl \"-server_ext _sv\"\n"
                           "project save\n",
                       root),
                  0)
            << err;
        text = ReadFileBytes(root + project);
        EXPECT_EQ(Count(text, "gen/store_s.cc"), 0) << text;
        EXPECT_EQ(Count(text, "gen/store_sv.cc"), 2) << text;
        if (project == "P.mak") {
            EXPECT_EQ(Count(text, "gen/store_sv.cc: sub/store.idl\r\n"), 1) << text;
            EXPECT_EQ(Count(text, "gen/store_c.cc: sub/store.idl\r\n"), 1) << text;
            EXPECT_EQ(Count(text, "gen/money_s.cc: inc/money.idl\r\n"), 1) << text;
        }

        // a new process from another folder, the project folder given relative to it: the
        // renamed and switched file compiles, nothing else; browse reads the header just written
        ASSERT_EQ(Process(root + "elsewhere", "..",
                          "project open " + project + " project build browse sub/store.idl"),
                  0)
            << out << err;
        EXPECT_EQ(Compiled(), (Names{"store.idl"})) << out;
        EXPECT_TRUE(Saw("file " + root + "gen/store_c.hh\n")) << out;
        EXPECT_TRUE(Saw("Cash::Coin take()")) << out;
        EXPECT_TRUE(FileExists(root + "gen/store_sv.hh"));
        ASSERT_EQ(Process(root + "elsewhere", "..", "project open " + project + " project build"), 0)
            << out << err;
        EXPECT_EQ(Compiled(), Names{}) << out;
        const String built = ReadFileBytes(root + project);
        // the included file changed: it and the file including it compile again
        Later(root + "inc/money.idl", root + "gen/store_sv.cc");
        ASSERT_EQ(Process(root + "elsewhere", "..", "project open " + project + " project build"), 0)
            << out << err;
        EXPECT_EQ(Compiled(), (Names{"money.idl", "store.idl"})) << out;
        EXPECT_EQ(ReadFileBytes(root + project), built) << "the project file holds each rule and file once";
        if (project == "P.mak") {
            EXPECT_EQ(Count(built, "gen/store_sv.cc: sub/store.idl\r\n"), 1) << built;
        }

        BuildAndCallOverTheOrb(root);
    }
}

}  // namespace
