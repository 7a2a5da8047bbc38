// What a CORBA developer meets at the edges of a project driven through idehost: names a shell
// would expand, rootdir in both project forms, renames, browse of the headers a build wrote,
// includes with a folder part, unsaved buffers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "IdlHostTest.h"
#include "rtl/ConsoleProcess.h"

namespace {

class KvtidlEdges : public IdlHostTest {
protected:
    KvtidlEdges() : IdlHostTest("edges_") {}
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

}  // namespace
