// The profile file: lookups without regard to case, writes that keep the
// rest of the file, nothing escaped; and the recent-file list in it.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "profile.h"
#include "recentfiles.h"

namespace {

namespace fs = std::filesystem;

// Exercises the profile file through real files in a scratch directory. fromText writes given
// bytes and loads them, saved writes a profile elsewhere and returns the bytes, and the tests
// compare those bytes exactly, so a change in line endings or order shows up. Two derived fixtures
// swap the global write and sync hooks, to make a save fail halfway or to record the order of its
// steps, and put the real calls back in TearDown, because the hooks outlive a test.
class ProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. The directory is only
        // cleared here, not created, so a test that never calls fromText starts without it.
        dir = fs::temp_directory_path() / ("profile_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    afx::ProfileFile fromText(const std::string& text)
    {
        fs::create_directories(dir);
        // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
        // statement, so load sees the whole text.
        std::ofstream(dir / "X.INI", std::ios::binary) << text;
        return afx::ProfileFile::load((dir / "X.INI").string());
    }
    std::string saved(const afx::ProfileFile& profile)
    {
        // Nothing here creates `sub`, so save has to make the missing directories itself.
        EXPECT_TRUE(profile.save((dir / "sub" / "Y.INI").string()));
        return contents(dir / "sub" / "Y.INI");
    }

    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir;
};

TEST_F(ProfileTest, FindsSectionsAndKeysWithoutRegardToCase)
{
    // The blanks around the equals sign and after the path are not part of key or value, and File1
    // in the second section must not answer for the first.
    const afx::ProfileFile profile = fromText("[Recent File List]\r\nFILE1 = /a b/c.txt \r\n[Other]\r\nFile1=no\r\n");
    EXPECT_EQ(profile.get("recent file list", "file1"), "/a b/c.txt");
    EXPECT_EQ(profile.get("Other", "File1"), "no");
    EXPECT_EQ(profile.get("Other", "File2"), std::nullopt);
    EXPECT_EQ(profile.get("Missing", "File1"), std::nullopt);
}

TEST_F(ProfileTest, AMissingFileReadsEmptyAndAWriteCreatesItUnescaped)
{
    afx::ProfileFile profile = afx::ProfileFile::load((dir / "none.ini").string());
    EXPECT_EQ(profile.get("Recent File List", "File1"), std::nullopt);
    EXPECT_EQ(saved(profile), "");
    profile.set("Recent File List", "File1", "/x/with blank, comma\\back");
    EXPECT_EQ(saved(profile), "[Recent File List]\nFile1=/x/with blank, comma\\back\n");
}

TEST_F(ProfileTest, WritesReplaceInPlaceAndKeepEverythingElse)
{
    afx::ProfileFile profile = fromText("; comment\n[A]\nk=1\nz=2\n\n[B]\nq=3\n");
    profile.set("a", "K", "9");
    profile.set("A", "new", "n");
    profile.set("C", "c", "c");
    // The first set finds k=1 despite the case and rewrites the line with the caller's spelling,
    // K=9. The key `new` goes after the last pair of [A], ahead of the blank line, and the unknown
    // section C is appended after a blank line of its own.
    EXPECT_EQ(saved(profile), "; comment\n[A]\nK=9\nz=2\nnew=n\n\n[B]\nq=3\n\n[C]\nc=c\n");
}

TEST_F(ProfileTest, MalformedLinesAreSkippedAndKept)
{
    // Without its closing bracket, "[Broken" opens no section, so the k=1 below it belongs to none
    // and the later set must pass it by.
    afx::ProfileFile profile = fromText("junk\n[Broken\nk=1\n[S]\nnot a pair\nk=2\n");
    EXPECT_EQ(profile.get("S", "k"), "2");
    EXPECT_EQ(profile.get("Broken", "k"), std::nullopt);
    profile.set("S", "k", "3");
    EXPECT_EQ(saved(profile), "junk\n[Broken\nk=1\n[S]\nnot a pair\nk=3\n");
}

TEST_F(ProfileTest, RecentFilesReadInOrderSkippingEmptyAndRepeatedEntries)
{
    CRecentFileList list;
    list.ReadList(fromText("[Recent File List]\nFile1=/one\nFile2=\nFile3=/one\nFile4=/four\nFile5=/five\n"));
    // File2 is empty and File3 repeats File1, which leaves /one and /four. File5 is not taken up
    // although there is room, since entries count only up to File4.
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list[0], "/one");
    EXPECT_EQ(list[1], "/four");
}

TEST_F(ProfileTest, RecentFilesWriteEveryEntryTheyHave)
{
    CRecentFileList list;
    for (const char* path : {"/1", "/2", "/3", "/4", "/5", "/3"})
        list.Add(path);
    afx::ProfileFile profile = fromText("[Recent File List]\nFile4=/old\nFile5=/kept\n");
    list.WriteList(profile);
    // The newest path comes first and four are kept: after /5 the list is /5 /4 /3 /2, and adding
    // /3 again moves it to the front, giving /3 /5 /4 /2. File4 is replaced where it stands, File1
    // to File3 are added after the existing keys, and File5 is left alone.
    EXPECT_EQ(saved(profile), "[Recent File List]\nFile4=/2\nFile5=/kept\nFile1=/3\nFile2=/5\nFile3=/4\n");
}

TEST_F(ProfileTest, EveryLineIsWrittenBackWithTheEndingItWasReadWith)
{
    // A CR counts as part of an ending only directly before LF; elsewhere it is content. The texts
    // therefore mix both endings, CR before CRLF, a lone CR and a last line without an ending.
    for (const char* text : {"[A]\r\nk=1\r\n", "[A]\nk=1\n", "k=v\r\r\n\r\nx\n", "\r\n\n\r\r\n",
                             "no end", "[A]\nk=1\r", "\r", "a\rb\n"}) {
        const afx::ProfileFile profile = fromText(text);
        EXPECT_EQ(profile.text(), text);
        EXPECT_EQ(saved(profile), text);
        EXPECT_EQ(saved(fromText(saved(profile))), text) << "a second round changes nothing either";
    }
}

TEST_F(ProfileTest, AddedLinesTakeTheFilesOwnEnding)
{
    afx::ProfileFile crlf = fromText("[A]\r\nk=1");
    crlf.set("A", "z", "2");
    crlf.set("B", "q", "3");
    EXPECT_EQ(crlf.text(), "[A]\r\nk=1\r\nz=2\r\n\r\n[B]\r\nq=3\r\n");
    afx::ProfileFile unended = fromText("[A]\nk=1");
    unended.set("A", "z", "2");
    EXPECT_EQ(unended.text(), "[A]\nk=1\nz=2\n");
    afx::ProfileFile unendedCr = fromText("[A]\nk=1\r");
    unendedCr.set("B", "z", "2");
    // The last line is "k=1\r" with no ending. Adding just the file's LF would turn its CR into
    // half of a CRLF and lose it on the next read, so the line is ended with CRLF, while the added
    // lines take plain LF.
    EXPECT_EQ(unendedCr.text(), "[A]\nk=1\r\r\n\n[B]\nz=2\n");
    EXPECT_EQ(fromText(unendedCr.text()).text(), unendedCr.text());
}

struct ValueCase {
    const char* value;
    bool held;
};

// What a write and a read give back must be the value itself, or the
// value is not written at all.
TEST_F(ProfileTest, AValueIsWrittenOnlyWhenItReadsBackExactly)
{
    // Blanks, tabs and CRs at either end would be trimmed on reading, and a line feed would start
    // a new line, even a new section. A CR in the middle, brackets and separators survive.
    const ValueCase cases[] = {
        {"/a b/c.txt", true},     {"/x=y;z,[w]\\", true}, {"[Settings]", true},  {"/in\rside", true},
        {"/line\nfeed", false},   {"/two\n[Settings]\nPreviewPages=9", false},
        {" /leading", false},     {"/trailing ", false},  {"\t/tab", false},     {"/cr\r", false},
        {"\r/cr", false},
    };
    for (const ValueCase& c : cases) {
        afx::ProfileFile profile = fromText("[Recent File List]\r\nFile1=/old\r\n");
        EXPECT_EQ(profile.set("Recent File List", "File1", c.value), c.held) << c.value;
        EXPECT_EQ(profile.set("New Section", "File1", c.value), c.held) << c.value;
        const afx::ProfileFile reread = fromText(saved(profile));
        EXPECT_EQ(reread.get("Recent File List", "File1"), c.held ? c.value : "/old") << c.value;
        // A refused value must not leave the new section with a key in it either.
        EXPECT_EQ(reread.get("New Section", "File1"), c.held ? std::optional<std::string>(c.value) : std::nullopt)
            << c.value;
        EXPECT_EQ(reread.get("Settings", "PreviewPages"), std::nullopt) << c.value;
    }
}

TEST_F(ProfileTest, RecentFilesTheFileCannotHoldAreLeftOutOfIt)
{
    CRecentFileList list;
    for (const char* path : {"/1", "/two\nlines", "/3 ", "/4"})
        list.Add(path);
    ASSERT_EQ(list.GetSize(), 4u) << "the run keeps them all";
    afx::ProfileFile profile = fromText("");
    list.WriteList(profile);
    // The list holds /4, "/3 ", "/two\nlines", /1. The two that cannot be stored get no number, so
    // /1 becomes File2 and no gap appears.
    EXPECT_EQ(saved(profile), "[Recent File List]\nFile1=/4\nFile2=/1\n");
}

int writeCalls;

// Some bytes reach the disk, then it is full.
ssize_t fillingWrite(int fd, const void* data, std::size_t size)
{
    // The short count makes the caller come back for the rest, and that second call fails; by then
    // a partly written file exists.
    if (writeCalls++ == 0)
        return ::write(fd, data, size < 5 ? size : 5);
    errno = ENOSPC;
    return -1;
}

class FailingProfileWrite : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        writeCalls = 0;
        afx::profileWrite = fillingWrite;
    }
    void TearDown() override
    {
        afx::profileWrite = ::write;
        ProfileTest::TearDown();
    }
};

TEST_F(FailingProfileWrite, LeavesTheOldFileByteForByte)
{
    const std::string old = "[Recent File List]\r\nFile1=/old/one\r\nFile2=/old/two\r\n";
    afx::ProfileFile profile = fromText(old);
    // Set after fromText, which creates the file with default permissions, so that a changed mode
    // would be noticed.
    chmod((dir / "X.INI").c_str(), 0640);
    profile.set("Recent File List", "File1", "/a/much/longer/path/than/before.txt");
    EXPECT_FALSE(profile.save((dir / "X.INI").string()));
    EXPECT_EQ(contents(dir / "X.INI"), old);
    struct stat info;
    ASSERT_EQ(stat((dir / "X.INI").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file stays";
}

TEST_F(FailingProfileWrite, CreatesNoFile)
{
    afx::ProfileFile profile;
    profile.set("Recent File List", "File1", "/a/path.txt");
    EXPECT_FALSE(profile.save((dir / "sub" / "Y.INI").string()));
    // is_empty throws for a missing path, so this also requires that the directory was created
    // before the write failed.
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

TEST_F(ProfileTest, ALinkedProfileIsWrittenThroughTheLink)
{
    fs::create_directories(dir / "kept");
    std::ofstream(dir / "kept" / "real.ini", std::ios::binary) << "[A]\nk=1\n";
    fs::create_symlink(dir / "kept" / "real.ini", dir / "X.INI");
    afx::ProfileFile profile = afx::ProfileFile::load((dir / "X.INI").string());
    profile.set("A", "k", "2");
    EXPECT_TRUE(profile.save((dir / "X.INI").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "X.INI"));
    EXPECT_EQ(contents(dir / "kept" / "real.ini"), "[A]\nk=2\n");
    // The relative target is resolved beside the link itself, so the link points to itself and has
    // no file to write to.
    fs::create_symlink("loop.ini", dir / "loop.ini");
    EXPECT_FALSE(profile.save((dir / "loop.ini").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.ini"));
}

// What each sync saw: a directory (which one) or a file, and what the
// profile file held at that moment.
struct SyncSeen {
    bool directory;
    ino_t inode;
    std::string profileThen;
};

class ProfileSync : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        seen.clear();
        afx::profileSync = recordingSync;
    }
    void TearDown() override
    {
        afx::profileSync = ::fsync;
        ProfileTest::TearDown();
    }

    // Static, as are `seen` and `watched`, because the hook also holds plain ::fsync and passes no
    // object. It does the real sync after recording.
    static int recordingSync(int fd)
    {
        struct stat info;
        fstat(fd, &info);
        seen.push_back({S_ISDIR(info.st_mode), info.st_ino, contents(watched)});
        return ::fsync(fd);
    }

    // Saves File1=/new over File1=/old at `path`, which shows in `file`.
    void saveNew(const fs::path& path, const fs::path& file)
    {
        // Set before the save, since recordingSync reads this file during it.
        watched = file;
        afx::ProfileFile profile = afx::ProfileFile::load(path.string());
        profile.set("Recent File List", "File1", "/new");
        ASSERT_TRUE(profile.save(path.string()));
    }

    // The new file was synced, then the directory it was renamed into.
    void expectSyncedInto(const fs::path& directory)
    {
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_FALSE(seen[0].directory);
        EXPECT_EQ(seen[0].profileThen, "[Recent File List]\nFile1=/old\n") << "the file is synced before the rename";
        struct stat info;
        ASSERT_EQ(stat(directory.c_str(), &info), 0);
        EXPECT_TRUE(seen[1].directory);
        // Comparing inodes identifies the directory whatever path it was opened by.
        EXPECT_EQ(seen[1].inode, info.st_ino);
        EXPECT_EQ(seen[1].profileThen, "[Recent File List]\nFile1=/new\n") << "the directory is synced after it";
    }

    static inline std::vector<SyncSeen> seen;
    static inline fs::path watched;
};

TEST_F(ProfileSync, TheDirectoryIsSyncedAfterTheRename)
{
    fromText("[Recent File List]\nFile1=/old\n");
    saveNew(dir / "X.INI", dir / "X.INI");
    expectSyncedInto(dir);
}

TEST_F(ProfileSync, ALinkedProfileSyncsTheDirectoryOfItsTarget)
{
    fs::create_directories(dir / "kept");
    std::ofstream(dir / "kept" / "real.ini", std::ios::binary) << "[Recent File List]\nFile1=/old\n";
    fs::create_symlink(dir / "kept" / "real.ini", dir / "X.INI");
    saveNew(dir / "X.INI", dir / "kept" / "real.ini");
    expectSyncedInto(dir / "kept");
}

} // namespace
