// Drawing mode: the pens, and the drawing step that writes the pen into
// the cell the cursor leaves, joining line pens into the lines around it.
#include "draw.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "sheet.h"

namespace kritzl {
namespace {

constexpr std::uint8_t no = 0;
constexpr std::uint8_t sg = 1;  // single
constexpr std::uint8_t db = 2;  // double

struct BoxChar {
    std::uint8_t code;
    Strokes strokes;
};

// The 40 box-drawing characters of code page 437. Read one way it tells what
// a neighbour points at the cursor cell; read the other way it names the
// character for four strokes, since no two characters share a set.
constexpr BoxChar strokeTable[] = {
    //       up  down left right
    {179, {sg, sg, no, no}},  // │
    {180, {sg, sg, sg, no}},  // ┤
    {181, {sg, sg, db, no}},  // ╡
    {182, {db, db, sg, no}},  // ╢
    {183, {no, db, sg, no}},  // ╖
    {184, {no, sg, db, no}},  // ╕
    {185, {db, db, db, no}},  // ╣
    {186, {db, db, no, no}},  // ║
    {187, {no, db, db, no}},  // ╗
    {188, {db, no, db, no}},  // ╝
    {189, {db, no, sg, no}},  // ╜
    {190, {sg, no, db, no}},  // ╛
    {191, {no, sg, sg, no}},  // ┐
    {192, {sg, no, no, sg}},  // └
    {193, {sg, no, sg, sg}},  // ┴
    {194, {no, sg, sg, sg}},  // ┬
    {195, {sg, sg, no, sg}},  // ├
    {196, {no, no, sg, sg}},  // ─
    {197, {sg, sg, sg, sg}},  // ┼
    {198, {sg, sg, no, db}},  // ╞
    {199, {db, db, no, sg}},  // ╟
    {200, {db, no, no, db}},  // ╚
    {201, {no, db, no, db}},  // ╔
    {202, {db, no, db, db}},  // ╩
    {203, {no, db, db, db}},  // ╦
    {204, {db, db, no, db}},  // ╠
    {205, {no, no, db, db}},  // ═
    {206, {db, db, db, db}},  // ╬
    {207, {sg, no, db, db}},  // ╧
    {208, {db, no, sg, sg}},  // ╨
    {209, {no, sg, db, db}},  // ╤
    {210, {no, db, sg, sg}},  // ╥
    {211, {db, no, no, sg}},  // ╙
    {212, {sg, no, no, db}},  // ╘
    {213, {no, sg, no, db}},  // ╒
    {214, {no, db, no, sg}},  // ╓
    {215, {db, db, sg, sg}},  // ╫
    {216, {sg, sg, db, db}},  // ╪
    {217, {sg, no, sg, no}},  // ┘
    {218, {no, sg, no, sg}},  // ┌
};

constexpr std::uint8_t firstBoxCode = 179;
constexpr std::uint8_t lastBoxCode = 218;

// Direct indexing by code and the reverse search both rely on these.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < std::size(strokeTable); ++i)
        if (strokeTable[i].code != firstBoxCode + i) return false;
    return std::size(strokeTable) == lastBoxCode - firstBoxCode + 1;
}
constexpr bool setsUnique() {
    for (std::size_t i = 0; i < std::size(strokeTable); ++i)
        for (std::size_t j = i + 1; j < std::size(strokeTable); ++j)
            if (strokeTable[i].strokes == strokeTable[j].strokes) return false;
    return true;
}
static_assert(tableInOrder());
static_assert(setsUnique());

constexpr std::uint8_t singleLine = singleLinePen;
constexpr std::uint8_t doubleLine = doubleLinePen;
constexpr std::uint8_t lowerHalf = lowerHalfPen;
constexpr std::uint8_t fullBlock = fullBlockPen;

// Only called with sets the line rule produces, and every one of those is in
// the table; the plain blank stands for a set that is not.
std::uint8_t boxCharFor(const Strokes& strokes) {
    for (const BoxChar& box : strokeTable)
        if (box.strokes == strokes) return box.code;
    return ' ';
}

// Per side, in the order of Side: the side facing it, and the step to the
// neighbour that lies there.
constexpr Side opposites[] = {Side::down, Side::up, Side::right, Side::left};
constexpr int rowSteps[] = {-1, 1, 0, 0};
constexpr int colSteps[] = {0, 0, -1, 1};

std::size_t index(Side side) { return static_cast<std::size_t>(side); }

Side opposite(Side side) { return opposites[index(side)]; }

bool isHorizontal(Side side) { return side == Side::left || side == Side::right; }

std::uint8_t& at(Strokes& strokes, Side side) { return strokes[index(side)]; }

// The line pen of weight w leaving the cursor cell toward `move`. The first
// cross side decides the weight of the crossing; the cell ahead is never read.
std::uint8_t lineJoint(Side move, std::uint8_t w) {
    const Side first = isHorizontal(move) ? Side::up : Side::left;
    const Side second = isHorizontal(move) ? Side::down : Side::right;
    const Side back = opposite(move);
    const int p1 = neighbourStroke(first);
    const int p2 = neighbourStroke(second);
    const int pb = neighbourStroke(back);

    Strokes joint{no, no, no, no};
    at(joint, first) = static_cast<std::uint8_t>(p1);
    at(joint, second) = static_cast<std::uint8_t>(p1 == 0 ? p2 : (p2 == p1 ? p1 : 0));
    const bool crossed = at(joint, first) != no || at(joint, second) != no;
    at(joint, move) = w;
    at(joint, back) = (!crossed || pb == w) ? w : no;
    return boxCharFor(joint);
}

bool cellHolds(int row, int col, std::uint8_t code) { return worksheet.sheet[row][col] == code; }

// Horizontal runs in lower halves, vertical runs in full blocks, the joints
// chosen so that the lower halves stay connected.
std::uint8_t halfBlock(Side move) {
    const bool fullAbove = editor.cursorRow > 0 && cellHolds(editor.cursorRow - 1, editor.cursorCol, fullBlock);
    switch (move) {
        case Side::up: return fullBlock;
        case Side::left:
        case Side::right: return fullAbove ? fullBlock : lowerHalf;
        case Side::down: break;
    }
    if (fullAbove) return fullBlock;
    const bool halfBeside = (editor.cursorCol > 0 && cellHolds(editor.cursorRow, editor.cursorCol - 1, lowerHalf)) ||
                            (editor.cursorCol < sheetCols - 1 && cellHolds(editor.cursorRow, editor.cursorCol + 1, lowerHalf));
    return halfBeside ? lowerHalf : fullBlock;
}

}  // namespace

void choosePen(std::uint8_t code) {
    editor.penChar = code;
    editor.drawChar = code;
    editor.drawMode = true;
}

Strokes strokesOf(std::uint8_t code) {
    if (code < firstBoxCode || code > lastBoxCode) return {no, no, no, no};
    return strokeTable[code - firstBoxCode].strokes;
}

int neighbourStroke(Side side) {
    const int row = editor.cursorRow + rowSteps[index(side)];
    const int col = editor.cursorCol + colSteps[index(side)];
    if (row < 0 || row >= sheetRows || col < 0 || col >= sheetCols) return 0;
    return strokesOf(worksheet.sheet[row][col])[index(opposite(side))];
}

void drawStep(Side direction) {
    std::uint8_t ch = editor.penChar;
    if (editor.penChar == singleLine) ch = lineJoint(direction, sg);
    else if (editor.penChar == doubleLine) ch = lineJoint(direction, db);
    else if (editor.penChar == lowerHalf) ch = halfBlock(direction);
    editor.drawChar = ch;
    putChar(ch);
}

void repeatPen() {
    choosePen(editor.lastTyped);
    // back onto the character just typed, so the pen starts there
    if (editor.cursorCol > 0) --editor.cursorCol;
}

void toggleDrawing() {
    editor.drawMode = !editor.drawMode;
}

}  // namespace kritzl
