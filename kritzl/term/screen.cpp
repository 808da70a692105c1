// The text-screen layer: the cell grid, frames, the window stack and key input.
#include "screen.h"

#include <algorithm>
#include <vector>

namespace kritzl {

namespace {

constexpr int maxWindows = 6;
// The console's own text attribute, in which echoChar writes.
constexpr std::uint8_t consoleAttr = attrNormal;

struct Window {
    Rect rect;
    std::vector<Cell> saved;  // row by row, the cells the window covers
    std::uint8_t attrBefore;
};

struct FrameChars {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameChars doubleFrame{201, 205, 187, 186, 200, 188};

// The layer's state; resetScreen gives all of it its start value, except
// the display and its colour flag, which setDisplay and detectVideo set.
Grid grid;                       // what the screen shows
std::uint8_t attr = attrNormal;  // the attribute of the next write
int writeRow = 0, writeCol = 0;  // where putCell, putText and putCells write
CursorPos cursor{0, 0};          // the hardware cursor
std::vector<Window> windows;     // the open windows, the top one last
bool colour = false;             // the display shows colours
Display* display = nullptr;      // where the grid is shown and keys come from
ResizeHook resizeHook = nullptr; // what a change of the display's rows does

bool onScreen(int row, int col) {
    return row >= 0 && row < screenRows && col >= 0 && col < screenCols;
}

void setCell(int row, int col, std::uint8_t ch, std::uint8_t cellAttr) {
    if (onScreen(row, col)) grid[row][col] = Cell{ch, cellAttr};
}

// One cell at the write position, which moves on, to the next row after
// column 79.
void putAndAdvance(std::uint8_t ch) {
    setCell(writeRow, writeCol, ch, attr);
    if (++writeCol == screenCols) {
        writeCol = 0;
        ++writeRow;
    }
}

void setCellAttr(int row, int col, std::uint8_t cellAttr) {
    if (onScreen(row, col)) grid[row][col].attr = cellAttr;
}

// The rectangle cut to the screen, so that no caller can write past the grid.
Rect clipped(Rect r) {
    return Rect{static_cast<std::int16_t>(std::max<int>(r.top, 0)),
                static_cast<std::int16_t>(std::max<int>(r.left, 0)),
                static_cast<std::int16_t>(std::min<int>(r.bottom, screenRows - 1)),
                static_cast<std::int16_t>(std::min<int>(r.right, screenCols - 1))};
}

Rect interior(Rect r) {
    return Rect{static_cast<std::int16_t>(r.top + 1), static_cast<std::int16_t>(r.left + 1),
                static_cast<std::int16_t>(r.bottom - 1), static_cast<std::int16_t>(r.right - 1)};
}

bool isEmpty(Rect r) {
    return r.top > r.bottom || r.left > r.right;
}

void fill(Rect r, std::uint8_t fillAttr) {
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) setCell(row, col, ' ', fillAttr);
}

void copyRow(int from, int to, Rect r) {
    for (int col = r.left; col <= r.right; ++col) grid[to][col] = grid[from][col];
}

// Moves the rectangle's rows up or down by lines and blanks the rows it
// uncovers; 0 lines, or as many as it has, blank all of it.
void scrollRows(Rect rect, int lines, bool upward, std::uint8_t fillAttr) {
    Rect r = clipped(rect);
    if (isEmpty(r)) return;
    if (lines <= 0 || lines > r.bottom - r.top) {
        fill(r, fillAttr);
        return;
    }
    Rect uncovered = r;
    if (upward) {
        for (int row = r.top; row + lines <= r.bottom; ++row) copyRow(row + lines, row, r);
        uncovered.top = static_cast<std::int16_t>(r.bottom - lines + 1);
    } else {
        for (int row = r.bottom; row - lines >= r.top; --row) copyRow(row - lines, row, r);
        uncovered.bottom = static_cast<std::int16_t>(r.top + lines - 1);
    }
    fill(uncovered, fillAttr);
}

void drawFrame(Rect r, const FrameChars& f) {
    setCell(r.top, r.left, f.topLeft, attr);
    setCell(r.top, r.right, f.topRight, attr);
    setCell(r.bottom, r.left, f.bottomLeft, attr);
    setCell(r.bottom, r.right, f.bottomRight, attr);
    for (int col = r.left + 1; col < r.right; ++col) {
        setCell(r.top, col, f.horizontal, attr);
        setCell(r.bottom, col, f.horizontal, attr);
    }
    for (int row = r.top + 1; row < r.bottom; ++row) {
        setCell(row, r.left, f.vertical, attr);
        setCell(row, r.right, f.vertical, attr);
    }
}

// Writes the text and then its end marker (a cell of character 0) into the
// interior from (row, col), wrapping at the interior's right edge and
// stopping after its last row.
void writeInterior(Rect in, int row, int col, const char* text) {
    for (const char* p = text;; ++p) {
        if (row > in.bottom) return;
        setCell(row, col, static_cast<std::uint8_t>(*p), attr);
        if (*p == 0) return;
        if (++col > in.right) {
            col = in.left;
            ++row;
        }
    }
}

// Writes the text over as many lines as the interior has, each after a
// scroll that makes room on the line it writes.
void addLine(Rect in, const char* text, bool atBottom) {
    if (isEmpty(in)) return;
    int width = in.right - in.left + 1;
    int height = in.bottom - in.top + 1;
    int row = atBottom ? in.bottom : in.top;
    int length = textLength(text);
    for (int line = 0; line < height && (line == 0 || line * width < length); ++line) {
        if (atBottom)
            scrollUp(in, 1, attr);
        else
            scrollDown(in, 1, attr);
        for (int i = line * width; i < length && i < (line + 1) * width; ++i)
            setCell(row, in.left + i - line * width, static_cast<std::uint8_t>(text[i]), attr);
    }
}

void paintRowAttr(Rect in, int row, std::uint8_t rowAttr) {
    for (int col = in.left; col <= in.right; ++col) setCellAttr(row, col, rowAttr);
}

}  // namespace

void setDisplay(Display* d) {
    display = d;
}

void resetScreen() {
    windows.clear();
    resizeHook = nullptr;
    attr = attrNormal;
    writeRow = writeCol = 0;
    fill(Rect{0, 0, screenRows - 1, screenCols - 1}, attrNormal);
    cursor = {0, 0};
}

const Grid& screenGrid() {
    return grid;
}

const Cell& cellAt(int row, int col) {
    return grid.at(row).at(col);
}

CursorPos hardwareCursor() {
    return cursor;
}

std::uint8_t currentAttr() {
    return attr;
}

bool colourDisplay() {
    return colour;
}

void detectVideo() {
    colour = display != nullptr && display->hasColours();
}

void clearScreen() {
    fill(Rect{0, 0, screenRows - 1, screenCols - 1}, attrNormal);
    cursor = {0, 0};
}

void setCursor(int row, int col) {
    cursor = {row, col};
}

void scrollUp(Rect rect, int lines, std::uint8_t fillAttr) {
    scrollRows(rect, lines, true, fillAttr);
}

void scrollDown(Rect rect, int lines, std::uint8_t fillAttr) {
    scrollRows(rect, lines, false, fillAttr);
}

void setAttr(std::uint8_t a) {
    attr = a;
}

void gotoCell(int row, int col) {
    writeRow = row;
    writeCol = col;
}

void putCell(std::uint8_t ch) {
    setCell(writeRow, writeCol, ch, attr);
}

void putText(const char* text) {
    for (const char* p = text; *p != 0 && *p != '\n'; ++p) putAndAdvance(static_cast<std::uint8_t>(*p));
}

void putCells(const std::uint8_t* cells, int count) {
    for (int i = 0; i < count; ++i) putAndAdvance(cells[i]);
}

int textLength(const char* text) {
    int n = 0;
    while (text[n] != 0) ++n;
    return n;
}

void frameText(Rect rect, const char* text) {
    Rect in = interior(rect);
    if (isEmpty(in)) return;
    writeInterior(in, in.top, in.left, text);
}

void drawDoubleFrame(Rect rect) {
    drawFrame(rect, doubleFrame);
}

std::int16_t openWindow(Rect rect, int style, std::uint8_t windowAttr) {
    if (static_cast<int>(windows.size()) >= maxWindows) return refused;
    Rect r = clipped(rect);
    Window w{rect, {}, attr};
    if (!isEmpty(r)) {
        for (int row = r.top; row <= r.bottom; ++row)
            for (int col = r.left; col <= r.right; ++col) w.saved.push_back(grid[row][col]);
    }
    windows.push_back(std::move(w));
    fill(r, windowAttr);
    if (style == doubleFrameStyle) drawDoubleFrame(rect);
    attr = windowAttr;
    return done;
}

std::int16_t closeWindow() {
    if (windows.empty()) return refused;
    const Window& w = windows.back();
    Rect r = clipped(w.rect);
    auto saved = w.saved.begin();
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) grid[row][col] = *saved++;
    attr = w.attrBefore;
    windows.pop_back();
    return done;
}

void clearWindow() {
    if (!windows.empty()) fill(clipped(interior(windows.back().rect)), attr);
}

std::int16_t windowCursor(int row, int col) {
    if (windows.empty()) return refused;
    Rect in = interior(windows.back().rect);
    cursor = {std::min(in.top + row, static_cast<int>(in.bottom)),
              std::min(in.left + col, static_cast<int>(in.right))};
    return done;
}

std::int16_t windowText(const char* text) {
    if (windows.empty()) return refused;
    frameText(windows.back().rect, text);
    return done;
}

std::int16_t appendWindowText(const char* text) {
    if (windows.empty()) return refused;
    Rect in = clipped(interior(windows.back().rect));
    for (int row = in.top; row <= in.bottom; ++row)
        for (int col = in.left; col <= in.right; ++col)
            if (grid[row][col].ch == 0) {
                writeInterior(in, row, col, text);
                return done;
            }
    return done;
}

std::int16_t addLineBottom(const char* text) {
    if (windows.empty()) return refused;
    addLine(clipped(interior(windows.back().rect)), text, true);
    return done;
}

std::int16_t addLineTop(const char* text) {
    if (windows.empty()) return refused;
    addLine(clipped(interior(windows.back().rect)), text, false);
    return done;
}

std::int16_t selectBar(std::int16_t& index, int action) {
    if (windows.empty()) return refused;
    Rect in = interior(windows.back().rect);
    int max = in.bottom - in.top;
    if (index < 0 || index > max) index = 0;
    paintRowAttr(in, in.top + index, attr);
    switch (action) {
    case barToFirst: index = 0; break;
    case barDown: index = index == max ? 0 : index + 1; break;
    case barUp: index = index == 0 ? max : index - 1; break;
    case barToLast: index = max; break;
    default: break;
    }
    paintRowAttr(in, in.top + index, attr == attrNormal ? attrInverse : attrNormal);
    return done;
}

Input readInput() {
    display->show(grid, cursor.row, cursor.col);
    return display->nextInput();
}

int shownRows() {
    return display ? std::clamp(display->shownRows(), fewestShownRows, screenRows) : screenRows;
}

ResizeHook setResizeHook(ResizeHook hook) {
    const ResizeHook before = resizeHook;
    resizeHook = hook;
    return before;
}

// A window keeps the cells it covers; what the hook draws would go under
// it, so the screen fits itself once the window is closed again.
void displayResized() {
    if (resizeHook == nullptr || !windows.empty()) return;
    resizeHook();
    display->show(grid, cursor.row, cursor.col);
}

void copyToClipboard(std::string_view utf8) {
    display->copyOut(utf8);
}

void echoChar(std::uint8_t ch) {
    setCell(cursor.row, cursor.col, ch, consoleAttr);
    ++cursor.col;
}

}  // namespace kritzl
