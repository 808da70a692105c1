// mox's start-up, title, menus and the commands nothing handles.
#include <QAction>
#include <QMainWindow>

#include "apprun.h"
#include "mox.h"

namespace {

using FrameTest = AppRun;

TEST_F(FrameTest, StartsWithAnEmptyDocumentUnderTheTemplateTitle)
{
    start();
    // Without a frame the rest has nothing to look at, so the test ends here instead of going on.
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    // The title joins two texts with " - ": the program's title and the document's, here "MOX
    // Windows Application" and "Mox". They are the first two lines of the IDR_MAINFRAME string.
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
    EXPECT_EQ(document()->GetTitle(), "Mox");
    EXPECT_EQ(document()->GetPathName(), "");
    EXPECT_FALSE(document()->IsModified());
    EXPECT_FALSE(window()->windowIcon().isNull());
}

TEST_F(FrameTest, MenusAreTheResourceMenuWithThePlaceholderGrayed)
{
    start();
    // The index is the popup's position in the menu bar, and a separator reads as "-". The whole
    // list is compared, so an added, missing or moved item fails as well as a changed text.
    EXPECT_EQ(popupTexts(0), (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                                       "Save &As...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(popupTexts(1), (std::vector<std::string>{"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                                                       "&Paste\tCtrl+V"}));
    EXPECT_EQ(popupTexts(2), (std::vector<std::string>{"&About MOX..."}));
    EXPECT_FALSE(menuAction(ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(FrameTest, CommandsWithHandlersAreEnabledAndTheEditMenuIsGray)
{
    start();
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_EXIT, ID_APP_ABOUT})
        EXPECT_TRUE(menuAction(id)->isEnabled()) << id;
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(menuAction(id)->isEnabled()) << id;
    // The two pane commands have no menu item to look up, so the frame itself is asked about them,
    // and about the edit commands once more.
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
        EXPECT_FALSE(frame()->IsCommandEnabled(id)) << id;
}

// Every key of the accelerator table is bound on the window; the keys of
// commands nobody handles run nothing.
TEST_F(FrameTest, AcceleratorKeysRunOnlyHandledCommands)
{
    start();
    std::vector<std::string> keys;
    for (const QAction* action : window()->actions())
        keys.push_back(action->shortcut().toString().toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V",
                                              "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6",
                                              "Shift+F6"}));
    // The first three keys, Ctrl+N, Ctrl+O and Ctrl+S, have handlers and are left out; the other
    // ten, from Ctrl+Z to Shift+F6, are triggered. The split goes by position, so it holds only
    // for the order checked just above.
    const std::vector<std::string> unhandled(keys.begin() + 3, keys.end());
    for (QAction* action : window()->actions())
        if (std::find(unhandled.begin(), unhandled.end(), action->shortcut().toString().toStdString()) !=
            unhandled.end())
            action->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(fileDialogs.empty());
    EXPECT_EQ(title(), "MOX Windows Application - Mox");
}

TEST_F(FrameTest, CtrlOShowsTheOpenDialog)
{
    start();
    for (QAction* action : window()->actions())
        if (action->shortcut().toString() == "Ctrl+O")
            action->trigger();
    // The lines below read element 0, so any other count must end the test here.
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(fileDialogs[0].open);
    EXPECT_EQ(fileDialogs[0].title, "File Open");
    EXPECT_EQ(fileDialogs[0].filter, "All Files (*.*)");
}

TEST_F(FrameTest, ClosingTheMainWindowEndsTheRunWithoutAQuestion)
{
    start();
    window()->close();
    // The window is closed directly, without stop(), and a null main window shows that the close
    // alone was enough.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(messages.empty());
}

} // namespace
