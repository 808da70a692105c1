// The recent-file list of mox: its menu entries and the profile file across runs.
#include <cerrno>
#include <fstream>

#include <unistd.h>

#include <QAction>

#include "profile.h"

#include "apprun.h"
#include "mox.h"

namespace {

namespace fs = std::filesystem;

// Fixture for tests that span several runs of the program: what one run writes to the profile at
// its end is what the next start() reads.
class RecentFilesTest : public AppRun {
protected:
    void open(const fs::path& path)
    {
        // The answer has to be queued before the command is sent, because the command is what
        // brings up the dialog that uses it.
        fileAnswers.push_back(path.string());
        command(ID_FILE_OPEN);
    }
    // Puts a profile in place for the next run, so it has to come before start(). The directory is
    // created first because a test may begin without one, and binary mode keeps "\r\n" in the text
    // as given.
    void writeIni(const std::string& text) const
    {
        fs::create_directories(configDir);
        std::ofstream(iniPath(), std::ios::binary) << text;
    }
    std::vector<std::string> recentEntries() const
    {
        const std::vector<std::string> texts = popupTexts(0);
        // Cuts the list out of the File menu: five items stand before it (New, Open, Save, Save
        // As, a separator) and two after it (a separator and Exit). The eight items of a fresh
        // menu leave one, the placeholder; with four recent files there are eleven, which leaves
        // four.
        return std::vector<std::string>(texts.begin() + 5, texts.end() - 2);
    }
    // Starts and opens first.txt, then second.txt.
    void startWithTwoOpened()
    {
        first = file("first.txt");
        second = file("second.txt");
        start();
        open(first);
        open(second);
    }

    fs::path first;
    fs::path second;
};

TEST_F(RecentFilesTest, TwoOpenedFilesAreWrittenAndListedInTheNextRun)
{
    startWithTwoOpened();
    EXPECT_EQ(recentEntries(), (std::vector<std::string>{"&1 " + second.string(), "&2 " + first.string()}));
    stop();

    // The file opened last comes first, in the profile as in the menu.
    EXPECT_EQ(iniText(), "[Recent File List]\nFile1=" + second.string() + "\nFile2=" + first.string() + "\n");

    start();
    EXPECT_EQ(recentEntries(), (std::vector<std::string>{"&1 " + second.string(), "&2 " + first.string()}));
    EXPECT_TRUE(menuAction(ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_TRUE(menuAction(ID_FILE_MRU_FILE2)->isEnabled());
}

TEST_F(RecentFilesTest, KeepsFourMostRecentFirstWithoutDuplicates)
{
    std::vector<fs::path> files;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        files.push_back(file(name));
    start();
    for (const fs::path& f : files)
        open(f);
    // After five files the list is e, d, c, b, and a has dropped out. Opening c again moves it to
    // the front instead of adding it twice, which gives c, e, d, b.
    open(files[2]);
    EXPECT_EQ(recentEntries(), (std::vector<std::string>{"&1 " + files[2].string(), "&2 " + files[4].string(),
                                                         "&3 " + files[3].string(), "&4 " + files[1].string()}));
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensThatFile)
{
    startWithTwoOpened();
    menuAction(ID_FILE_MRU_FILE2)->trigger();
    // The title shows the file's name in capitals and without its directory, while the menu entry
    // keeps the full path as it was given.
    EXPECT_EQ(title(), "MOX Windows Application - FIRST.TXT");
    EXPECT_EQ(recentEntries()[0], "&1 " + first.string());
}

TEST_F(RecentFilesTest, ExitWritesTheListAndLeavesTheWindowOpen)
{
    const fs::path first = file("first.txt");
    start();
    open(first);
    // Opening a file writes nothing yet; the profile first appears when ExitInstance runs.
    ASSERT_FALSE(fs::exists(iniPath()));
    theApp.ExitInstance();
    EXPECT_EQ(iniText(), "[Recent File List]\nFile1=" + first.string() + "\n");
    EXPECT_NE(AfxGetMainWnd(), nullptr);
}

TEST_F(RecentFilesTest, ARunWithoutRecentFilesCreatesNoProfile)
{
    start();
    stop();
    EXPECT_FALSE(fs::exists(iniPath()));
}

TEST_F(RecentFilesTest, OtherSectionsAndKeysSurviveAWrite)
{
    // The section name is in small letters here and is still found, and its spelling is kept.
    // File1 is replaced where it stands, while the new File2 goes after Other=x, the section's
    // last key, and before the blank line.
    writeIni("; kept\n[settings]\nPreviewPages=2\n\n[recent file list]\nFile1=/old/one\nOther=x\n\n[More]\nk=v\n");
    const fs::path first = file("first.txt");
    start();
    EXPECT_EQ(recentEntries(), (std::vector<std::string>{"&1 /old/one"}));
    open(first);
    stop();
    EXPECT_EQ(iniText(), "; kept\n[settings]\nPreviewPages=2\n\n[recent file list]\nFile1=" + first.string() +
                             "\nOther=x\nFile2=/old/one\n\n[More]\nk=v\n");
}

TEST_F(RecentFilesTest, AMissingOrMalformedProfileGivesAnEmptyList)
{
    // The cases are an empty file, a section header without its closing bracket, so that File1
    // lies in no section, and a section whose keys have no "=" or no value.
    for (const char* text : {"", "garbage without sections\n=\n[Recent File List\nFile1=/x\n",
                             "[Recent File List]\nFile1\nFile2=\n"}) {
        writeIni(text);
        start();
        EXPECT_EQ(recentEntries(), (std::vector<std::string>{"Recent File"})) << text;
        EXPECT_FALSE(menuAction(ID_FILE_MRU_FILE1)->isEnabled());
        // Each text needs a run of its own, since the profile is read at the start.
        stop();
    }
}

// Each would come back as another name, or as lines of its own; a full
// path cannot start with a blank.
TEST_F(RecentFilesTest, PathsTheProfileCannotHoldAreListedForThisRunOnly)
{
    const fs::path plain = file("plain.txt");
    start();
    open(plain);
    // What the second run must list: only the plain path, as entry 1. It was fourth when the first
    // run ended, but paths that are not written leave no gap in the numbering.
    std::vector<std::string> listed{"&1 " + plain.string()};
    for (const char* name : {"two\n[Settings]\nPreviewPages=7", "trailing ", "cr\r"}) {
        const fs::path odd = file(name);
        open(odd);
        EXPECT_EQ(recentEntries()[0], "&1 " + odd.string()) << name;
    }
    stop();
    EXPECT_EQ(iniText(), "[Recent File List]\nFile1=" + plain.string() + "\n");
    start();
    EXPECT_EQ(recentEntries(), listed);
}

// The odd path pushes the oldest out of the full list; what is written
// instead of it must not bring that one back.
TEST_F(RecentFilesTest, AnEntryPushedOutOfTheListStaysOutWhenAPathIsNotWritten)
{
    writeIni("[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\nFile4=/d\n");
    start();
    open(file("trailing "));
    stop();
    // The list in memory is the odd path, then /a, /b and /c. The three that can be written take
    // File1 to File3, and the old File4 line has to go, or /d would return in the next run.
    EXPECT_EQ(iniText(), "[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\n");
}

// Takes the place of write() and fails as a full disk does: it returns -1 with errno set and
// stores nothing.
ssize_t diskFullWrite(int, const void*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}

TEST_F(RecentFilesTest, AFailedProfileWriteKeepsTheOldFileAndIsReported)
{
    // The "\r\n" line ends are part of the check: the successful write at the end has to keep
    // them, also on the line it adds.
    const std::string old = "[Recent File List]\r\nFile1=/old/one\r\n";
    writeIni(old);
    const fs::path first = file("first.txt");
    start();
    open(first);
    afx::profileWrite = diskFullWrite;
    testing::internal::CaptureStderr();
    theApp.ExitInstance();
    const std::string traced = testing::internal::GetCapturedStderr();
    // The real write has to be back before stop(), which saves the list again and must succeed
    // this time.
    afx::profileWrite = ::write;
    EXPECT_EQ(iniText(), old);
    EXPECT_NE(traced.find("cannot write " + iniPath().string()), std::string::npos) << traced;
    EXPECT_NE(AfxGetMainWnd(), nullptr);
    stop();
    EXPECT_EQ(iniText(), "[Recent File List]\r\nFile1=" + first.string() + "\r\nFile2=/old/one\r\n");
}

} // namespace
