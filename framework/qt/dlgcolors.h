// The colours of every dialog box and message box of the program, as the
// layer outside framework/qt sets them.
#pragma once

#include "types.h"

void AfxSetDialogColors(COLORREF background, COLORREF text);
