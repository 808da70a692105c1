// Copying the marked rectangle to the cursor, cell by cell and clipped at
// the sheet's edges.
#include "blockcopy.h"

#include "sheet.h"

namespace kritzl {

void blockCopy() {
    const int height = editor.block.endRow - editor.block.startRow;
    const int width = editor.block.endCol - editor.block.startCol;
    int i = 0;
    for (; editor.cursorRow + i < sheetRows && i <= height; ++i) {
        // In place and in order, so a target overlapping the source below or
        // right of it repeats what was just copied.
        for (int j = 0; editor.cursorCol + j < sheetCols && j <= width; ++j)
            worksheet.sheet[editor.cursorRow + i][editor.cursorCol + j] = worksheet.sheet[editor.block.startRow + i][editor.block.startCol + j];
    }
    if (i > 0) --i;
    if (editor.cursorRow + i > worksheet.lastRow) worksheet.lastRow = editor.cursorRow + i;
}

}  // namespace kritzl
