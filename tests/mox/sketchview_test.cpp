// The sketch view: strokes with the left button, the repaint that joins every
// recorded point, and the mouse as the view hears it. Drawing is checked as
// the recorded drawing calls and as the pixels of the rendered view.
#include <string>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QTest>

#include "apprun.h"
#include "mox.h"

#include "moxdoc.h"
#include "moxview.h"

// Found by GoogleTest next to the type, to print calls in failure reports.
static void PrintTo(const CDrawCall& call, std::ostream* out)
{
    // Indexed by the call's kind, so the names have to stand in the order of the enumerators.
    static const char* const kinds[] = {"Erase", "MoveTo", "LineTo", "TextOut"};
    *out << kinds[call.kind] << "(" << call.x << ", " << call.y;
    if (call.kind == CDrawCall::TextOut)
        *out << ", \"" << call.text << "\"";
    *out << ")";
}

namespace {

// Erasing has no place or text, so the expected call holds zeros and an empty string.
CDrawCall erase() { return {CDrawCall::Erase, 0, 0, {}}; }
CDrawCall moveTo(int x, int y) { return {CDrawCall::MoveTo, x, y, {}}; }
CDrawCall lineTo(int x, int y) { return {CDrawCall::LineTo, x, y, {}}; }
CDrawCall textOut(int x, int y, const std::string& text) { return {CDrawCall::TextOut, x, y, text}; }

// A repaint: the greeting, the short line, then a line on to each point given.
std::vector<CDrawCall> repaintThrough(const std::vector<QPoint>& points)
{
    // The short line ends at (50, 50) and no MoveTo follows, so the first point given is joined to
    // that end. Callers therefore list the points in drawing order, the newest first.
    std::vector<CDrawCall> calls{erase(), textOut(100, 100, "HALLO"), moveTo(100, 100), lineTo(50, 50)};
    for (const QPoint& p : points)
        calls.push_back(lineTo(p.x(), p.y()));
    return calls;
}

// A place on the line between two points and away from both ends, used to tell whether they are
// joined. For (220, 210) and (300, 100) it is (260, 155).
QPoint midpoint(QPoint a, QPoint b)
{
    return (a + b) / 2;
}

// True if no pixel of the area is ink. QRect's bottom() and right() are the last row and column
// inside it, hence the <=: QRect(101, 85, 60, 15) covers rows 85 to 99.
bool blank(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image, {x, y}))
                return false;
    return true;
}

class SketchViewTest : public ViewRun {
protected:
    void SetUp() override
    {
        ViewRun::SetUp();
        // Drops the calls recorded while the view came up, so that each test sees only what it
        // causes itself.
        recorder.Clear();
    }

    // What the view shows on the screen.
    QImage picture() const { return widgetOf(view)->grab().toImage(); }

    CDrawRecorder recorder;
};

TEST_F(SketchViewTest, StartPictureIsTheGreetingAndTheShortLine)
{
    repaint();
    EXPECT_EQ(recorder.Calls(), repaintThrough({}));

    const QImage image = picture();
    // The line runs from (100, 100) towards (50, 50) and leaves out its end, so the ink is on the
    // 50 diagonal pixels from 100 down to 51.
    for (int i = 51; i <= 100; ++i)
        EXPECT_TRUE(isInk(image, {i, i})) << i;
    EXPECT_FALSE(isInk(image, {50, 50})) << "a line ends short of its end point";
    // The text's position is its top left corner. The areas here start at column 101, which keeps
    // the line's pixel at (100, 100) out of them.
    EXPECT_FALSE(blank(image, QRect(101, 100, 60, 20))) << "the greeting";
    EXPECT_TRUE(blank(image, QRect(101, 85, 60, 15))) << "nothing above the greeting's top";
    EXPECT_TRUE(blank(image, QRect(85, 101, 15, 20))) << "nothing left of the greeting's left edge";
    // Nothing else: every ink pixel is on the short line or in the greeting.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image, {x, y}) && x != y) {
                // An ASSERT, so that a wrong picture stops at its first stray pixel and does not
                // report each one.
                ASSERT_TRUE(QRect(100, 100, 80, 30).contains(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(SketchViewTest, ClickWithoutMovementRecordsOnePointAndDrawsNothingAtOnce)
{
    const QPoint click(200, 150);
    const QImage before = picture();
    press(click);
    release(click);
    // The press only records its point. Drawing needs a second point, which comes with a move.
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(picture(), before);

    repaint();
    EXPECT_EQ(recorder.Calls(), repaintThrough({click}));
    EXPECT_TRUE(inkNear(picture(), midpoint(QPoint(50, 50), click)));
}

class StrokesTest;

// Something the user does that repaints the whole view.
struct WholeRepaint {
    // Printed in failure reports and used as the last part of the test's name, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    // A plain function pointer: the lambdas in the table capture nothing and get the running test
    // as their argument. That is why the methods they call are public.
    void (*run)(StrokesTest& test);

    friend void PrintTo(const WholeRepaint& repaint, std::ostream* out) { *out << repaint.name; }
};

// Everything that repaints the view joins the strokes; none of it forgets them.
class StrokesTest : public SketchViewTest, public testing::WithParamInterface<WholeRepaint> {
public:
    void resizeWindow() { window()->resize(window()->size() + QSize(40, 30)); }
    void minimizeAndRestore()
    {
        window()->showMinimized();
        // Lets the window handle being minimized before it is restored.
        QCoreApplication::processEvents();
        window()->showNormal();
    }
    void fileNew() { command(ID_FILE_NEW); }
    void fileOpen()
    {
        // The answer for the dialog is queued first. The file holds plain text, and opening it
        // must repaint the view without losing the recorded points.
        fileAnswers.push_back(file("picture.txt", "text").string());
        command(ID_FILE_OPEN);
    }
};

TEST_P(StrokesTest, EachStrokeShowsByItselfUntilARepaintJoinsThemNewestFirst)
{
    const std::vector<QPoint> a{{200, 200}, {210, 200}, {220, 210}};
    const std::vector<QPoint> b{{300, 100}, {310, 120}};
    stroke(a);
    stroke(b);
    // Each move draws one segment of its own, from the last point to the new one. Three points and
    // two points give two segments and one, so six calls, and no call leads from one stroke to the
    // next.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{moveTo(200, 200), lineTo(210, 200), moveTo(210, 200),
                                                        lineTo(220, 210), moveTo(300, 100), lineTo(310, 120)}));
    QImage image = picture();
    EXPECT_TRUE(inkNear(image, midpoint(a[1], a[2])));
    EXPECT_TRUE(inkNear(image, midpoint(b[0], b[1])));
    EXPECT_FALSE(inkNear(image, midpoint(a[2], b[0]))) << "strokes are not joined while drawing";
    EXPECT_FALSE(inkNear(image, midpoint(QPoint(50, 50), b[1])));

    recorder.Clear();
    GetParam().run(*this);
    // Repaints may wait in the event queue, so they are let through before the calls are read.
    QCoreApplication::processEvents();
    // A resize may come in more than one step, each repainting the whole view.
    const std::vector<CDrawCall> joined = repaintThrough({b[1], b[0], a[2], a[1], a[0]});
    // Needed before the next check, which an empty list would pass, since 0 is a multiple of any
    // size.
    ASSERT_FALSE(recorder.Calls().empty());
    // One repaint is nine calls here: four for the start picture and one for each of the five
    // points. Only whole repaints may be there, and this also keeps the loop below from stepping
    // past the end.
    ASSERT_EQ(recorder.Calls().size() % joined.size(), 0u) << testing::PrintToString(recorder.Calls());
    for (auto call = recorder.Calls().begin(); call != recorder.Calls().end(); call += joined.size())
        EXPECT_EQ(std::vector<CDrawCall>(call, call + joined.size()), joined);
    image = picture();
    EXPECT_TRUE(inkNear(image, midpoint(a[2], b[0])));
    // The newest point is joined to the end of the short line, because the repaint goes from the
    // newest point to the oldest.
    EXPECT_TRUE(inkNear(image, midpoint(QPoint(50, 50), b[1])));
    EXPECT_TRUE(inkNear(image, midpoint(a[0], a[1])));
}

const WholeRepaint wholeRepaints[] = {
    {"Resize", [](StrokesTest& t) { t.resizeWindow(); }},
    {"MinimizeAndRestore", [](StrokesTest& t) { t.minimizeAndRestore(); }},
    {"FileNew", [](StrokesTest& t) { t.fileNew(); }},
    {"FileOpen", [](StrokesTest& t) { t.fileOpen(); }},
};

INSTANTIATE_TEST_SUITE_P(Repaints, StrokesTest, testing::ValuesIn(wholeRepaints),
                         [](const testing::TestParamInfo<WholeRepaint>& info) { return info.param.name; });

// The view never captures the mouse: what happens outside it does not reach
// it, so a release out there leaves the stroke going.
TEST_F(SketchViewTest, StrokeGoesOnWhenThePointerComesBackAfterAReleaseOutside)
{
    press(QPoint(200, 200));
    pointTo(QPoint(250, 200));
    pointTo(QPoint(-30, 200));
    release(QPoint(-40, 210));
    // Neither the move to (-30, 200) nor the release outside reaches the view, so only the first
    // segment is drawn.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{moveTo(200, 200), lineTo(250, 200)}));

    recorder.Clear();
    pointTo(QPoint(300, 250));
    pointTo(QPoint(320, 260));
    // The stroke goes on from (250, 200), the last point the view heard of, so one straight line
    // spans the way outside.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{moveTo(250, 200), lineTo(300, 250), moveTo(300, 250),
                                                        lineTo(320, 260)}));
    EXPECT_TRUE(inkNear(picture(), midpoint(QPoint(250, 200), QPoint(300, 250))));

    recorder.Clear();
    pointTo(QPoint(330, 270));
    press(QPoint(330, 270));
    release(QPoint(330, 270));
    pointTo(QPoint(360, 280));
    // Only the move to (330, 270) draws. The stroke is still going, so the press there neither
    // starts a new one nor records a point, and after the release the move to (360, 280) does
    // nothing.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{moveTo(320, 260), lineTo(330, 270)}))
        << "the press inside is ignored, the release ends the stroke";

    recorder.Clear();
    repaint();
    // Five points, with (330, 270) in the list once and none of the places outside the view.
    EXPECT_EQ(recorder.Calls(), repaintThrough({{330, 270}, {320, 260}, {300, 250}, {250, 200}, {200, 200}}));
}

TEST_F(SketchViewTest, SecondPressOfADoubleClickStartsNoStroke)
{
    const QPoint at(200, 200);
    doubleClick(at);
    pointTo(QPoint(240, 230));
    pointTo(QPoint(260, 250));
    release(QPoint(260, 250));
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_FALSE(inkNear(picture(), midpoint(at, QPoint(240, 230))));

    repaint();
    // The first press of the pair has recorded its point as any click does. The second adds none,
    // and the moves after it, made with the button still down, add none either.
    EXPECT_EQ(recorder.Calls(), repaintThrough({at}));
}

// Running out of memory while recording a point: the user is told, the point
// is not recorded, and drawing goes on.
struct FailingAllocation {
    const char* name;
    bool atPress;   // else at a move
    // Recording a point takes two allocations, first the point and then its list node. So 0 makes
    // the point fail, and 1 lets the point through and makes the node fail.
    int successes;  // allocations that still go through before the failing one

    friend void PrintTo(const FailingAllocation& failing, std::ostream* out) { *out << failing.name; }
};

class OutOfMemoryTest : public SketchViewTest, public testing::WithParamInterface<FailingAllocation> {
protected:
    void TearDown() override
    {
        // -1 turns the failure off. This comes before the base class closes the program, so that a
        // failure still waiting after a test that ended early cannot strike there.
        AfxFailAllocationAfter(-1);
        SketchViewTest::TearDown();
    }
};

TEST_P(OutOfMemoryTest, PointIsNotRecordedAndDrawingGoesOn)
{
    const FailingAllocation& failing = GetParam();
    const QPoint first(200, 200), second(220, 210), third(240, 230);
    // Armed before the press, the failure hits the first point; armed after it, the failure hits
    // the second, at the first move. It strikes once, so the points after it are recorded again.
    if (failing.atPress)
        AfxFailAllocationAfter(failing.successes);
    press(first);
    if (!failing.atPress)
        AfxFailAllocationAfter(failing.successes);
    pointTo(second);
    pointTo(third);
    release(third);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Internal application error.");
    // The same calls in all four cases: the segments follow the pointer and not the recorded list,
    // so the second one starts at (220, 210) even when that point was not recorded.
    EXPECT_EQ(recorder.Calls(), (std::vector<CDrawCall>{moveTo(200, 200), lineTo(220, 210), moveTo(220, 210),
                                                        lineTo(240, 230)}))
        << "the stroke was going before the failure and after it";

    recorder.Clear();
    repaint();
    // The repaint knows only the recorded points: the first is gone after a failure at the press,
    // the second after one at a move. The line then runs straight between the points that are
    // left.
    if (failing.atPress)
        EXPECT_EQ(recorder.Calls(), repaintThrough({third, second}));
    else
        EXPECT_EQ(recorder.Calls(), repaintThrough({third, first}));
}

const FailingAllocation failingAllocations[] = {
    {"PointAtPress", true, 0},
    {"ListNodeAtPress", true, 1},
    {"PointAtMove", false, 0},
    {"ListNodeAtMove", false, 1},
};

INSTANTIATE_TEST_SUITE_P(Allocations, OutOfMemoryTest, testing::ValuesIn(failingAllocations),
                         [](const testing::TestParamInfo<FailingAllocation>& info) { return info.param.name; });

// A document of another kind, to make the view's own check fire.
class ForeignDoc : public CDocument {};

TEST_F(SketchViewTest, GetDocumentChecksTheDocumentsKind)
{
    std::vector<std::pair<std::string, int>> reports;
    AfxSetAssertReporter([&reports](const char* fileName, int line) { reports.emplace_back(fileName, line); });

    auto* own = static_cast<CMoxView*>(view);
    EXPECT_EQ(static_cast<CDocument*>(own->GetDocument()), document());
    EXPECT_TRUE(reports.empty());

    // Built through its runtime class, as a view with no frame around it, and given its only
    // document by AddView below.
    auto* loose = static_cast<CMoxView*>(RUNTIME_CLASS(CMoxView)->CreateObject());
    ForeignDoc foreign;
    foreign.AddView(loose);
    EXPECT_EQ(loose->GetDocument(), nullptr);
    // The view leaves the document before it is deleted, so the document does not keep a pointer
    // to a dead view.
    foreign.RemoveView(loose);
    delete loose;
    // The reporter holds a reference to the local list and must be gone before the test returns.
    AfxSetAssertReporter(nullptr);
    // Exactly one report, with the file name and line that the view's check hands over. Both are
    // compared as they are, so a change to either in the view has to be made here too.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"moxview", 80}}));
}

using ViewLifetimeTest = AppRun;

TEST_F(ViewLifetimeTest, ClosingTheMainWindowReleasesEveryRecordedPoint)
{
    constexpr long points = 20000;
    // Counted before the start, so that the last check covers the whole run. This is why the test
    // uses AppRun directly and calls start() itself.
    const long before = AfxLivePoolSlots();
    start();
    CView* view = frame()->GetActiveView();
    AFX_MSG msg;
    msg.message = WM_LBUTTONDOWN;
    // The messages go straight to the view and not through the window's mouse events. The press
    // records the first point and the loop, counting from 1, the other 19999.
    view->OnWndMsg(msg);
    msg.message = WM_MOUSEMOVE;
    for (int i = 1; i < points; ++i) {
        msg.point = CPoint(i % 400, i % 300);
        view->OnWndMsg(msg);
    }
    // 20000 points make 40000 slots. The exact match also means that the start itself leaves no
    // slots in use.
    EXPECT_EQ(AfxLivePoolSlots() - before, 2 * points) << "one list node and one point each";
    stop();
    EXPECT_EQ(AfxLivePoolSlots(), before);
}

} // namespace
