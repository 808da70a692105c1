// Commands travel view, document, frame, application; what nobody handles
// is grayed and does nothing; a handler that runs out of memory is reported.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "layerapp.h"
#include "qt/menubar.h"

namespace {

using RoutingTest = LayerRun;

struct RouteCase {
    UINT command;
    // What the handlers are expected to add to the trail; empty means that no handler takes the
    // command.
    std::vector<std::string> reached;
};

TEST_F(RoutingTest, EachCommandReachesTheFirstHandlerOnTheRoute)
{
    const std::vector<RouteCase> cases = {
        {ID_TEST_VIEWCMD, {"view"}},
        {ID_TEST_DOCCMD, {"document"}},
        {ID_TEST_FRAMECMD, {"frame"}},
        {ID_TEST_APPCMD, {"application"}},
        {ID_TEST_SHARED, {"view shared"}},
        {ID_TEST_NOBODY, {}},
    };
    for (const RouteCase& c : cases) {
        // The trail is shared by all cases, so without this each one would also see the entries of
        // those before it.
        trail().clear();
        EXPECT_EQ(frame()->OnCommand(c.command), c.reached.empty() ? FALSE : TRUE) << c.command;
        EXPECT_EQ(trail(), c.reached) << c.command;
    }
}

TEST_F(RoutingTest, MenuItemsOfUnhandledCommandsAreGrayedWhenThePopupOpens)
{
    QMenu* popup = qobject_cast<QMainWindow*>(widgetOf(frame()))->menuBar()->actions().front()->menu();
    // Emitting the signal by hand runs the update of the items without putting a menu on the
    // screen.
    emit popup->aboutToShow();
    std::vector<std::pair<std::string, bool>> states;
    for (const QAction* action : popup->actions())
        if (!action->isSeparator())
            states.emplace_back(action->text().toStdString(), action->isEnabled());
    // The items stand in menu order, without separators. "No memory" stays enabled because it has
    // a handler, even though that handler fails when it runs.
    EXPECT_EQ(states, (std::vector<std::pair<std::string, bool>>{{"&View", true},
                                                                {"&Document", true},
                                                                {"&Frame", true},
                                                                {"&Application", true},
                                                                {"&Shared", true},
                                                                {"&Nobody", false},
                                                                {"No &memory", true},
                                                                {"Recent File", false},
                                                                {"E&xit", true}}));
}

TEST_F(RoutingTest, MenuActionsAndAcceleratorsRunTheirCommands)
{
    auto* window = qobject_cast<QMainWindow*>(widgetOf(frame()));
    afx::findCommandAction(window->menuBar(), ID_TEST_FRAMECMD)->trigger();
    // The accelerators are actions of the window itself, apart from the menu's. Here they add
    // "view" and then "document" after the "frame" that came from the menu.
    for (QAction* action : window->actions())
        action->trigger();
    EXPECT_EQ(trail(), (std::vector<std::string>{"frame", "view", "document"}));
}

TEST_F(RoutingTest, RunningOutOfMemoryEndsTheHandlerWithTheReport)
{
    // The command still counts as handled, though its handler was cut short: the trail ends at the
    // entry made before the allocation.
    EXPECT_TRUE(frame()->OnCommand(ID_TEST_NOMEMORY));
    EXPECT_EQ(trail(), (std::vector<std::string>{"before allocation"}));
    // ASSERT stops the test here if the count is wrong, since messages[0] would otherwise read
    // past the end of an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Internal application error.");
    EXPECT_EQ(messages[0].caption, "Layer Test Application");
}

TEST_F(RoutingTest, TheStandardExitClosesTheMainWindow)
{
    EXPECT_TRUE(frame()->OnCommand(ID_APP_EXIT));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

// A view class that cannot be created leaves no document, frame or view.
TEST_F(RoutingTest, ATemplateThatCannotCreateItsWindowsReportsIt)
{
    // Only the view class is unusable here.
    CSingleDocTemplate broken(IDR_TESTFRAME, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(CView));
    // A null path asks for a new, empty document, which is why the message speaks of creating one
    // and not of opening a file.
    EXPECT_EQ(broken.OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(broken.GetOnlyDocument(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Failed to create empty document.");
}

struct KeyCase {
    afx::RcAccelerator accelerator;
    const char* keys;
};

TEST(Accelerators, EntriesBecomeKeySequences)
{
    // Each accelerator lists its key, then Ctrl, Shift and Alt, then the command. Letters and
    // digits are given as characters, other keys as Windows virtual-key codes: F1 is 0x70, so 0x75
    // is F6. The last case has a code with no key sequence and must give an empty one.
    const std::vector<KeyCase> cases = {
        {{'N', true, false, false, 1}, "Ctrl+N"},
        {{'T', true, true, false, 1}, "Ctrl+Shift+T"},
        {{0x08, false, false, true, 1}, "Alt+Backspace"},
        {{0x2E, false, true, false, 1}, "Shift+Del"},
        {{0x2D, true, false, false, 1}, "Ctrl+Ins"},
        {{0x75, false, false, false, 1}, "F6"},
        {{0x7B, false, true, false, 1}, "Shift+F12"},
        {{'7', false, false, true, 1}, "Alt+7"},
        {{0x5F, false, false, false, 1}, ""},
    };
    // toString() uses Qt's portable format by default, so the expected names do not depend on the
    // platform or language.
    for (const KeyCase& c : cases)
        EXPECT_EQ(afx::keySequenceOf(c.accelerator).toString().toStdString(), c.keys) << c.keys;
}

} // namespace
