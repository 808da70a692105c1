// Saving and appending files: exact bytes, the old contents kept through
// every failure, links followed, pipes written in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cp437.h"
#include "file_test_support.h"
#include "safesave.h"

namespace kritzl::test {
namespace {

namespace fs = std::filesystem;

const std::string picture = "ab\r\n\r\n  \xC9\xCD\xBB\r\n";

class SafeSave : public ::testing::Test {
protected:
    TempDirectory dir;
    mode_t oldMask = umask(022);

    void TearDown() override {
        fileOps = systemFileOps;
        umask(oldMask);
    }

    static mode_t modeOf(const char* name) {
        struct stat info;
        EXPECT_EQ(stat(name, &info), 0);
        return info.st_mode & 07777;
    }
};

TEST_F(SafeSave, NewFileGetsTheBytesAndTheUsualMode) {
    EXPECT_EQ(saveFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), picture);
    EXPECT_EQ(modeOf("pic.txt"), 0644u);
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pic.txt"}) << "no temporary file stays";
}

TEST_F(SafeSave, ReplacesTheContentsAndKeepsThePermissionBits) {
    for (mode_t mode : {0600u, 0751u, 0444u}) {
        writeFile("pic.txt", "an older, longer picture\r\n");
        chmod("pic.txt", mode);
        EXPECT_EQ(saveFile("pic.txt", picture), SaveStatus::ok);
        EXPECT_EQ(readFile("pic.txt"), picture);
        EXPECT_EQ(modeOf("pic.txt"), mode);
    }
    EXPECT_EQ(saveFile("pic.txt", ""), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), "");
}

TEST_F(SafeSave, FollowsSymbolicLinksToTheirTarget) {
    fs::create_directory("sub");
    writeFile("sub/target.txt", "old");
    fs::create_symlink("target.txt", "sub/link");   // relative to the link's directory
    fs::create_symlink("sub/link", "outer");        // a chain of two
    fs::create_symlink("nowhere.txt", "dangling");

    EXPECT_EQ(saveFile("outer", picture), SaveStatus::ok);
    EXPECT_EQ(saveFile("dangling", "new"), SaveStatus::ok);

    EXPECT_TRUE(fs::is_symlink("outer"));
    EXPECT_TRUE(fs::is_symlink("sub/link"));
    EXPECT_EQ(readFile("sub/target.txt"), picture);
    EXPECT_TRUE(fs::is_symlink("dangling"));
    EXPECT_EQ(readFile("nowhere.txt"), "new");
}

TEST_F(SafeSave, PipeIsWrittenInPlace) {
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    int reader = open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(saveFile("pipe", picture), SaveStatus::ok);
    std::string got(picture.size() + 10, '\0');
    ssize_t n = read(reader, got.data(), got.size());
    close(reader);
    ASSERT_GT(n, 0);
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, picture);
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

TEST_F(SafeSave, PipeWithoutReaderFailsInsteadOfWaiting) {
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    EXPECT_EQ(saveFile("pipe", picture), SaveStatus::openFailed);
    EXPECT_EQ(appendFile("pipe", picture), SaveStatus::openFailed);
}

TEST_F(SafeSave, DirectoryOrEmptyNameCannotBeWritten) {
    fs::create_directory("pictures");
    writeFile("pictures/inside", "kept");
    EXPECT_EQ(saveFile("pictures", picture), SaveStatus::openFailed);
    EXPECT_EQ(appendFile("pictures", picture), SaveStatus::openFailed);
    EXPECT_EQ(saveFile("", picture), SaveStatus::openFailed);
    EXPECT_EQ(appendFile("", picture), SaveStatus::openFailed);
    EXPECT_TRUE(fs::is_directory("pictures"));
    EXPECT_EQ(readFile("pictures/inside"), "kept");
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pictures"});
}

TEST_F(SafeSave, MissingDirectoryCannotBeWritten) {
    EXPECT_EQ(saveFile("no/such/dir.txt", picture), SaveStatus::openFailed);
    EXPECT_EQ(appendFile("no/such/dir.txt", picture), SaveStatus::openFailed);
}

TEST_F(SafeSave, AppendAddsAfterTheLastByteOrCreates) {
    writeFile("pic.txt", "x\r\n\x1A");
    EXPECT_EQ(appendFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), "x\r\n\x1A" + picture);
    EXPECT_EQ(appendFile("new.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("new.txt"), picture);
    EXPECT_EQ(modeOf("new.txt"), 0644u);
}

// The seams: each fails the way a real disk or file system can.
int writeCalls;

ssize_t failingWrite(int, const void*, size_t) {
    errno = EIO;
    return -1;
}

// A few bytes reach the file, then the disk is full.
ssize_t fillingWrite(int fd, const void* data, size_t size) {
    if (writeCalls++ == 0) return ::write(fd, data, size < 3 ? size : 3);
    errno = ENOSPC;
    return -1;
}

// One byte per call: the loop must carry on with the rest.
ssize_t tricklingWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size > 0 ? 1 : 0);
}

int fullSync(int) {
    errno = ENOSPC;
    return -1;
}

int failingSync(int) {
    errno = EIO;
    return -1;
}

// The descriptor is gone either way, as with a real failed close.
int failingClose(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}

struct FailureCase {
    const char* what;
    FileOps ops;
    SaveStatus status;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class SaveFailure : public SafeSave, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        writeCalls = 0;
        writeFile("pic.txt", "the old picture\r\n");
        chmod("pic.txt", 0640);
        fileOps = GetParam().ops;
    }
};

TEST_P(SaveFailure, SaveReportsItAndKeepsTheOldFile) {
    EXPECT_EQ(saveFile("pic.txt", picture), GetParam().status);
    fileOps = systemFileOps;
    EXPECT_EQ(readFile("pic.txt"), "the old picture\r\n");
    EXPECT_EQ(modeOf("pic.txt"), 0640u);
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pic.txt"}) << "the temporary file is removed";
}

TEST_P(SaveFailure, SaveOfANewFileLeavesNothingBehind) {
    EXPECT_EQ(saveFile("new.txt", picture), GetParam().status);
    EXPECT_FALSE(fs::exists("new.txt"));
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pic.txt"});
}

TEST_P(SaveFailure, AppendReportsIt) {
    EXPECT_EQ(appendFile("pic.txt", picture), GetParam().status);
    fileOps = systemFileOps;
    std::string after = readFile("pic.txt");
    // Only a failed close comes after the bytes were safely on the disk.
    if (GetParam().status != SaveStatus::closeFailed) EXPECT_EQ(after, "the old picture\r\n");
    else EXPECT_EQ(after, "the old picture\r\n" + picture);
}

INSTANTIATE_TEST_SUITE_P(
    Seams, SaveFailure,
    ::testing::Values(
        FailureCase{"WriteFails", {failingWrite, ::fsync, ::close}, SaveStatus::writeFailed},
        FailureCase{"DiskFillsWhileWriting", {fillingWrite, ::fsync, ::close}, SaveStatus::diskFull},
        FailureCase{"DiskFullAtSync", {::write, fullSync, ::close}, SaveStatus::diskFull},
        FailureCase{"SyncFails", {::write, failingSync, ::close}, SaveStatus::writeFailed},
        FailureCase{"CloseFails", {::write, ::fsync, failingClose}, SaveStatus::closeFailed}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SafeSave, ShortWritesAreCarriedOn) {
    fileOps.write = tricklingWrite;
    EXPECT_EQ(saveFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(appendFile("pic.txt", "more"), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), picture + "more");
}

void writeTwoLines(std::FILE* file) {
    std::fputs("one\r\ntwo\r\n", file);
}

TEST(BytesWrittenBy, CapturesWhatTheWriterPutsOut) {
    std::string bytes = "left over";
    EXPECT_TRUE(bytesWrittenBy(writeTwoLines, bytes));
    EXPECT_EQ(bytes, "one\r\ntwo\r\n");
}

TEST(SaveFailureText, GermanLinesFillingTheNameWindowRow) {
    EXPECT_STREQ(saveFailureText(SaveStatus::ok), "");
    EXPECT_EQ(fromCp437(saveFailureText(SaveStatus::openFailed)), "  * Öffnen fehlgeschlagen *   ");
    EXPECT_EQ(fromCp437(saveFailureText(SaveStatus::writeFailed)), "  * Schreibfehler *           ");
    EXPECT_EQ(fromCp437(saveFailureText(SaveStatus::diskFull)), "  * Datenträger voll *        ");
    EXPECT_EQ(fromCp437(saveFailureText(SaveStatus::closeFailed)), "  * Fehler beim Schließen *   ");
}

}  // namespace
}  // namespace kritzl::test
