// A run of a program on the layer for tests: its own profile and work
// directories, message boxes and file dialogs answered by the test, start-up
// and the end of the run as the program does them. The application object
// is the test program's own.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access.h"
#include "afxwin.h"
#include "filedialog.h"

class QAction;
class QImage;
class QMainWindow;
class QPoint;
class QRect;

class AppRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start-up as the program does it; a test's second run calls it again.
    void start();
    // start(), then the main window on the screen, active, its first paint done.
    void startShown();
    // Closes the main window if it is open and runs the exit step.
    void stop();

    CFrameWnd* frame() const;
    CDocument* document() const;
    QMainWindow* window() const;
    std::string title() const;

    // Runs a command the way the menu and the accelerators do.
    void command(UINT nID);
    // The action of a command in the menu bar, after its popup was opened.
    QAction* menuAction(UINT nID) const;
    // The texts of the items of a popup of the menu bar, after it was opened.
    std::vector<std::string> popupTexts(int popup) const;

    std::filesystem::path file(const std::string& name, const std::string& content = "") const;
    // Named after the test program, as a program's is after its executable.
    std::filesystem::path iniPath() const;
    std::string iniText() const;

    std::filesystem::path configDir;
    std::filesystem::path workDir;
    std::vector<AfxMessageBoxRequest> messages;
    std::vector<AfxFileDialogRequest> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers; // nothing: the user cancels

private:
    bool m_running = false;
};

// A run with its main window shown and its view driven by the mouse. Input
// goes in through the main window, as the window system delivers it, so that
// Qt's own grab and double-click logic takes part.
class ViewRun : public AppRun {
protected:
    void SetUp() override;

    void press(QPoint p);
    void release(QPoint p);
    void pointTo(QPoint p);
    void doubleClick(QPoint p);
    // A press at the first point, moves to the others, a release at the last.
    void stroke(const std::vector<QPoint>& points);
    // The whole view made invalid and painted again.
    void repaint();

    CView* view = nullptr;
};

std::string readFile(const std::filesystem::path& path);

// Dark enough to be the pen's or the text's black.
bool isInk(const QImage& image, QPoint p);
// Lines are rasterised by the layer; a point of a segment may sit a pixel off.
bool inkNear(const QImage& image, QPoint p);
// Where a window lies over a view, in the view's coordinates.
QRect coveredArea(const QWidget* window, const CView* view);
// The first pixel, inside or outside the area as asked, where the images
// differ, as "x, y"; empty when there is none.
std::string firstDifference(const QImage& actual, const QImage& expected, const QRect& area, bool inside);
