// The changed-cell minimum: cells in row order, each reached by the cheaper
// of a cursor movement and rewriting the gap, in the cheapest SGR change.
#include "changedcells.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kritzl::bench {
namespace {

struct Pen {
    Rgb fg, bg;     // as set by SGR
    bool reverse;
    Rgb shownFg() const { return reverse ? bg : fg; }
    Rgb shownBg() const { return reverse ? fg : bg; }
};

long digits(long n) {
    return static_cast<long>(std::to_string(n).size());
}

// CSI n X with n omitted when it is 1.
long csiCount(long n) {
    return n == 1 ? 3 : 3 + digits(n);
}

// The shortest SGR parameter that sets a colour, foreground or background.
long colourCode(Rgb colour, bool foreground, const Palette& p) {
    if (colour == (foreground ? p.defaultFg : p.defaultBg)) return 2;  // 39, 49
    long best = 16;  // 38;2;r;g;b at its shortest is longer than any index
    for (int i = 0; i < 256; ++i) {
        if (p.indexed[i] != colour) continue;
        long len = i < 8 ? 2 : i < 16 ? (foreground ? 2 : 3) : 5 + digits(i);
        best = std::min(best, len);
    }
    return best;
}

long sgrLength(const std::vector<long>& params, bool reset) {
    long len = 3;  // CSI ... m
    for (long p : params) len += p;
    if (reset) return len + static_cast<long>(params.size());  // CSI ; a ; b m
    return params.empty() ? 0 : len + static_cast<long>(params.size()) - 1;
}

// The cheapest SGR from `pen` to a pen showing fg on bg; `pen` becomes it.
long colourChange(Pen& pen, Rgb fg, Rgb bg, const Palette& p) {
    if (pen.shownFg() == fg && pen.shownBg() == bg) return 0;
    long best = -1;
    Pen chosen{};
    for (Pen target : {Pen{fg, bg, false}, Pen{bg, fg, true}}) {
        std::vector<long> changed, fromReset;
        if (target.fg != pen.fg) changed.push_back(colourCode(target.fg, true, p));
        if (target.bg != pen.bg) changed.push_back(colourCode(target.bg, false, p));
        if (target.reverse != pen.reverse) changed.push_back(target.reverse ? 1 : 2);
        if (target.fg != p.defaultFg) fromReset.push_back(colourCode(target.fg, true, p));
        if (target.bg != p.defaultBg) fromReset.push_back(colourCode(target.bg, false, p));
        if (target.reverse) fromReset.push_back(1);
        long cost = std::min(sgrLength(changed, false), sgrLength(fromReset, true));
        if (best < 0 || cost < best) {
            best = cost;
            chosen = target;
        }
    }
    pen = chosen;
    return best;
}

long rowMove(int from, int to) {
    if (from == to) return 0;
    long down = to - from;
    if (down > 0) return std::min(down, csiCount(down));  // LF keeps the column
    return csiCount(-down);
}

long columnMove(int from, int to) {
    if (from == to) return 0;
    long hpa = to == 0 ? 3 : 3 + digits(to + 1);            // CSI n G
    long crThenRight = 1 + (to == 0 ? 0 : csiCount(to));    // CR, CSI n C
    long best = std::min(hpa, crThenRight);
    if (to > from) return std::min(best, csiCount(to - from));
    return std::min({best, static_cast<long>(from - to), csiCount(from - to)});  // BS, CSI n D
}

long cursorMove(int fromRow, int fromCol, int toRow, int toCol) {
    if (fromRow == toRow && fromCol == toCol) return 0;
    long cup = toRow == 0 && toCol == 0 ? 3 : 3 + digits(toRow + 1) + (toCol == 0 ? 0 : 1 + digits(toCol + 1));
    long vpa = 3 + digits(toRow + 1);
    long relative = rowMove(fromRow, toRow) + columnMove(fromCol, toCol);
    long absoluteRow = (fromRow == toRow ? 0 : vpa) + columnMove(fromCol, toCol);
    return std::min({cup, relative, absoluteRow});
}

struct Writer {
    const Palette* palette;
    Pen pen;
    int row, col;          // where the next glyph lands; col == cols: wrap pending
    long bytes = 0;

    long put(const ShownCell& cell) {
        long cost = colourChange(pen, cell.fg, cell.bg, *palette) + static_cast<long>(cell.glyph.size());
        ++col;
        return cost;
    }
};

}  // namespace

long changedCellBytes(const Screen& before, const Screen& after, const Palette& palette, Rgb penFg,
                      Rgb penBg) {
    Writer w{&palette, Pen{penFg, penBg, false}, before.cursorRow, before.cursorCol};
    for (int r = 0; r < after.rows; ++r) {
        for (int c = 0; c < after.cols; ++c) {
            if (before.at(r, c) == after.at(r, c)) continue;
            if (w.col == after.cols && r == w.row + 1 && c == 0) {  // the pending wrap carries on
                w.row = r;
                w.col = 0;
            }
            if (w.row != r || w.col != c) {
                long move = cursorMove(w.row, std::min(w.col, after.cols - 1), r, c);
                if (w.row == r && w.col < c) {
                    Writer gap = w;
                    long rewrite = 0;
                    for (int g = w.col; g < c; ++g) rewrite += gap.put(after.at(r, g));
                    if (rewrite < move) {
                        w = gap;
                        move = rewrite;
                    }
                }
                w.bytes += move;
                w.row = r;
                w.col = c;
            }
            w.bytes += w.put(after.at(r, c));
        }
    }
    if (after.cursorVisible) w.bytes += cursorMove(w.row, std::min(w.col, after.cols - 1), after.cursorRow, after.cursorCol);
    if (after.cursorVisible != before.cursorVisible) w.bytes += 6;  // CSI ? 25 h or l
    return w.bytes;
}

}  // namespace kritzl::bench
