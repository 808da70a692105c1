// Undo and redo of the editor's changes to the worksheet: each change is the
// cells it changed, with the last used row and the cursor before and after.
#pragma once
#include <cstddef>

namespace kritzl {

// How a change joins the one before it: typing (typed characters, Backspace,
// Del) on the same row, and drawing moves, grow one step; anything else ends
// the step before it and stands alone.
enum class ChangeKind { typing, drawing, other };

// The history of a new or freshly loaded worksheet: nothing to undo or redo.
void clearHistory();
// Before a key that may change the worksheet: the cells, lastRow and the
// cursor as they are now.
void beginChange();
// After it: the cells that differ since beginChange become a step, or join
// the step before when both are of the same kind (and, for typing, on the
// same row). No changed cell, no step. A new step drops what could have been
// redone.
void endChange(ChangeKind kind);
// The step before the cursor undone (its cells and lastRow as before it,
// the cursor where it was) or the one undone last redone (the cursor where
// it was after it), with the cursor's screen row in the window. False when
// there was nothing to undo or redo; the caller draws the window again.
bool undo();
bool redo();

// The bytes the history holds, which never exceed historyBudget: the oldest
// steps go first.
std::size_t historyBytes();
constexpr std::size_t historyBudget = 8u << 20;

}  // namespace kritzl
