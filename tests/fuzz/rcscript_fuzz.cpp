// The resource-script reader on any text, with one include file that is
// also the input's: it gives a script or an RcError, never anything else
// (another exception ends the run as a finding), and a second reading of
// the same text gives the same answer.
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "rcscript.h"

namespace {

// What a reading gave: the numbers of each kind of resource, or the error.
std::string outcome(const std::string& script, const std::string& header)
{
    const afx::RcIncludeResolver resolve = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "fuzz.h")
            return header;
        return std::nullopt;
    };
    try {
        const afx::RcScript read = afx::parseResourceScript("fuzz.rc", script, resolve);
        return std::to_string(read.strings.size()) + " " + std::to_string(read.menus.size()) + " " +
               std::to_string(read.accelerators.size()) + " " + std::to_string(read.icons.size()) + " " +
               std::to_string(read.dialogs.size()) + " " + std::to_string(read.version.has_value());
    } catch (const afx::RcError& error) {
        fuzz::require(*error.what() != 0, "an error says what is wrong");
        return error.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string header = input.ConsumeRandomLengthString(8192);
    const std::string script = input.ConsumeRemainingBytesAsString();
    fuzz::require(outcome(script, header) == outcome(script, header), "a second reading gives the same answer");
    return 0;
}
