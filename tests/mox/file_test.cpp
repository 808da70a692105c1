// mox's File commands on its empty documents: New, Open, Save, Save As,
// their titles, and every failure message.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "docfile.h"
#include "recentfiles.h"
#include "apprun.h"
#include "mox.h"

namespace {

namespace fs = std::filesystem;

using FileTest = AppRun;

TEST_F(FileTest, OpenTakesTheFileNameInCapitalsAndNewGoesBack)
{
    const fs::path picture = file("picture.txt", "some text");
    start();
    fileAnswers.push_back(picture.string());
    command(ID_FILE_OPEN);
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(fileDialogs[0].open);
    // Only the title uses capitals and drops the directory; the document's path keeps the spelling
    // it was opened with.
    EXPECT_EQ(title(), "MOX Windows Application - PICTURE.TXT");
    EXPECT_EQ(document()->GetPathName(), picture.string());
    EXPECT_EQ(readFile(picture), "some text");

    command(ID_FILE_NEW);
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
    EXPECT_EQ(document()->GetPathName(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileTest, NewAndOpenKeepTheOneDocumentFrameAndView)
{
    const fs::path picture = file("picture.txt");
    start();
    // The pointers are compared after New and Open: both commands must reuse these objects, not
    // replace them with fresh ones.
    CFrameWnd* const firstFrame = frame();
    CDocument* const firstDocument = document();
    CView* const firstView = frame()->GetActiveView();
    command(ID_FILE_NEW);
    fileAnswers.push_back(picture.string());
    command(ID_FILE_OPEN);
    EXPECT_EQ(frame(), firstFrame);
    EXPECT_EQ(document(), firstDocument);
    EXPECT_EQ(frame()->GetActiveView(), firstView);
}

TEST_F(FileTest, CancellingOpenChangesNothing)
{
    start();
    // An empty optional stands for a dialog that the user cancels.
    fileAnswers.push_back(std::nullopt);
    command(ID_FILE_OPEN);
    EXPECT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
    EXPECT_EQ(theApp.GetRecentFileList()->GetSize(), 0u);
}

TEST_F(FileTest, SaveAsWritesAnEmptyFileAndTakesItsName)
{
    const fs::path target = workDir / "sketch.mox";
    start();
    fileAnswers.push_back(target.string());
    command(ID_FILE_SAVE_AS);
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_FALSE(fileDialogs[0].open);
    EXPECT_EQ(fileDialogs[0].title, "File Save As");
    EXPECT_EQ(fileDialogs[0].filter, "All Files (*.*)");
    // A document without a path proposes its title as the file name.
    EXPECT_EQ(fileDialogs[0].fileName, "Mox");
    ASSERT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(title(), "MOX Windows Application - SKETCH.MOX");
    EXPECT_EQ((*theApp.GetRecentFileList())[0], target.string());
}

TEST_F(FileTest, SaveOnANewDocumentAsksForAName)
{
    start();
    command(ID_FILE_SAVE);
    // No answer is queued here. The test looks only at the dialog that Save asks for and at the
    // title, which must not change.
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_FALSE(fileDialogs[0].open);
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
}

TEST_F(FileTest, SaveRewritesAWritableFileEmptyWithoutAsking)
{
    const fs::path picture = file("picture.txt", "old content");
    start();
    fileAnswers.push_back(picture.string());
    command(ID_FILE_OPEN);
    command(ID_FILE_SAVE);
    // The one dialog is the one from Open; Save must not add a second. The documents hold no data,
    // so saving cuts the file to zero bytes.
    EXPECT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fs::file_size(picture), 0u);
    EXPECT_TRUE(messages.empty());
}

// No write bit at all: read-only even for a user who could write it anyway.
TEST_F(FileTest, SaveOnAReadOnlyOrVanishedFileBecomesSaveAs)
{
    const fs::path readOnly = file("readonly.txt", "keep me");
    const fs::path vanished = file("vanished.txt");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    start();
    for (const fs::path& path : {readOnly, vanished}) {
        // Clearing the list in each round keeps the indexes fixed: 0 is the dialog from Open, 1
        // the one Save falls back to.
        fileDialogs.clear();
        fileAnswers.push_back(path.string());
        command(ID_FILE_OPEN);
        // The file has to exist while it is opened and be gone before Save, so it is removed
        // between the two commands.
        if (path == vanished)
            fs::remove(vanished);
        command(ID_FILE_SAVE);
        ASSERT_EQ(fileDialogs.size(), 2u) << path;
        EXPECT_FALSE(fileDialogs[1].open);
        // For a document that has a path, the whole path is proposed, not a shortened title.
        EXPECT_EQ(fileDialogs[1].fileName, path.string());
    }
    EXPECT_EQ(readFile(readOnly), "keep me");
    EXPECT_FALSE(fs::exists(vanished));
    EXPECT_TRUE(messages.empty());
}

// With no working directory a relative name cannot be made absolute.
TEST_F(FileTest, ARelativeNameIsKeptAsGivenWhenTheWorkingDirectoryIsGone)
{
    start();
    const fs::path home = fs::current_path();
    const fs::path gone = workDir / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    // Linux allows the current directory to be removed; from then on it can no longer be looked up
    // by name.
    fs::remove(gone);
    EXPECT_NO_THROW(document()->SetPathName("sketch.mox"));
    // The working directory belongs to the whole process, so it is put back before the remaining
    // checks. EXPECT_NO_THROW catches an exception from the call above, so this line is reached
    // even then.
    fs::current_path(home);
    EXPECT_EQ(document()->GetPathName(), "sketch.mox");
    EXPECT_EQ(title(), "MOX Windows Application - SKETCH.MOX");
}

// A save that fails once the file is there takes away a file it created,
// never one the user chose to overwrite.
TEST_F(FileTest, AFailedSaveAsRemovesOnlyTheFileItCreated)
{
    const fs::path created = workDir / "new.mox";
    const fs::path existing = file("existing.mox", "old content");
    start();
    // Makes each save report an I/O error until the handler is taken away again. It is set through
    // a free function, not the fixture, so the test resets it itself.
    AfxSetSaveFaultHandler([](const std::string&) { return EIO; });
    for (const fs::path& path : {created, existing}) {
        messages.clear();
        fileAnswers.push_back(path.string());
        command(ID_FILE_SAVE_AS);
        ASSERT_EQ(messages.size(), 1u) << path;
        EXPECT_EQ(messages[0].text, "An unexpected error occured while writing " + path.string() + ".");
        EXPECT_EQ(title(), "MOX Windows Application - Mox");
    }
    AfxSetSaveFaultHandler(nullptr);
    EXPECT_FALSE(fs::exists(created));
    // Only the existence of the overwritten file is checked, not what it still holds.
    EXPECT_TRUE(fs::exists(existing));
}

struct ProposalCase {
    const char* title;
    const char* proposal;

    friend void PrintTo(const ProposalCase& c, std::ostream* out) { *out << '"' << c.title << '"'; }
};

class ProposalTest : public AppRun, public testing::WithParamInterface<ProposalCase> {};

// The document has no path, so the proposal comes from its title: cut before the first space, #,
// %, semicolon, slash or backslash, and to at most eight characters. "My picture" gives "My", and
// "ABCDEFGHIJK" loses its last three letters.
TEST_P(ProposalTest, SaveAsProposesTheTitleCutToAFileName)
{
    start();
    document()->SetTitle(GetParam().title);
    command(ID_FILE_SAVE_AS);
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].fileName, GetParam().proposal);
}

INSTANTIATE_TEST_SUITE_P(Titles, ProposalTest,
                         testing::Values(ProposalCase{"Mox", "Mox"}, ProposalCase{"ABCDEFGHIJK", "ABCDEFGH"},
                                         ProposalCase{"My picture", "My"}, ProposalCase{"no#1", "no"},
                                         ProposalCase{"50%off", "50"}, ProposalCase{"a;b", "a"},
                                         ProposalCase{"dir/name", "dir"}, ProposalCase{"dir\\name", "dir"},
                                         ProposalCase{"ABCDEFGH IJ", "ABCDEFGH"}));

// Each failure shows its message, captioned with the application title,
// and leaves the document as it was.
struct FailureCase {
    // Serves twice: failingPath picks the kind of failure by it, and the test's name is built from
    // it. A name may repeat only with a different command, as "directory" does.
    const char* name;
    UINT command;
    const char* message; // %1: the path

    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class FailureTest : public AppRun, public testing::WithParamInterface<FailureCase> {
protected:
    // A path that fails the way the case's name says; holds a lock if needed.
    std::string failingPath(const std::string& kind)
    {
        if (kind == "missing")
            return (workDir / "missing.txt").string();
        if (kind == "missingDirectory")
            return (workDir / "no such directory" / "file.txt").string();
        if (kind == "directory") {
            fs::create_directory(workDir / "folder");
            return (workDir / "folder").string();
        }
        if (kind == "device")
            return "/dev/full";
        if (kind == "symlinkLoop") {
            // The link points to its own name in the same directory, so following it never ends
            // and the system gives up with an error.
            fs::create_symlink("loop", workDir / "loop");
            return (workDir / "loop" / "file.txt").string();
        }
        if (kind == "noFileHandleLeft") {
            const fs::path path = file("plenty.txt");
            // The sanitizers check object types through a pipe of their own:
            // let them see this path once while file handles are left.
            fileAnswers.push_back((workDir / "missing.txt").string());
            // This open fails and shows a message of its own, which is cleared so that the test
            // later counts just one.
            command(ID_FILE_OPEN);
            messages.clear();
            ::getrlimit(RLIMIT_NOFILE, &m_limit);
            // The next file would get the lowest free number: allow none from there.
            const int lowestFree = ::open("/dev/null", O_RDONLY);
            ::close(lowestFree);
            rlimit exhausted = m_limit;
            // The limit is one above the highest number allowed. If 0 to 6 are in use, the lowest
            // free number is 7 and a limit of 7 leaves none. Only the soft limit is lowered, so
            // the process may raise it again afterwards.
            exhausted.rlim_cur = static_cast<rlim_t>(lowestFree);
            ::setrlimit(RLIMIT_NOFILE, &exhausted);
            m_limited = true;
            return path.string();
        }
        // The two lock cases end up here. An exclusive lock keeps even readers out, a shared one
        // only writers. The descriptor stays open because closing it would release the lock; flock
        // also conflicts between two separate opens within one process.
        const fs::path locked = file("locked.txt", "in use");
        m_lockFd = ::open(locked.c_str(), O_RDONLY);
        ::flock(m_lockFd, kind == "lockedForWriting" ? LOCK_EX : LOCK_SH);
        return locked.string();
    }
    void TearDown() override
    {
        // The limit is restored first, so that the rest of the cleanup can open files again.
        if (m_limited)
            ::setrlimit(RLIMIT_NOFILE, &m_limit);
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        AppRun::TearDown();
    }

private:
    int m_lockFd = -1;
    bool m_limited = false;
    rlimit m_limit{};
};

TEST_P(FailureTest, ShowsTheMessageAndLeavesTheDocument)
{
    start();
    // This comes after start because one kind runs a command itself and then leaves no file handle
    // free for anything the program would still have to open.
    const std::string path = failingPath(GetParam().name);
    fileAnswers.push_back(path);
    command(GetParam().command);

    std::string expected = GetParam().message;
    // Some messages name no path; they are compared as they stand.
    if (const std::size_t at = expected.find("%1"); at != std::string::npos)
        expected.replace(at, 2, path);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, expected);
    EXPECT_EQ(messages[0].caption, "MOX Windows Application");
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
    EXPECT_EQ(document()->GetPathName(), "");
    EXPECT_EQ(theApp.GetRecentFileList()->GetSize(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    testing::Values(
        FailureCase{"missing", ID_FILE_OPEN,
                    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        FailureCase{"missingDirectory", ID_FILE_SAVE_AS,
                    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        FailureCase{"directory", ID_FILE_OPEN, "Unable to read from %1, it is opened by someone else."},
        FailureCase{"directory", ID_FILE_SAVE_AS,
                    "Unable to write to %1, it is read-only or opened by someone else."},
        FailureCase{"device", ID_FILE_SAVE_AS, "An unexpected error occured while writing %1."},
        FailureCase{"noFileHandleLeft", ID_FILE_OPEN, "An unexpected error occured while reading %1."},
        FailureCase{"symlinkLoop", ID_FILE_OPEN, "Failed to open document."},
        FailureCase{"symlinkLoop", ID_FILE_SAVE_AS, "Failed to save document."},
        FailureCase{"lockedForWriting", ID_FILE_OPEN, "Failed to open document."},
        FailureCase{"lockedForReading", ID_FILE_SAVE_AS, "Failed to save document."}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        // The command is added because the same kind of failure can occur for both, giving
        // directoryOpen and directorySaveAs.
        return std::string(info.param.name) + (info.param.command == ID_FILE_OPEN ? "Open" : "SaveAs");
    });

// A save that fails keeps what the file held: it is truncated only once it
// is ours alone.
TEST_F(FailureTest, AFailedSaveLeavesAnExistingFileWhole)
{
    start();
    // The kind is passed directly: this is a plain fixture test without a parameter, so GetParam
    // cannot be used here.
    const std::string path = failingPath("lockedForReading");
    fileAnswers.push_back(path);
    command(ID_FILE_SAVE_AS);
    // The shared lock is still held at this point, but flock locks are advisory and do not stop a
    // plain read.
    EXPECT_EQ(readFile(path), "in use");
}

} // namespace
