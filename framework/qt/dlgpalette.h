// The dialog colours on a dialog and the widgets it has, inside framework/qt.
#pragma once

class QWidget;

// A palette in the colours set, for the dialog and everything in it.
void AfxApplyDialogColors(QWidget* pWidget);
