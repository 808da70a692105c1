// --help and --version, and their short forms -h and -V.
#include "commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cstring.h"
#include "stdres.h"
#include "version.h"

std::string AfxProgramName(const char* argv0)
{
    const char* slash = argv0 != nullptr ? std::strrchr(argv0, '/') : nullptr;
    return slash != nullptr ? slash + 1 : argv0 != nullptr ? argv0 : "";
}

namespace {

bool isOption(const char* arg, const char* shortForm, const char* longForm)
{
    return std::strcmp(arg, shortForm) == 0 || std::strcmp(arg, longForm) == 0;
}

// An answer lost on the way (a full disk, a closed pipe) is a failure, not a
// success.
int answered(const char* argv0)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "%s: write error: %s\n", AfxProgramName(argv0).c_str(), std::strerror(errno));
    return 1;
}

} // namespace

std::optional<int> AfxAnswerInfoOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], "-h", "--help")) {
            CString usage;
            usage.LoadString(AFX_IDS_USAGE);
            std::printf("%s\n", usage.str().c_str());
            return answered(argv[0]);
        }
        if (isOption(argv[i], "-V", "--version")) {
            std::printf("%s %s\n", AfxProgramName(argv[0]).c_str(), PROJECT_VERSION_STRING);
            return answered(argv[0]);
        }
    }
    return std::nullopt;
}
