// Test support for the tab stops and the merge: the table as a value and
// the tab line it gives.
#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "sheet.h"

namespace kritzl::test {

using Stops = std::array<int, tabStopCount>;

inline Stops currentStops() {
    Stops stops{};
    for (int k = 0; k < tabStopCount; ++k) stops[std::size_t(k)] = editor.tabStops[k];
    return stops;
}

inline void setStops(const Stops& stops) {
    for (int k = 0; k < tabStopCount; ++k) editor.tabStops[k] = std::int16_t(stops[std::size_t(k)]);
}

// A table that starts with these stops and has 79 in the rest.
inline Stops startingWith(std::initializer_list<int> first) {
    Stops stops;
    stops.fill(79);
    std::copy(first.begin(), first.end(), stops.begin());
    return stops;
}

// The tab line of a table: two digits a stop, two blanks between.
inline std::string lineOf(const Stops& stops) {
    std::string line;
    for (int stop : stops) {
        if (!line.empty()) line += "  ";
        line += char('0' + stop / 10);
        line += char('0' + stop % 10);
    }
    return line;
}

inline const std::string startLine = lineOf(startingWith({0, 9, 19, 29, 39, 49, 59, 69}));

}  // namespace kritzl::test
