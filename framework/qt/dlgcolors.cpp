// Dialog colours, applied as a palette to a dialog and everything in it, in
// a style that draws with the palette it is given.
#include "dlgcolors.h"
#include "dlgpalette.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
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

// Fusion paints buttons, frames and lists in the palette's colours. Many a
// desktop style does not: under a dark one the buttons would turn dark while
// their labels stay black. The style belongs to the application and goes
// with it.
QStyle* dialogStyle()
{
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void AfxSetDialogColors(COLORREF background, COLORREF text)
{
    colors() = {true, background, text};
}

// The style's own light palette under the dialog colours, so that what they
// leave (the white of lists and fields, the selection) stays light as well.
void AfxApplyDialogColors(QWidget* pWidget)
{
    if (!colors().set)
        return;
    QStyle* style = dialogStyle();
    QPalette palette = style->standardPalette();
    const QColor background = toColor(colors().background);
    const QColor text = toColor(colors().text);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    pWidget->setStyle(style);
    for (QWidget* child : pWidget->findChildren<QWidget*>())
        child->setStyle(style);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
}
