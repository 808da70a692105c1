// Joining strokes: first the ones on one line that touch, then chains
// through the points where exactly two ends meet.
#include "strokepaths.h"

#include <algorithm>
#include <array>
#include <map>

namespace kritzl {

namespace {

bool isHorizontal(const Segment& s) {
    return s.from.y == s.to.y;
}

// Sorted by line, then by start: touching or overlapping neighbours merge.
std::vector<Segment> mergedRuns(std::vector<Segment> strokes) {
    std::sort(strokes.begin(), strokes.end(), [](const Segment& a, const Segment& b) {
        if (isHorizontal(a) != isHorizontal(b)) return isHorizontal(a);
        if (isHorizontal(a)) return std::tie(a.from.y, a.from.x) < std::tie(b.from.y, b.from.x);
        return std::tie(a.from.x, a.from.y) < std::tie(b.from.x, b.from.y);
    });
    std::vector<Segment> runs;
    for (const Segment& s : strokes) {
        if (!runs.empty()) {
            Segment& last = runs.back();
            const bool sameLine = isHorizontal(last) == isHorizontal(s) &&
                                  (isHorizontal(s) ? last.from.y == s.from.y : last.from.x == s.from.x);
            if (sameLine && s.from <= last.to) {
                last.to = std::max(last.to, s.to);
                continue;
            }
        }
        runs.push_back(s);
    }
    return runs;
}

struct End {
    std::size_t segment;
    std::size_t side;  // 0 the start, 1 the end
    bool operator==(const End&) const = default;
};

constexpr std::size_t none = static_cast<std::size_t>(-1);
constexpr End noEnd{none, 0};

const Point& pointAt(const std::vector<Segment>& runs, End end) {
    return end.side == 0 ? runs[end.segment].from : runs[end.segment].to;
}

// For every run's two ends, the other run's end at the same point, where
// exactly two ends meet there.
std::vector<std::array<End, 2>> linksOf(const std::vector<Segment>& runs) {
    std::map<Point, std::vector<End>> ends;
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t side = 0; side < 2; ++side) ends[pointAt(runs, {i, side})].push_back({i, side});
    std::vector<std::array<End, 2>> links(runs.size(), {noEnd, noEnd});
    for (const auto& [point, meeting] : ends) {
        if (meeting.size() != 2) continue;
        links[meeting[0].segment][meeting[0].side] = meeting[1];
        links[meeting[1].segment][meeting[1].side] = meeting[0];
    }
    return links;
}

void appendMove(std::string& d, Point p) {
    d += 'M' + std::to_string(p.x) + ' ' + std::to_string(p.y);
}

void appendStep(std::string& d, Point from, Point to) {
    d += from.y == to.y ? 'h' + std::to_string(to.x - from.x) : 'v' + std::to_string(to.y - from.y);
}

struct Chains {
    const std::vector<Segment>& runs;
    std::vector<std::array<End, 2>> links;
    std::vector<bool> drawn;
    std::string d;

    // Draws the chain that enters run `start` at its end `side`, to its end
    // or, for a closed one, back to the start.
    void draw(End start) {
        appendMove(d, pointAt(runs, start));
        End at = start;
        while (true) {
            drawn[at.segment] = true;
            const End out{at.segment, 1 - at.side};
            const End next = links[out.segment][out.side];
            if (next == start) {
                d += 'z';
                return;
            }
            appendStep(d, pointAt(runs, at), pointAt(runs, out));
            if (next == noEnd || drawn[next.segment]) return;
            at = next;
        }
    }
};

}  // namespace

std::string pathData(std::vector<Segment> strokes) {
    const std::vector<Segment> runs = mergedRuns(std::move(strokes));
    Chains chains{runs, linksOf(runs), std::vector<bool>(runs.size(), false), {}};
    // Open chains from their free ends first, so that none is cut in two.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t side = 0; side < 2; ++side)
            if (!chains.drawn[i] && chains.links[i][side] == noEnd) chains.draw({i, side});
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (!chains.drawn[i]) chains.draw({i, 0});
    return chains.d;
}

}  // namespace kritzl
