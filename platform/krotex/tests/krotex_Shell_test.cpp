// File names and defines that a shell would expand run nothing: omniidl hands its preprocessor a
// shell line.
#include <gtest/gtest.h>

#include "rtl/ConsoleProcess.h"
#include "rtl/Files.h"
#include "testsupport/TestDir.h"

namespace {

struct TShellCase {
    const char* Name;
    const char* File;
    const char* Switches;  // before the file
    int ExitCode;
};

class KrotexShell : public testing::TestWithParam<TShellCase> {};

TEST_P(KrotexShell, NothingExpands)
{
    const TShellCase& c = GetParam();
    const String dir = FreshDir(ScratchDir() + "krotex_shell_" + c.Name);
    AtomicWriteFile(dir + c.File, "interface A { void f(); };\n");
    TConsoleProcess p;
    p.ApplicationName = KROTEX_EXE;
    p.CommandLine = String(KROTEX_EXE) + " " + c.Switches + " \"" + c.File + "\"";
    p.CurrentDirectory = dir;
    p.Execute();
    EXPECT_EQ(p.ExitCode(), c.ExitCode) << p.Errors().GetText();
    EXPECT_FALSE(FileExists(dir + "pwned")) << "a shell ran what the name or define holds";
    if (c.ExitCode != 0) {
        EXPECT_NE(p.Errors().GetText().find("rename the file"), String::npos);
    }
}

const TShellCase kShellCases[] = {
    {"DollarInDefine", "a.idl", "\"-DX=$(>pwned)\"", 0},
    {"BackquoteInDefine", "a.idl", "\"-DX=`>pwned`\"", 0},
    {"SemicolonInDefine", "a.idl", "\"-DX=a;>pwned\"", 0},
    {"SingleQuoteInDefine", "a.idl", "\"-DX=a';>pwned;'\"", 0},
    {"DollarInIncludeFolder", "a.idl", "\"-I$(>pwned)\"", 0},
    {"DollarInFileName", "a$(>pwned).idl", "", 1},
    {"BackquoteInFileName", "a`>pwned`.idl", "", 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, KrotexShell, testing::ValuesIn(kShellCases),
                         [](const auto& info) { return String(info.param.Name); });

}  // namespace
