// The colours of every dialog box and message box of the program.
#pragma once

#include "types.h"

class QWidget;

void AfxSetDialogColors(COLORREF background, COLORREF text);
void AfxApplyDialogColors(QWidget* pWidget);
