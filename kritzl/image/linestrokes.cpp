// Stroke geometry of one line character, worked out from the weights of
// its four arms, one axis at a time: each of the axis's strokes (rails)
// runs from the edge of every arm inward, and where an arm is missing it
// stops at the line that crosses it (the near or the far rail of a double
// one, as the glyph's corners and T pieces have it). A double line that
// meets a double line is opened where the other one's corridor leaves.
#include "linestrokes.h"

#include <algorithm>

#include "draw.h"

namespace kritzl {

namespace {

constexpr std::uint8_t single = 1;
constexpr std::uint8_t doubled = 2;

// One axis of the cell, seen from its own lines: the arms toward its low
// end (left or up) and its high end (right or down), the length of the cell
// along it, and where its lines cross the other axis.
struct Axis {
    std::uint8_t low, high;  // arm weights
    int length;              // cellWidth for the horizontal axis
    int centre;              // the cell's centre line along this axis
    std::uint8_t weight() const { return std::max(low, high); }
};

// The coordinate along `along` where a rail at offset `railOffset` of a
// one-armed axis ends, given the lines of the crossing axis.
int innerEnd(const Axis& along, const Axis& cross, int railOffset) {
    if (cross.weight() != doubled) return along.centre;
    const int towardArm = along.high ? doubleLineOffset : -doubleLineOffset;
    if (cross.low && cross.high) return along.centre + towardArm;
    // A corner: the outer rail turns at the far rail, the inner at the near one.
    const bool outer = railOffset == 0 || (cross.high ? railOffset < 0 : railOffset > 0);
    return along.centre + (outer ? -towardArm : towardArm);
}

struct Span {
    int from, to;
};

// The spans of one rail along its axis, before the corridor cut.
Span railSpan(const Axis& along, const Axis& cross, int railOffset) {
    const int start = along.low ? 0 : innerEnd(along, cross, railOffset);
    const int end = along.high ? along.length : innerEnd(along, cross, railOffset);
    return {start, end};
}

// A double rail on the side of a double arm that leaves across it has a gap
// between that arm's rails.
std::vector<Span> railPieces(const Axis& along, const Axis& cross, int railOffset) {
    const Span span = railSpan(along, cross, railOffset);
    const bool armOnThisSide = railOffset < 0 ? cross.low : cross.high;
    if (along.weight() != doubled || cross.weight() != doubled || !armOnThisSide) return {span};
    const int gapFrom = along.centre - doubleLineOffset, gapTo = along.centre + doubleLineOffset;
    std::vector<Span> pieces;
    if (span.from < gapFrom) pieces.push_back({span.from, std::min(span.to, gapFrom)});
    if (span.to > gapTo) pieces.push_back({std::max(span.from, gapTo), span.to});
    return pieces;
}

std::vector<int> railOffsets(std::uint8_t weight) {
    if (weight == single) return {0};
    if (weight == doubled) return {-doubleLineOffset, doubleLineOffset};
    return {};
}

// The rails of `along` as (along, across) coordinate pairs in the cell;
// `place` turns them into image points.
template <class Place>
void addAxisStrokes(const Axis& along, const Axis& cross, Place place, std::vector<Segment>& strokes) {
    for (const int offset : railOffsets(along.weight()))
        for (const Span& piece : railPieces(along, cross, offset))
            if (piece.from < piece.to)
                strokes.push_back({place(piece.from, cross.centre + offset), place(piece.to, cross.centre + offset)});
}

}  // namespace

void addLineStrokes(std::uint8_t code, int row, int col, std::vector<Segment>& strokes) {
    const Strokes arms = strokesOf(code);
    const auto arm = [&](Side side) { return arms[static_cast<std::size_t>(side)]; };
    const Axis horizontal{arm(Side::left), arm(Side::right), cellWidth, cellWidth / 2};
    const Axis vertical{arm(Side::up), arm(Side::down), cellHeight, cellHeight / 2};
    const int left = col * cellWidth, top = row * cellHeight;
    addAxisStrokes(horizontal, vertical, [&](int x, int y) { return Point{left + x, top + y}; }, strokes);
    addAxisStrokes(vertical, horizontal, [&](int y, int x) { return Point{left + x, top + y}; }, strokes);
}

}  // namespace kritzl
