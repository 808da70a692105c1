// Copying the marked block within the worksheet.
#pragma once

namespace kritzl {

// Copies the marked block to the cursor in the sheet, cell by cell and
// clipped at its edges; draws nothing.
void blockCopy();

}  // namespace kritzl
