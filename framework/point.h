// CPoint: a position in client-area pixels, two 16-bit signed coordinates,
// x then y, four bytes in all.
#pragma once

#include <cstdint>

struct CPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY)
        : x(static_cast<std::int16_t>(initX)), y(static_cast<std::int16_t>(initY)) {}

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

static_assert(sizeof(CPoint) == 4, "a recorded point is four bytes");
