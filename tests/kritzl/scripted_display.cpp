// The scripted display and the helpers that read the grid and the worksheet.
#include "scripted_display.h"

#include <libintl.h>

#include <cstring>
#include <stdexcept>

#include "cp437.h"
#include "language.h"

namespace kritzl::test {

namespace {
// ESC answers enough reads to end the editor and the usual dialogs; a loop
// that still wants keys after that would otherwise spin for ever.
constexpr int escapesPastEnd = 20;
}  // namespace

// Stores the grid and the cursor together, so one index reads both lists. Input goes the other
// way: keys, typeKeys, paste and repeatKey fill the queue, and nextInput hands it to the program
// piece by piece.
void ScriptedDisplay::show(const Grid& grid, int cursorRow, int cursorCol) {
    shown.push_back(grid);
    shownCursor.push_back(CursorPos{cursorRow, cursorCol});
}

Input ScriptedDisplay::nextInput() {
    // Resizes waiting at the front are carried out before the input behind them and do not count
    // as a read. The new height is set first, so that it stands when displayResized runs.
    while (!queued.empty() && queued.front().resizeTo != 0) {
        rows = queued.front().resizeTo;
        queued.pop_front();
        displayResized();
    }
    // Each read past the end is counted, so expectScriptNotOverrun can still report a program that
    // ended quietly on the extra Escs.
    if (queued.empty()) {
        if (++readsPastEnd > escapesPastEnd)
            throw std::runtime_error("the key script ran out and the program still reads keys");
        return escKey;
    }
    // Copied out first, because pop_front destroys the element.
    const Input input = queued.front().input;
    queued.pop_front();
    return input;
}

void ScriptedDisplay::clear() {
    colours = true;
    rows = screenRows;
    queued.clear();
    shown.clear();
    shownCursor.clear();
    readsPastEnd = 0;
    mayRunOut = false;
    copied.clear();
}

ScriptedDisplay& script() {
    // One display serves the whole run, so the pointer given to setDisplay stays valid between
    // tests.
    static ScriptedDisplay display;
    return display;
}

void resetProgram() {
    resetProgramShowing(screenRows);
}

// clear puts the height back to screenRows, so rows is set after it, and before startProgram,
// which then begins at that height.
void resetProgramShowing(int rows) {
    forceLanguage("de");
    script().clear();
    script().rows = rows;
    setDisplay(&script());
    startProgram();
}

// Call it after resetProgram, which forces German again.
void speak(const char* language) {
    bindtextdomain(textDomain, KRITZL_CATALOG_DIR);
    bind_textdomain_codeset(textDomain, "UTF-8");
    forceLanguage(language);
}

void keys(std::initializer_list<int> codes) {
    script().queued.insert(script().queued.end(), codes.begin(), codes.end());
}

void typeKeys(std::string_view utf8) {
    // The cast keeps codes above 127 positive where char is signed: ä is 132 in code page 437, not
    // -124.
    for (char c : toCp437(utf8)) script().queued.push_back(static_cast<std::uint8_t>(c));
}

void paste(std::string_view utf8) {
    std::u32string text;
    // nextUtf8 moves pos on itself. The whole text becomes one queue entry, so the program gets it
    // in a single read.
    for (std::size_t pos = 0; pos < utf8.size();) text += nextUtf8(utf8, pos);
    script().queued.push_back(pasteOf(std::move(text)));
}

void repeatKey(int code, int times) {
    // times must not be negative, since the cast would turn it into a huge count.
    script().queued.insert(script().queued.end(), static_cast<std::size_t>(times), code);
}

void typeName(std::string_view name) {
    typeKeys(name);
    keys({13});
}

// A paste or a resize counts as one entry.
std::size_t keysLeft() {
    return script().queued.size();
}

void allowRunningOut() {
    script().mayRunOut = true;
}

void KritzlTest::expectScriptNotOverrun() {
    if (!script().mayRunOut) {
        EXPECT_EQ(script().readsPastEnd, 0) << "keys were read after the script ran out";
    }
}

std::string rowText(const Grid& grid, int row, int fromCol, int toCol) {
    std::string cp;
    // Both ends are included, and at() throws for a cell outside the grid.
    for (int col = fromCol; col <= toCol; ++col) cp += static_cast<char>(grid.at(row).at(col).ch);
    return fromCp437(cp);
}

std::string rowText(int row, int fromCol, int toCol) {
    return rowText(screenGrid(), row, fromCol, toCol);
}

std::string sheetText(int row, int fromCol, int toCol) {
    std::string cp;
    // Unlike rowText this has no range check, so the caller keeps row and columns inside the
    // sheet.
    for (int col = fromCol; col <= toCol; ++col) cp += static_cast<char>(worksheet.sheet[row][col]);
    return fromCp437(cp);
}

// Compares the cells and lastRow; other fields of the worksheet may differ.
bool sameSheet(const Worksheet& a, const Worksheet& b) {
    for (int row = 0; row < sheetRows; ++row)
        if (std::memcmp(a.sheet[row], b.sheet[row], sheetCols) != 0) return false;
    return a.lastRow == b.lastRow;
}

void setSheetText(int row, int col, std::string_view utf8) {
    // Characters past the last column are dropped. lastRow is not changed, so a caller that adds
    // rows sets it as well, as fillRows does.
    for (char c : toCp437(utf8))
        if (col < sheetCols) worksheet.sheet[row][col++] = static_cast<std::uint8_t>(c);
}

void fillRows(int n) {
    for (int r = 0; r < n; ++r) setSheetText(r, 0, "r" + std::to_string(r));
    // Three rows give r0 to r2 and a lastRow of 2; n = 0 gives -1.
    worksheet.lastRow = static_cast<std::int16_t>(n - 1);
}

std::uint8_t charAt(int row, int col) {
    return cellAt(row, col).ch;
}

std::uint8_t attrAt(int row, int col) {
    return cellAt(row, col).attr;
}

CursorPos cursor() {
    return hardwareCursor();
}

const Grid& shownAt(std::size_t read) {
    // Counted from 0; a read that never took place makes at() throw. The reference holds only
    // until another screen is recorded.
    return script().shown.at(read);
}

const Grid& lastShown() {
    // With nothing shown the index wraps round to a huge value, and at() throws.
    return script().shown.at(script().shown.size() - 1);
}

CursorPos cursorAt(std::size_t read) {
    return script().shownCursor.at(read);
}

int firstShowing(int row, int col, std::string_view text) {
    // The width is counted in code page 437, one byte per cell: ═ takes three bytes in UTF-8 but
    // one column.
    const int lastCol = col + static_cast<int>(toCp437(text).size()) - 1;
    for (std::size_t i = 0; i < script().shown.size(); ++i)
        if (rowText(shownAt(i), row, col, lastCol) == text) return static_cast<int>(i);
    return -1;
}

::testing::AssertionResult sameScreen(const Grid& actual, const Grid& expected) {
    for (int row = 0; row < screenRows; ++row)
        for (int col = 0; col < screenCols; ++col) {
            const Cell& a = actual[row][col];
            const Cell& e = expected[row][col];
            // The first cell that differs ends the comparison and is named with its code and
            // attribute as numbers, since many codes would not print.
            if (!(a == e))
                return ::testing::AssertionFailure()
                       << "cell " << row << "," << col << " holds " << int(a.ch) << "/" << int(a.attr)
                       << ", expected " << int(e.ch) << "/" << int(e.attr);
        }
    return ::testing::AssertionSuccess();
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace kritzl::test
