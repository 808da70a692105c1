// The undo history: a step keeps whole rows, before and after, since a key
// changes cells along rows; a snapshot of the sheet taken before each key
// tells which rows it changed.
#include "undo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "sheet.h"

namespace kritzl {

namespace {

using RowCells = std::array<std::uint8_t, sheetCols>;

struct RowChange {
    std::int16_t row;
    RowCells before, after;
};

struct Step {
    std::vector<RowChange> rows;  // in the order the rows were first changed
    std::int16_t lastRowBefore, lastRowAfter;
    CursorPlace cursorBefore, cursorAfter;
    ChangeKind kind;
    std::int16_t typedRow;  // the row a typing step was typed on
};

// A step with its allocation's bookkeeping; every row changed is the most.
constexpr std::size_t stepOverhead = sizeof(Step) + 32;
constexpr std::size_t largestStep = stepOverhead + sheetRows * sizeof(RowChange);
static_assert(500 * largestStep <= historyBudget, "the budget must hold 500 of the largest steps");

// The history, at its start value as declared.
struct History {
    std::deque<Step> undoSteps;   // the oldest first
    std::vector<Step> redoSteps;  // the step undone last at the back
    std::size_t heldBytes = 0;    // what both hold, as stepBytes counts it
    bool stepOpen = false;        // the newest undo step may still grow
    // The sheet, lastRow and cursor at beginChange (or after the last step).
    std::uint8_t cellsBefore[sheetRows][sheetCols] = {};
    std::int16_t lastRowBefore = 0;
    CursorPlace cursorBefore = {};
};
History history;

std::size_t stepBytes(const Step& step) {
    return stepOverhead + step.rows.capacity() * sizeof(RowChange);
}

void takeSnapshot(CursorPlace cursor) {
    for (int row = 0; row < sheetRows; ++row) std::memcpy(history.cellsBefore[row], worksheet.sheet[row], sheetCols);
    history.lastRowBefore = worksheet.lastRow;
    history.cursorBefore = cursor;
}

CursorPlace cursorShownOn(int windowRow) {
    return {editor.cursorRow, editor.cursorCol, static_cast<std::int16_t>(windowRow)};
}

bool rowChanged(int row) {
    return std::memcmp(history.cellsBefore[row], worksheet.sheet[row], sheetCols) != 0;
}

bool sheetChanged() {
    for (int row = 0; row < sheetRows; ++row)
        if (rowChanged(row)) return true;
    return false;
}

RowChange* changeOf(Step& step, int row) {
    for (RowChange& change : step.rows)
        if (change.row == row) return &change;
    return nullptr;
}

// The changed rows into the step: a row it holds already keeps its first
// before and takes the new after. Reserved exactly, so that a step never
// holds room for more rows than the sheet has.
void addChangedRows(Step& step, CursorPlace cursorAfter) {
    std::size_t added = 0;
    for (int row = 0; row < sheetRows; ++row)
        if (rowChanged(row) && !changeOf(step, row)) ++added;
    step.rows.reserve(step.rows.size() + added);
    for (int row = 0; row < sheetRows; ++row) {
        if (!rowChanged(row)) continue;
        RowChange* change = changeOf(step, row);
        if (!change) {
            change = &step.rows.emplace_back();
            change->row = std::int16_t(row);
            std::memcpy(change->before.data(), history.cellsBefore[row], sheetCols);
        }
        std::memcpy(change->after.data(), worksheet.sheet[row], sheetCols);
    }
    step.lastRowAfter = worksheet.lastRow;
    step.cursorAfter = cursorAfter;
}

void dropRedo() {
    for (const Step& step : history.redoSteps) history.heldBytes -= stepBytes(step);
    history.redoSteps.clear();
}

void keepToBudget() {
    while (history.heldBytes > historyBudget && !history.undoSteps.empty()) {
        history.heldBytes -= stepBytes(history.undoSteps.front());
        history.undoSteps.pop_front();
        if (history.undoSteps.empty()) history.stepOpen = false;
    }
}

bool joinsOpenStep(ChangeKind kind) {
    if (!history.stepOpen || kind == ChangeKind::other || kind != history.undoSteps.back().kind) return false;
    return kind != ChangeKind::typing || history.undoSteps.back().typedRow == history.cursorBefore.row;
}

void growOpenStep(CursorPlace cursorAfter) {
    Step& step = history.undoSteps.back();
    history.heldBytes -= stepBytes(step);
    addChangedRows(step, cursorAfter);
    history.heldBytes += stepBytes(step);
}

void addStep(ChangeKind kind, CursorPlace cursorAfter) {
    Step step{{}, history.lastRowBefore, worksheet.lastRow, history.cursorBefore, history.cursorBefore, kind, history.cursorBefore.row};
    addChangedRows(step, cursorAfter);
    history.heldBytes += stepBytes(step);
    history.undoSteps.push_back(std::move(step));
    history.stepOpen = kind != ChangeKind::other;
}

enum class Moment { before, after };

// The sheet as it stood at `moment` of the step; the cursor's place then.
CursorPlace apply(const Step& step, Moment moment) {
    for (const RowChange& change : step.rows) {
        const RowCells& cells = moment == Moment::before ? change.before : change.after;
        std::memcpy(worksheet.sheet[change.row], cells.data(), sheetCols);
    }
    worksheet.lastRow = moment == Moment::before ? step.lastRowBefore : step.lastRowAfter;
    const CursorPlace place = moment == Moment::before ? step.cursorBefore : step.cursorAfter;
    history.stepOpen = false;
    takeSnapshot(place);
    return place;
}

// The newest step of `from` goes over to `to`, the sheet as it stood at
// `moment` of it; nothing when `from` holds none.
template <class From, class To>
std::optional<CursorPlace> moveStep(From& from, To& to, Moment moment) {
    if (from.empty()) return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return apply(to.back(), moment);
}

}  // namespace

void clearHistory() {
    history = History{};
}

void beginChange(int windowRow) {
    takeSnapshot(cursorShownOn(windowRow));
}

void endChange(ChangeKind kind, int windowRow) {
    const CursorPlace now = cursorShownOn(windowRow);
    const bool joins = joinsOpenStep(kind);
    if (!joins) history.stepOpen = false;
    if (sheetChanged()) {
        dropRedo();
        if (joins) growOpenStep(now);
        else addStep(kind, now);
        keepToBudget();
    }
    takeSnapshot(now);
}

std::optional<CursorPlace> undo() {
    return moveStep(history.undoSteps, history.redoSteps, Moment::before);
}

std::optional<CursorPlace> redo() {
    return moveStep(history.redoSteps, history.undoSteps, Moment::after);
}

std::size_t historyBytes() {
    return history.heldBytes;
}

}  // namespace kritzl
