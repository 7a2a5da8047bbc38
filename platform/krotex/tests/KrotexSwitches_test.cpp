#include "KrotexSwitches.h"

#include <gtest/gtest.h>

namespace {

TEST(KrotexSwitches, ValuesGluedOrAsTheNextWord)
{
    const TKrotexArgs a = ParseKrotexArgs({"-boa", "-Iinc", "-I", "my dir", "-DA=1", "-DB", "-src_suffix",
                                           "cpp", "-hdr_suffixh", "-client_ext", "_cl", "-server_ext", "_sv",
                                           "-root_dir", "gen", "-no_tie", "bank.idl"});
    EXPECT_EQ(a.IncludePath, (std::vector<String>{"inc", "my dir"}));
    EXPECT_EQ(a.Defines, (std::vector<String>{"A=1", "B"}));
    EXPECT_EQ(a.SrcSuffix, "cpp");
    EXPECT_EQ(a.HdrSuffix, "h");
    EXPECT_EQ(a.ClientExt, "_cl");
    EXPECT_EQ(a.ServerExt, "_sv");
    EXPECT_EQ(a.Files, (std::vector<String>{"bank.idl"}));
    const TKrotexOutputs o = KrotexOutputs(a, "/p/bank.idl");
    EXPECT_EQ(o.ClientHeader, "gen/bank_cl.h");
    EXPECT_EQ(o.ClientSource, "gen/bank_cl.cpp");
    EXPECT_EQ(o.ServerHeader, "gen/bank_sv.h");
    EXPECT_EQ(o.ServerSource, "gen/bank_sv.cpp");
}

TEST(KrotexSwitches, DefaultsWriteIntoTheWorkingFolder)
{
    const TKrotexOutputs o = KrotexOutputs(ParseKrotexArgs({"a.idl"}), "a.idl");
    EXPECT_EQ(o.ClientHeader, "./a_c.hh");
    EXPECT_EQ(o.ClientSource, "./a_c.cc");
    EXPECT_EQ(o.ServerHeader, "./a_s.hh");
    EXPECT_EQ(o.ServerSource, "./a_s.cc");
}

TEST(KrotexSwitches, SourceAndHeaderFoldersOverTheRootFolder)
{
    const TKrotexOutputs o =
        KrotexOutputs(ParseKrotexArgs({"-root_dir", "r", "-hdr_dir", "inc", "a.idl"}), "a.idl");
    EXPECT_EQ(o.ClientSource, "r/a_c.cc");
    EXPECT_EQ(o.ClientHeader, "inc/a_c.hh");
}

TEST(KrotexSwitches, BadCommandLinesAreRefused)
{
    for (const std::vector<String>& bad : std::vector<std::vector<String>>{
             {"-frobnicate", "a.idl"}, {"a.idl", "-I"}, {"-boa"}, {"-src_suffix", ".", "a.idl"}, {}})
        EXPECT_THROW(ParseKrotexArgs(bad), EKrotexUsage) << (bad.empty() ? String("(none)") : bad[0]);
}

TEST(KrotexSwitches, DiagnosticsKeepFileAndLine)
{
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"bad.idl:4: Syntax error in interface body", "bad.idl:4: Syntax error in interface body"},
        {"w.idl:1: Warning: Forward declared interface 'W::A' was never fully defined",
         "w.idl:1: (warning) Forward declared interface 'W::A' was never fully defined"},
        {"omniidl: 1 error and 1 warning.", ""},
        {"omniidl: Error running preprocessor", "krotex: Error running preprocessor"},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(KrotexDiagnostic(c.In), c.Out) << c.In;
}

}  // namespace

namespace {

// An include cycle the preprocessor followed until it gave up is told once, naming its files;
// other output is told line by line.
TEST(KrotexSwitches, AnIncludeCycleIsOneLine)
{
    std::vector<String> cycle = {"In file included from /p/a.idl:1,"};
    String up;
    for (int i = 0; i < 100; ++i) {
        cycle.push_back("                 from /p/sub/" + up + "b.idl:3,");
        cycle.push_back("                 from /p/sub/" + up + "../a.idl:1,");
        up += "../sub/";
    }
    cycle.back().back() = ':';
    cycle.push_back("/p/sub/b.idl:3: macro or `#include' recursion too deep");
    for (int i = 0; i < 199; ++i) cycle.push_back("/p/a.idl:2: Declaration of interface 'A' clashes");
    cycle.push_back("omniidl: Error running preprocessor");
    EXPECT_EQ(
        KrotexDiagnostics(cycle),
        (std::vector<String>{"/p/sub/b.idl:3: #include cycle /p/a.idl -> /p/sub/b.idl -> /p/a.idl: the files "
                             "include each other without an include guard"}));
    EXPECT_EQ(KrotexDiagnostics({"bad.idl:4: Syntax error", "omniidl: 1 error."}),
              (std::vector<String>{"bad.idl:4: Syntax error"}));
}

}  // namespace
