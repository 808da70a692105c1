// Dialog colours, applied as a palette to a dialog and everything in it.
#include "dlgcolors.h"
#include "dlgpalette.h"

#include <QPalette>
#include <QWidget>

namespace {

struct DialogColors {
    bool set = false;
    COLORREF background = 0;
    COLORREF text = 0;
};

DialogColors& colors()
{
    static DialogColors c;
    return c;
}

QColor toColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

void AfxSetDialogColors(COLORREF background, COLORREF text)
{
    colors() = {true, background, text};
}

void AfxApplyDialogColors(QWidget* pWidget)
{
    if (!colors().set)
        return;
    QPalette palette = pWidget->palette();
    const QColor background = toColor(colors().background);
    const QColor text = toColor(colors().text);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
}
