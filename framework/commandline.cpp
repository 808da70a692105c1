// --help and --version.
#include "commandline.h"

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

std::optional<int> AfxAnswerInfoOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            CString usage;
            usage.LoadString(AFX_IDS_USAGE);
            std::printf("%s\n", usage.str().c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", AfxProgramName(argv[0]).c_str(), PROJECT_VERSION_STRING);
            return 0;
        }
    }
    return std::nullopt;
}
