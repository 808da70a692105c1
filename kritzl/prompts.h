// The file-name prompt with its directory list, and the two yes/no questions.
#pragma once
#include <cstdint>

namespace kritzl {

std::int16_t promptFileName(int mode, char* name);
std::int16_t confirmOverwrite(const char* name);
std::int16_t askSaveFirst();

}  // namespace kritzl
