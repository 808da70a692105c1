// Mouse events as the tests queue them: one event, a click, a drag along
// cells; and a clock that the tests move by hand.
#pragma once
#include <chrono>
#include <utility>
#include <vector>

#include "clicks.h"
#include "keys.h"
#include "test_keys.h"

namespace kritzl::test {

using Kind = MouseEvent::Kind;

inline MouseEvent mouse(Kind kind, int row, int col) { return {kind, row, col}; }

// Pressed at one cell, let go at another (the same by default).
inline Keys click(int row, int col, int releaseCol = -1) {
    return {mouse(Kind::press, row, col), mouse(Kind::release, row, releaseCol < 0 ? col : releaseCol)};
}

// Pressed at the first cell, moved through the others, let go at the last.
inline Keys drag(const std::vector<std::pair<int, int>>& cells) {
    Keys codes = {mouse(Kind::press, cells.front().first, cells.front().second)};
    for (std::size_t i = 1; i < cells.size(); ++i) codes.push_back(mouse(Kind::drag, cells[i].first, cells[i].second));
    codes.push_back(mouse(Kind::release, cells.back().first, cells.back().second));
    return codes;
}

// The mouse's clock while a test lives: each press reads it once, and each
// reading is `step` later than the one before.
class TestClock {
public:
    explicit TestClock(std::chrono::milliseconds step) {
        now = {};
        TestClock::step = step;
        setMouseClock([] { return now += TestClock::step; });
    }
    ~TestClock() { setMouseClock(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

private:
    static inline std::chrono::milliseconds now{}, step{};
};

}  // namespace kritzl::test
