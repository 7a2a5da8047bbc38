#include "net/IdFTP.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "testsupport/TestServer.h"
#include "rtl/Files.h"

namespace {

const String Archive = "1.1.2000 1 2 3 4 5 6\r\n8.1.2000 7 8 9 10 11 12 Zusatzzahl ä\r\n";

class IdFTPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FHome = IncludeTrailingPathDelimiter(std::getenv("HOME"));
        FRoot = FHome + "ftp-root/";
        ASSERT_TRUE(ForceDirectories(FRoot + "sub"));
        AtomicWriteFile(FRoot + "dorov_zahlen.txt", Archive);
        AtomicWriteFile(FRoot + "sub/news.txt", "Neu\n");
        FServer = std::make_unique<TestServer>("ftp_server.py",
                                               std::vector<std::string>{FRoot, "vov8eva", "vov8eva"});
        ftp.Host = "127.0.0.1";
        ftp.Port = FServer->Port();
        ftp.Username = "vov8eva";
        ftp.Password = "vov8eva";
    }
    String Local(const String& name) { return FHome + name; }

    String FHome, FRoot;
    std::unique_ptr<TestServer> FServer;
    TIdFTP ftp;
};

TEST(IdFTPDefaults, ActiveModeOnPort21)
{
    TIdFTP fresh;
    EXPECT_EQ(fresh.Port, 21);
    EXPECT_FALSE(fresh.Passive);
    EXPECT_FALSE(fresh.Connected());
}

TEST_F(IdFTPTest, GetReplacesTheLocalFileWithTheRemoteBytesInBothModes)
{
    for (bool passive : {false, true}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        AtomicWriteFile(Local("dorov_zahlen.txt"), "alt\n");
        ftp.Passive = passive;
        ftp.Connect();
        EXPECT_TRUE(ftp.Connected());
        ftp.Get("dorov_zahlen.txt", Local("dorov_zahlen.txt"), true, false);
        ftp.Get("sub/news.txt", Local("news.txt"), true, false);
        ftp.Disconnect();
        EXPECT_FALSE(ftp.Connected());
        EXPECT_EQ(ReadFileBytes(Local("dorov_zahlen.txt")), Archive);
        EXPECT_EQ(ReadFileBytes(Local("news.txt")), "Neu\n");
    }
}

TEST_F(IdFTPTest, AsciiTransferDeliversLocalLineEnds)
{
    ftp.TransferType = ftASCII;
    ftp.Connect();
    ftp.Get("dorov_zahlen.txt", Local("dorov_zahlen.txt"), true, false);
    EXPECT_EQ(ReadFileBytes(Local("dorov_zahlen.txt")),
              "1.1.2000 1 2 3 4 5 6\n8.1.2000 7 8 9 10 11 12 Zusatzzahl ä\n");
}

TEST_F(IdFTPTest, SizeIsTheStoredSizeAndGetIntoMemoryLeavesNoFile)
{
    ASSERT_TRUE(DeleteFile(Local("dorov_zahlen.txt")) || !FileExists(Local("dorov_zahlen.txt")));
    ftp.TransferType = ftASCII;
    ftp.Connect();
    EXPECT_EQ(ftp.Size("dorov_zahlen.txt"), static_cast<std::int64_t>(Archive.size()));
    EXPECT_EQ(ftp.Size("sub/news.txt"), 4);
    EXPECT_EQ(ftp.Size("fehlt.txt"), -1);
    String bytes = "alt";
    ftp.Get("dorov_zahlen.txt", bytes);
    // In ASCII type the stored CR LF arrive as LF: two bytes fewer than the size.
    EXPECT_EQ(bytes, "1.1.2000 1 2 3 4 5 6\n8.1.2000 7 8 9 10 11 12 Zusatzzahl ä\n");
    EXPECT_THROW(ftp.Get("fehlt.txt", bytes), EIdReplyRFCError);
    EXPECT_TRUE(ftp.Connected());
    EXPECT_FALSE(FileExists(Local("dorov_zahlen.txt")));
    ftp.Disconnect();
    EXPECT_THROW(ftp.Size("dorov_zahlen.txt"), EIdNotConnected);
}

TEST_F(IdFTPTest, TransferCutHalfWayFailsInBinaryAndIsShortInAscii)
{
    // The server says 226 after half the bytes. A binary transfer is checked against the size;
    // an ASCII one cannot be (line ends change), which is what a caller's size check is for.
    FServer = std::make_unique<TestServer>(
        "ftp_server.py", std::vector<std::string>{FRoot, "vov8eva", "vov8eva", "dorov_zahlen.txt"});
    ftp.Port = FServer->Port();
    ftp.Connect();
    String bytes = "alt";
    EXPECT_THROW(ftp.Get("dorov_zahlen.txt", bytes), EIdException);
    EXPECT_EQ(bytes, "alt");
    ftp.Connect();
    ftp.TransferType = ftASCII;
    ftp.Get("dorov_zahlen.txt", bytes);
    EXPECT_EQ(bytes, "1.1.2000 1 2 3 4 5 6\n8.1.2000");  // the first half, its line end local
    EXPECT_EQ(ftp.Size("dorov_zahlen.txt"), static_cast<std::int64_t>(Archive.size()));
}

TEST_F(IdFTPTest, WrongPasswordIsARefusedLogin)
{
    ftp.Password = "falsch";
    try {
        ftp.Connect();
        FAIL() << "login accepted";
    } catch (const EIdReplyRFCError& e) {
        EXPECT_EQ(e.ErrorCode, 530);
        EXPECT_NE(e.Message().find("vov8eva"), String::npos) << e.Message();
    }
    EXPECT_FALSE(ftp.Connected());
}

TEST_F(IdFTPTest, MissingRemoteFileLeavesTheLocalFileWholeAndTheConnectionUsable)
{
    AtomicWriteFile(Local("dorov_zahlen.txt"), "alt\n");
    ftp.Connect();
    try {
        ftp.Get("fehlt.txt", Local("dorov_zahlen.txt"), true, false);
        FAIL() << "missing file fetched";
    } catch (const EIdReplyRFCError& e) {
        EXPECT_EQ(e.ErrorCode, 550);
        EXPECT_NE(e.Message().find("fehlt.txt"), String::npos) << e.Message();
    }
    EXPECT_EQ(ReadFileBytes(Local("dorov_zahlen.txt")), "alt\n");
    EXPECT_TRUE(ftp.Connected());
    ftp.Get("dorov_zahlen.txt", Local("dorov_zahlen.txt"), true, false);
    EXPECT_EQ(ReadFileBytes(Local("dorov_zahlen.txt")), Archive);
}

TEST_F(IdFTPTest, RefusedConnectionIsASocketError)
{
    ftp.Port = UnusedPort();
    EXPECT_THROW(ftp.Connect(), EIdSocketError);
    EXPECT_FALSE(ftp.Connected());
}

TEST_F(IdFTPTest, GetWithoutConnectionOrOntoAProtectedFileFails)
{
    EXPECT_THROW(ftp.Get("dorov_zahlen.txt", Local("x.txt"), true, false), EIdNotConnected);
    AtomicWriteFile(Local("dorov_zahlen.txt"), "alt\n");
    ftp.Connect();
    EXPECT_THROW(ftp.Get("dorov_zahlen.txt", Local("dorov_zahlen.txt"), false, false),
                 EIdFTPFileAlreadyExists);
    EXPECT_THROW(ftp.Get("dorov_zahlen.txt", Local("dorov_zahlen.txt"), true, true), EIdException);
    EXPECT_EQ(ReadFileBytes(Local("dorov_zahlen.txt")), "alt\n");
}

}  // namespace
