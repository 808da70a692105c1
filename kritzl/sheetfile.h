// Sheet text files: reading a file into the worksheet, writing rows out.
#pragma once
#include <cstdint>
#include <cstdio>

namespace kritzl {

void loadSheet(std::FILE* file);
void writeSheet(std::FILE* file);
std::int16_t isSheetChar(int ch);

}  // namespace kritzl
