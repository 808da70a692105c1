// The resource-script reader on any text, with one include file that is
// also the input's: it gives a script or an RcError that names the file and
// line and says what is wrong, never anything else (another exception ends
// the run as a finding), within the time and memory a reading may take.
#include <regex>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "rcscript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string header = input.ConsumeRandomLengthString(8192);
    const std::string script = input.ConsumeRemainingBytesAsString();
    const afx::RcIncludeResolver resolve = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "fuzz.h")
            return header;
        return std::nullopt;
    };
    try {
        afx::parseResourceScript("fuzz.rc", script, resolve);
    } catch (const afx::RcError& error) {
        static const std::regex named(R"(fuzz\.(rc|h)\([0-9]+\): [\s\S]+)");
        fuzz::require(std::regex_match(error.what(), named), "an error names file(line) and says what is wrong");
    }
    return 0;
}
