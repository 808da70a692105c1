// What a failed save tells the user: each class of the system's errors has
// its message, with the file's path for %1, and the document stays as it was.
#include <cerrno>

#include "docfile.h"
#include "layerapp.h"

namespace {

// Makes Save As fail with a chosen errno value and checks the message box that follows. Each row
// of the table is one run of the test, with the error to inject and the text expected for it.
// Several errors share a text, so the rows also pin down which errors fall into the same class.
struct SaveError {
    const char* name;
    int error;
    const char* message;

    // GoogleTest finds this through the argument's type and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const SaveError& e, std::ostream* out) { *out << e.name; }
};

class SaveErrorTest : public LayerRun, public testing::WithParamInterface<SaveError> {};

TEST_P(SaveErrorTest, ShowsTheMessageOfItsClass)
{
    const std::string path = (workDir / "sketch.doc").string();
    const int error = GetParam().error;
    // The fault and the file name both have to be in place before the command, which runs the
    // whole save.
    AfxSetSaveFaultHandler([error](const std::string&) { return error; });
    fileAnswers.push_back(path);
    command(ID_FILE_SAVE_AS);

    std::string expected = GetParam().message;
    // Texts without %1, such as the one for a full disk, are compared as they stand.
    if (const std::size_t at = expected.find("%1"); at != std::string::npos)
        expected.replace(at, 2, path);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, expected);
    // A failed save must not give the document the new path.
    EXPECT_EQ(document()->GetPathName(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

const SaveError saveErrors[] = {
    {"NotFound", ENOENT, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {"NotADirectory", ENOTDIR,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {"AccessDenied", EACCES, "Unable to write to %1, it is read-only or opened by someone else."},
    {"ReadOnlyFileSystem", EROFS, "Unable to write to %1, it is read-only or opened by someone else."},
    {"DiskFull", ENOSPC, "Destination disk drive is full."},
    {"QuotaExceeded", EDQUOT, "Destination disk drive is full."},
    {"HardwareError", EIO, "An unexpected error occured while writing %1."},
    {"FileTooLarge", EFBIG, "An unexpected error occured while writing %1."},
    {"TooManyOpenFiles", EMFILE, "An unexpected error occured while writing %1."},
    {"Busy", ETXTBSY, "Failed to save document."},
};

// The row's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Errors, SaveErrorTest, testing::ValuesIn(saveErrors),
                         [](const testing::TestParamInfo<SaveError>& info) { return info.param.name; });

} // namespace
