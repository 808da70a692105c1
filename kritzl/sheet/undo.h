// Undo and redo of the editor's changes to the worksheet: each change is the
// cells it changed, with the last used row and the cursor before and after.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kritzl {

// How a change joins the one before it: typing (typed characters, Backspace,
// Del) on the same row, and drawing moves, grow one step; anything else ends
// the step before it and stands alone.
enum class ChangeKind { typing, drawing, other };

// Where the cursor stood: its sheet cell, and the row of the window that
// showed it, as the caller gave it.
struct CursorPlace {
    std::int16_t row, col, windowRow;
    bool operator==(const CursorPlace&) const = default;
};

// The history of a new or freshly loaded worksheet: nothing to undo or redo.
void clearHistory();
// Before a key that may change the worksheet: the cells, lastRow and the
// cursor as they are now, the cursor shown on windowRow.
void beginChange(int windowRow);
// After it: the cells that differ since beginChange become a step, or join
// the step before when both are of the same kind (and, for typing, on the
// same row). No changed cell, no step. A new step drops what could have been
// redone. windowRow: where the cursor is shown now.
void endChange(ChangeKind kind, int windowRow);
// The step before the cursor undone (its cells and lastRow as before it) or
// the one undone last redone; the place the cursor had before, or after,
// it, which the caller puts the cursor on before it draws the window again.
// Nothing when there was nothing to undo or redo.
std::optional<CursorPlace> undo();
std::optional<CursorPlace> redo();

// The bytes the history holds, which never exceed historyBudget: the oldest
// steps go first.
std::size_t historyBytes();
constexpr std::size_t historyBudget = 8u << 20;

}  // namespace kritzl
