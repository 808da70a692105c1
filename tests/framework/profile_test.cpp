// The profile file: lookups without regard to case, writes that keep the
// rest of the file, nothing escaped; and the recent-file list in it.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "profile.h"
#include "recentfiles.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("profile_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    afx::ProfileFile fromText(const std::string& text)
    {
        fs::create_directories(dir);
        std::ofstream(dir / "X.INI", std::ios::binary) << text;
        return afx::ProfileFile::load((dir / "X.INI").string());
    }
    std::string saved(const afx::ProfileFile& profile)
    {
        EXPECT_TRUE(profile.save((dir / "sub" / "Y.INI").string()));
        std::ifstream in(dir / "sub" / "Y.INI", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir;
};

TEST_F(ProfileTest, FindsSectionsAndKeysWithoutRegardToCase)
{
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
    EXPECT_EQ(saved(profile), "; comment\n[A]\nK=9\nz=2\nnew=n\n\n[B]\nq=3\n\n[C]\nc=c\n");
}

TEST_F(ProfileTest, MalformedLinesAreSkippedAndKept)
{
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
    EXPECT_EQ(saved(profile), "[Recent File List]\nFile4=/2\nFile5=/kept\nFile1=/3\nFile2=/5\nFile3=/4\n");
}

} // namespace
