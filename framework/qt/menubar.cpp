// Building menus and accelerator actions from resources.
#include "menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "stdres.h"

namespace afx {
namespace {

// The dynamic property that ties a QAction to its command: newCommandAction writes it, commandOf
// reads it, and findIn searches by it, so all three must use this one name.
const char commandProperty[] = "afxCommand";

// Pairs a Windows key code with its Qt key, for keys whose two codes differ and follow no common
// run.
struct VirtualKey {
    long vk;
    Qt::Key key;
};

const VirtualKey virtualKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
};

// Gives 0 for a key it does not know; keySequenceOf turns that into an empty sequence, and
// addAccelerators then skips the entry.
int qtKeyOf(long vk)
{
    // Digits and capital letters have their ASCII code in both systems: 'S' is 0x53 as a virtual
    // key and as Qt::Key_S.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return static_cast<int>(vk);
    // Function keys are consecutive in both systems, so the offset carries over: VK_F5 - VK_F1 is
    // 4, and Qt::Key_F1 + 4 is Qt::Key_F5.
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const VirtualKey& v : virtualKeys)
        if (v.vk == vk)
            return v.key;
    return 0;
}

// A popup of the bar or of another popup: its items, and onShow each time it opens.
void fillPopup(QMenu* popup, const RcMenuItem& item, const CommandSink& onCommand,
               const std::function<void(QMenu*)>& onShow);

// Recurses through fillPopup, so popups may nest to the depth of the resource.
void addItems(QMenu* menu, const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
              const std::function<void(QMenu*)>& onShow)
{
    for (const RcMenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.popup) {
            fillPopup(menu->addMenu(QString::fromStdString(item.text)), item, onCommand, onShow);
        } else {
            // The menu is the parent because addAction does not take ownership; the frame's
            // recent-file code also finds the menu through the action's parent.
            QAction* action = newCommandAction(QString::fromStdString(item.text), static_cast<UINT>(item.id), menu,
                                               onCommand);
            action->setEnabled(!item.grayed);
            menu->addAction(action);
        }
    }
}

void fillPopup(QMenu* popup, const RcMenuItem& item, const CommandSink& onCommand,
               const std::function<void(QMenu*)>& onShow)
{
    addItems(popup, item.items, onCommand, onShow);
    // onShow is captured by copy, as the reference ends with this call while the popup opens much
    // later. Nested popups come through here too, so each announces its own opening.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, onShow] { onShow(popup); });
}

// Depth first, the first match winning. nID must not be 0: separators and popup titles carry no id
// and read as 0.
QAction* findIn(const QList<QAction*>& actions, UINT nID)
{
    for (QAction* action : actions) {
        if (commandOf(action) == nID)
            return action;
        if (action->menu() != nullptr)
            if (QAction* found = findIn(action->menu()->actions(), nID))
                return found;
    }
    return nullptr;
}

} // namespace

void buildMenuBar(QMenuBar* bar, const std::vector<RcMenuItem>& items, const CommandSink& onCommand,
                  const std::function<void(QMenu*)>& onShow)
{
    for (const RcMenuItem& item : items)
        fillPopup(bar->addMenu(QString::fromStdString(item.text)), item, onCommand, onShow);
}

QAction* newCommandAction(const QString& text, UINT nID, QObject* parent, const CommandSink& onCommand)
{
    auto* action = new QAction(text, parent);
    action->setProperty(commandProperty, nID);
    // Copies of the id and the sink live in the connection, which ends with the action.
    QObject::connect(action, &QAction::triggered, action, [nID, onCommand] { onCommand(nID); });
    return action;
}

UINT commandOf(const QAction* action)
{
    // An action without the property yields an invalid QVariant, which toUInt turns into 0.
    return static_cast<UINT>(action->property(commandProperty).toUInt());
}

QAction* findCommandAction(QMenuBar* bar, UINT nID)
{
    return findIn(bar->actions(), nID);
}

QKeySequence keySequenceOf(const RcAccelerator& a)
{
    const int key = qtKeyOf(a.key);
    if (key == 0)
        return {};
    // Qt keeps modifiers in bits above the key code, so they can be joined by OR: Ctrl+S becomes
    // ControlModifier | 0x53.
    int modifiers = 0;
    if (a.control)
        modifiers |= Qt::ControlModifier;
    if (a.shift)
        modifiers |= Qt::ShiftModifier;
    if (a.alt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(key | modifiers);
}

// Menu items show their keys in their text; the keys themselves are
// separate window actions, so that nothing is bound twice.
void addAccelerators(QWidget* window, const std::vector<RcAccelerator>& table,
                     const CommandSink& onCommand)
{
    for (const RcAccelerator& a : table) {
        const QKeySequence keys = keySequenceOf(a);
        if (keys.isEmpty())
            continue;
        QAction* action = newCommandAction(QString(), static_cast<UINT>(a.command), window, onCommand);
        action->setShortcuts({keys});
        // Works while the window is active, whichever of its children has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        // Being the action's parent is not enough: a shortcut fires only once its action is added
        // to a widget.
        window->addAction(action);
    }
}

} // namespace afx
