// The UTF-8 text files of a kritzl -u run as the screens read them: F2 and
// the merge text, a refusal shown where a missing file's message stands.
#pragma once
#include <optional>
#include <string>

#include "sheet.h"
#include "utf8text.h"

namespace kritzl {

// The message of a reading that was not accepted, in CP437 for the name
// window: what the file is not, and the line and, where it fits, the
// column that decided it. Empty for an accepted reading.
std::string readingMessage(const Utf8Reading& reading);

// The prompted file read as a UTF-8 text picture into `into`: its form when
// it was read; nothing, and `into` as it was, when it did not open or was
// refused (shown in the name window, as the prompt shows a missing file).
std::optional<FileForm> promptUtf8Text(char* name, Worksheet& into);

}  // namespace kritzl
