// Making and running dialog boxes for CDialog.
#include "dialogbox.h"

#include <QTimer>

#include "dialogwidget.h"
#include "dlgpalette.h"
#include "modal.h"
#include "widgets.h"

namespace afx {

WndLink* newDialogWindow(WndLink* owner, const RcDialog& dialog)
{
    auto* widget = new DialogWidget(widgetOf(owner), dialog);
    AfxApplyDialogColors(widget);
    return widget;
}

int runModalDialog(WndLink& dialog, const std::function<void()>& onShown)
{
    // The cast is unchecked: the window must be a DialogWidget, as newDialogWindow makes them.
    auto& widget = static_cast<DialogWidget&>(dialog);
    // A zero timer waits for an event loop, here the modal one, and is dropped if the widget dies
    // first.
    if (onShown)
        QTimer::singleShot(0, &widget, onShown);
    return execModal(widget);
}

void endModalDialog(WndLink* dialog, int result)
{
    // A null pointer or another kind of window gives null here.
    if (auto* widget = dynamic_cast<DialogWidget*>(dialog))
        widget->done(result);
}

} // namespace afx
