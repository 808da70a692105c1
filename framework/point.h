// CPoint: a position in client-area pixels, two 16-bit signed coordinates,
// x then y, four bytes in all.
#pragma once

#include <cstddef>
#include <cstdint>

struct CPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY)
        : x(static_cast<std::int16_t>(initX)), y(static_cast<std::int16_t>(initY)) {}

    // Points are recorded by the million: they share blocks of storage with
    // the list nodes (ptrlist.cpp) instead of taking one heap chunk each.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

static_assert(sizeof(CPoint) == 4, "a recorded point is four bytes");
