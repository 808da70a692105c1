// The resource-script reader on any text, with one include file that is
// also the input's: it gives a script or an RcError that says what is wrong,
// never anything else (another exception ends the run as a finding), within
// the time a reading may take.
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
        fuzz::require(*error.what() != 0, "an error says what is wrong");
    }
    return 0;
}
