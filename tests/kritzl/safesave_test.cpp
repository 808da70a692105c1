// Saving and appending files: exact bytes, the old contents kept through
// every failure, links followed, pipes written in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "file_test_support.h"
#include "safesave.h"

namespace kritzl::test {
namespace {

namespace fs = std::filesystem;

const std::string picture = "ab\r\n\r\n  \xC9\xCD\xBB\r\n";

class SafeSave : public ::testing::Test {
protected:
    FileWorkspace dir;
    // umask returns the mask it replaces, so one call sets 022 and remembers the old value. New
    // files then get 0666 less 022, which is 0644. The mask belongs to the whole process, hence
    // the restore in TearDown.
    mode_t oldMask = umask(022);

    void TearDown() override { umask(oldMask); }

    static mode_t modeOf(const char* name) {
        struct stat info;
        EXPECT_EQ(stat(name, &info), 0);
        // 07777 drops the file type but keeps the set-ID and sticky bits beside the permissions.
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
    // Root may write a write-protected file; anyone else may not.
    const bool root = geteuid() == 0;
    // 0600 and 0751 carry the owner's write bit, 0444 does not: for an ordinary user that round
    // must give openFailed and leave the old text.
    for (mode_t mode : {0600u, 0751u, 0444u}) {
        // The old text is 26 bytes against 13, so a tail left over from a plain overwrite would
        // show.
        writeFile("pic.txt", "an older, longer picture\r\n");
        chmod("pic.txt", mode);
        const bool writable = root || (mode & S_IWUSR);
        EXPECT_EQ(saveFile("pic.txt", picture), writable ? SaveStatus::ok : SaveStatus::openFailed);
        EXPECT_EQ(readFile("pic.txt"), writable ? picture : "an older, longer picture\r\n");
        EXPECT_EQ(modeOf("pic.txt"), mode);
        // The last round ends at 0444, which would make the empty save below fail for an ordinary
        // user.
        chmod("pic.txt", 0600);
    }
    // Empty contents are a valid save and give a file of length zero.
    EXPECT_EQ(saveFile("pic.txt", ""), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), "");
}

// Serves as both user and group id in the calls below.
constexpr uid_t nobody = 65534;

// Runs the steps in a child process as an ordinary user (nobody, when the
// tests run as root) in a directory of its own; gives the child's exit code.
int runAsUser(const fs::path& dir, int (*steps)()) {
    // Test failures recorded in the child would not reach the parent, so the steps report through
    // the exit code alone.
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // The groups go first: once setuid has given root away, setgroups and setgid would be
        // refused.
        bool dropped = geteuid() != 0 ||
                       (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
        // _exit leaves without the parent's exit handlers and without flushing copied output
        // buffers a second time. Code 100 means that the user change or the chdir failed, so the
        // steps never ran.
        _exit(dropped && chdir(dir.c_str()) == 0 ? steps() : 100);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and gives -1, the same as a failed fork.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class OrdinaryUser : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override {
        if (geteuid() == 0) {
            // The child must create files here as nobody, so a directory made by root is handed
            // over first.
            ASSERT_EQ(chown(dir.path().c_str(), nobody, nobody), 0);
        }
    }
};

int saveOverOwnWriteProtectedFile() {
    writeFile("pic.txt", "kept");
    // Code 101 tells a failed setup apart from a status of saveFile; 100 is taken by runAsUser.
    if (chmod("pic.txt", 0444) != 0) return 101;
    return static_cast<int>(saveFile("pic.txt", picture));
}

int saveOverOwnWritableFile() {
    writeFile("pic.txt", "old");
    return static_cast<int>(saveFile("pic.txt", picture));
}

// The directory may be written, so only the file's own protection stops a
// rename from replacing it.
TEST_F(OrdinaryUser, WriteProtectedFileIsLeftAlone) {
    EXPECT_EQ(runAsUser(dir.path(), saveOverOwnWriteProtectedFile), static_cast<int>(SaveStatus::openFailed));
    EXPECT_EQ(readFile(dir.file("pic.txt")), "kept");
    struct stat info;
    ASSERT_EQ(stat(dir.file("pic.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no temporary file stays";
}

TEST_F(OrdinaryUser, OwnWritableFileIsReplaced) {
    EXPECT_EQ(runAsUser(dir.path(), saveOverOwnWritableFile), static_cast<int>(SaveStatus::ok));
    EXPECT_EQ(readFile(dir.file("pic.txt")), picture);
}

TEST_F(SafeSave, RootSavingAnotherUsersFileKeepsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    writeFile("pic.txt", "old");
    ASSERT_EQ(chown("pic.txt", nobody, nobody), 0);
    // The mode comes after chown, because changing the owner may clear the set-group-ID bit that
    // this test wants to find again.
    ASSERT_EQ(chmod("pic.txt", 02750), 0);
    EXPECT_EQ(saveFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), picture);
    struct stat info;
    ASSERT_EQ(stat("pic.txt", &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 02750u);
}

TEST_F(SafeSave, FollowsSymbolicLinksToTheirTarget) {
    fs::create_directory("sub");
    writeFile("sub/target.txt", "old");
    fs::create_symlink("target.txt", "sub/link");   // relative to the link's directory
    fs::create_symlink("sub/link", "outer");        // a chain of two
    fs::create_symlink("nowhere.txt", "dangling");

    // outer leads to sub/link, whose target.txt counts from sub. Resolved from the workspace
    // instead, the save would create a second target.txt and leave the old one unchanged.
    EXPECT_EQ(saveFile("outer", picture), SaveStatus::ok);
    // The missing target is created under the name that the link holds.
    EXPECT_EQ(saveFile("dangling", "new"), SaveStatus::ok);

    // A rename onto the link's own name would have put a regular file here.
    EXPECT_TRUE(fs::is_symlink("outer"));
    EXPECT_TRUE(fs::is_symlink("sub/link"));
    EXPECT_EQ(readFile("sub/target.txt"), picture);
    EXPECT_TRUE(fs::is_symlink("dangling"));
    EXPECT_EQ(readFile("nowhere.txt"), "new");
}

TEST_F(SafeSave, LinkLoopIsAnOpenFailureAndStays) {
    fs::create_symlink("self", "self");
    // The first argument is the target: ping leads to pong, and pong back to ping.
    fs::create_symlink("pong", "ping");
    fs::create_symlink("ping", "pong");
    for (const char* name : {"self", "ping"}) {
        EXPECT_EQ(saveFile(name, picture), SaveStatus::openFailed) << name;
        EXPECT_EQ(appendFile(name, picture), SaveStatus::openFailed) << name;
    }
    EXPECT_EQ(fs::read_symlink("self"), "self");
    EXPECT_EQ(fs::read_symlink("ping"), "pong");
    EXPECT_EQ(fs::read_symlink("pong"), "ping");
    EXPECT_EQ(directoryOrder().size(), 3u) << "no temporary file stays";
}

TEST_F(SafeSave, PipeIsWrittenInPlace) {
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    // A nonblocking open for reading succeeds at once without a writer, and gives saveFile the
    // reader it needs. The 13 bytes fit in the pipe's buffer, so one thread can write first and
    // read afterwards.
    int reader = open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(saveFile("pipe", picture), SaveStatus::ok);
    // Ten bytes of room to spare let surplus output show.
    std::string got(picture.size() + 10, '\0');
    ssize_t n = read(reader, got.data(), got.size());
    close(reader);
    ASSERT_GT(n, 0);
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, picture);
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

// An ordinary open for writing blocks until a reader comes, which would hang the test here.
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
    // The listing also shows that no stray file was left beside the directory.
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pictures"});
}

// Neither call creates missing parent directories.
TEST_F(SafeSave, MissingDirectoryCannotBeWritten) {
    EXPECT_EQ(saveFile("no/such/dir.txt", picture), SaveStatus::openFailed);
    EXPECT_EQ(appendFile("no/such/dir.txt", picture), SaveStatus::openFailed);
}

TEST_F(SafeSave, AppendAddsAfterTheLastByteOrCreates) {
    // The last byte is 0x1A, and the new bytes must follow it: 4 and 13 make 17.
    writeFile("pic.txt", "x\r\n\x1A");
    EXPECT_EQ(appendFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), "x\r\n\x1A" + picture);
    EXPECT_EQ(appendFile("new.txt", picture), SaveStatus::ok);
    EXPECT_EQ(readFile("new.txt"), picture);
    EXPECT_EQ(modeOf("new.txt"), 0644u);
    fs::create_symlink("made-by-append.txt", "dangling");
    EXPECT_EQ(appendFile("dangling", picture), SaveStatus::ok);
    EXPECT_TRUE(fs::is_symlink("dangling"));
    EXPECT_EQ(readFile("made-by-append.txt"), picture);
}

// The seams: each fails the way a real disk or file system can.
int writeCalls;

// A few bytes reach the file, then the disk is full.
ssize_t fillingWrite(int fd, const void* data, size_t size) {
    // For the picture the first call takes 3 of 13 bytes, so the caller has to come back for the
    // rest and meets the error. The count runs on until SetUp clears it.
    if (writeCalls++ == 0) return ::write(fd, data, size < 3 ? size : 3);
    errno = ENOSPC;
    return -1;
}

// One byte per call: the loop must carry on with the rest.
ssize_t tricklingWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size > 0 ? 1 : 0);
}

// Differs from failingSync only in errno, which is what must separate diskFull from writeFailed.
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
    // Set after the real close, which could change errno itself.
    errno = EIO;
    return -1;
}

// The text in what is also the test's name, so it must be unique and made of letters and digits.
struct FailureCase {
    const char* what;
    FileOps ops;
    SaveStatus status;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class SaveFailure : public SafeSave, public ::testing::WithParamInterface<FailureCase> {
protected:
    // The old file is put in place before the faulty functions are installed. Its mode 0640
    // differs from the 0644 of a new file, so a replacement that lost the mode would show.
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

// With DiskFillsWhileWriting 3 bytes follow the old 17 before the error; the file must be back at
// 17. After a failed sync or close the whole picture has been written and must go again.
TEST_P(SaveFailure, AppendReportsItAndCutsTheFileBack) {
    EXPECT_EQ(appendFile("pic.txt", picture), GetParam().status);
    fileOps = systemFileOps;
    EXPECT_EQ(readFile("pic.txt"), "the old picture\r\n");
    EXPECT_EQ(modeOf("pic.txt"), 0640u);
}

// A file that the append itself created must be removed, not cut back to zero length.
TEST_P(SaveFailure, AppendToANewNameLeavesNothingBehind) {
    EXPECT_EQ(appendFile("new.txt", picture), GetParam().status);
    EXPECT_EQ(directoryOrder(), std::vector<std::string>{"pic.txt"});
}

// The braces fill FileOps in the order write, sync, close. Each of the five cases runs through the
// four tests above.
INSTANTIATE_TEST_SUITE_P(
    Seams, SaveFailure,
    ::testing::Values(
        FailureCase{"WriteFails", {failingWrite, ::fsync, ::close}, SaveStatus::writeFailed},
        FailureCase{"DiskFillsWhileWriting", {fillingWrite, ::fsync, ::close}, SaveStatus::diskFull},
        FailureCase{"DiskFullAtSync", {::write, fullSync, ::close}, SaveStatus::diskFull},
        FailureCase{"SyncFails", {::write, failingSync, ::close}, SaveStatus::writeFailed},
        FailureCase{"CloseFails", {::write, ::fsync, failingClose}, SaveStatus::closeFailed}),
    [](const auto& info) { return std::string(info.param.what); });

// One byte per call means 13 calls for the picture and 4 for the appended word.
TEST_F(SafeSave, ShortWritesAreCarriedOn) {
    fileOps.write = tricklingWrite;
    EXPECT_EQ(saveFile("pic.txt", picture), SaveStatus::ok);
    EXPECT_EQ(appendFile("pic.txt", "more"), SaveStatus::ok);
    EXPECT_EQ(readFile("pic.txt"), picture + "more");
}

TEST(SaveFailureReason, PlainGermanForEachFailure) {
    // Success gives an empty text, not a null pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(saveFailureReason(SaveStatus::ok), "");
    EXPECT_STREQ(saveFailureReason(SaveStatus::openFailed), "Öffnen fehlgeschlagen");
    EXPECT_STREQ(saveFailureReason(SaveStatus::writeFailed), "Schreibfehler");
    EXPECT_STREQ(saveFailureReason(SaveStatus::diskFull), "Datenträger voll");
    EXPECT_STREQ(saveFailureReason(SaveStatus::closeFailed), "Fehler beim Schließen");
}

}  // namespace
}  // namespace kritzl::test
