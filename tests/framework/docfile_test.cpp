// The system's file errors and the framework messages they become.
#include <cerrno>

#include <gtest/gtest.h>

#include "docfile.h"
#include "stdres.h"

namespace {

struct ErrorCase {
    int error;
    UINT whenLoading;
    UINT whenSaving;
};

TEST(DocFile, EachErrorClassHasItsMessage)
{
    const std::vector<ErrorCase> cases = {
        {ENOENT, AFX_IDP_FILE_NOT_FOUND, AFX_IDP_FILE_NOT_FOUND},
        {ENOTDIR, AFX_IDP_FILE_NOT_FOUND, AFX_IDP_FILE_NOT_FOUND},
        {EACCES, AFX_IDP_FILE_READ_DENIED, AFX_IDP_FILE_WRITE_DENIED},
        {EROFS, AFX_IDP_FILE_READ_DENIED, AFX_IDP_FILE_WRITE_DENIED},
        {ENOSPC, AFX_IDP_FILE_DISKFULL, AFX_IDP_FILE_DISKFULL},
        {EMFILE, AFX_IDP_FILE_READ_ERROR, AFX_IDP_FILE_WRITE_ERROR},
        {EIO, AFX_IDP_FILE_READ_ERROR, AFX_IDP_FILE_WRITE_ERROR},
        {ESPIPE, AFX_IDP_FILE_READ_ERROR, AFX_IDP_FILE_WRITE_ERROR},
        {EWOULDBLOCK, AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC},
        {ETXTBSY, AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC},
    };
    for (const ErrorCase& c : cases) {
        const afx::FileError kind = afx::classifyFileError(c.error);
        EXPECT_EQ(afx::fileErrorMessage(kind, false), c.whenLoading) << c.error;
        EXPECT_EQ(afx::fileErrorMessage(kind, true), c.whenSaving) << c.error;
    }
}

} // namespace
