// The profile reader on any text: written back unchanged, it gives the same
// bytes; a value it accepts reads back exactly and leaves the rest alone.
#include <cctype>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "profile.h"

namespace {

// A name as the programs write them: no line end, no brackets or equals
// sign, no blanks at either end.
bool plainName(const std::string& name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return name.find_first_of("\r\n[]=") == std::string::npos &&
           (name.empty() || (!blank(name.front()) && !blank(name.back())));
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeBool() ? "Recent File List" : input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeBool() ? "File1" : input.ConsumeRandomLengthString(8);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    afx::ProfileFile profile = afx::ProfileFile::parse(text);
    fuzz::require(profile.text() == text, "a read and a write give the same bytes");
    const std::optional<std::string> otherBefore = profile.get("Settings", "PreviewPages");

    if (!profile.set(section, key, value)) {
        fuzz::require(profile.text() == text, "a refused value changes nothing");
        return 0;
    }
    const afx::ProfileFile reread = afx::ProfileFile::parse(profile.text());
    fuzz::require(reread.text() == profile.text(), "the written file reads back as written");
    // Section and key names are the program's own, never the user's: only
    // the value has to survive whatever it holds.
    if (!plainName(section) || !plainName(key))
        return 0;
    fuzz::require(reread.get(section, key) == value, "the value reads back exactly");
    if (lowered(section) != "settings" || lowered(key) != "previewpages")
        fuzz::require(reread.get("Settings", "PreviewPages") == otherBefore, "another entry stays as it was");
    return 0;
}
