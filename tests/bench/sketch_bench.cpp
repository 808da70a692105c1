// How a repaint of a million recorded points compares with Qt drawing the same
// points as one polyline into the same kind of image, what a recorded point
// costs in memory, and what drawing a stroke costs in a small and in a large
// view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "stdafx.h"

#include "access.h"

#include "mox.h"

namespace {

constexpr int pointCount = 1'000'000;

CView* sketchView()
{
    auto* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame->GetActiveView();
}

// A scribble that stays inside the view, a pixel or two between moves, as a
// hand on the mouse would give it.
std::vector<CPoint> scribble(int width, int height)
{
    std::vector<CPoint> points;
    points.reserve(pointCount);
    const double cx = width / 2.0, cy = height / 2.0;
    const double ax = width / 2.0 - 10, ay = height / 2.0 - 10;
    for (int i = 0; i < pointCount; ++i) {
        const double t = i * 0.002;
        points.emplace_back(static_cast<int>(cx + ax * std::sin(3 * t)),
                            static_cast<int>(cy + ay * std::sin(4 * t + 0.5)));
    }
    return points;
}

void send(CView* view, UINT message, UINT flags, CPoint point)
{
    AFX_MSG msg;
    msg.message = message;
    msg.nFlags = flags;
    msg.point = point;
    view->OnWndMsg(msg);
}

// Heap in use, the blocks malloc maps by themselves included.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Sketch {
    std::vector<CPoint> points;
    double bytesPerPoint = 0;
};

// Records the scribble through the view's mouse handlers, once for all
// benchmarks, and measures the heap it took.
Sketch& recordedSketch()
{
    static Sketch sketch = [] {
        CView* view = sketchView();
        const QImage* surface = surfaceOf(view);
        Sketch s;
        s.points = scribble(surface->width(), surface->height());
        const std::size_t before = heapInUse();
        send(view, WM_LBUTTONDOWN, MK_LBUTTON, s.points.front());
        for (std::size_t i = 1; i < s.points.size(); ++i)
            send(view, WM_MOUSEMOVE, MK_LBUTTON, s.points[i]);
        send(view, WM_LBUTTONUP, 0, s.points.back());
        const std::size_t after = heapInUse();
        s.bytesPerPoint = static_cast<double>(after - before) / pointCount;
        return s;
    }();
    return sketch;
}

void BM_RecordPoints(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(recordedSketch());
    state.counters["bytes_per_point"] = recordedSketch().bytesPerPoint;
}
BENCHMARK(BM_RecordPoints)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ViewRepaint(benchmark::State& state)
{
    recordedSketch();
    CView* view = sketchView();
    for (auto _ : state)
        view->Repaint();
    state.SetItemsProcessed(state.iterations() * pointCount);
    const QImage* surface = surfaceOf(view);
    state.SetLabel(std::to_string(surface->width()) + " x " + std::to_string(surface->height()));
}
BENCHMARK(BM_ViewRepaint)->Unit(benchmark::kMillisecond);

// What the repaint draws, done the plain Qt way: erase, the text, then the
// short line and every point, newest first, as one polyline.
void BM_QtPolyline(benchmark::State& state)
{
    const Sketch& sketch = recordedSketch();
    const QImage* surface = surfaceOf(sketchView());
    QImage image(surface->size(), surface->format());
    QPolygon line;
    line.reserve(pointCount + 2);
    line << QPoint(100, 100) << QPoint(50, 50);
    for (auto p = sketch.points.rbegin(); p != sketch.points.rend(); ++p)
        line << QPoint(p->x, p->y);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.drawText(QPoint(100, 100 + painter.fontMetrics().ascent()), "HALLO");
        painter.drawPolyline(line);
    }
    state.SetItemsProcessed(state.iterations() * pointCount);
}
BENCHMARK(BM_QtPolyline)->Unit(benchmark::kMillisecond);

// Gives the view the size asked for and lets the repaint that follows run.
void resizeView(CView* view, int width, int height)
{
    QWidget* widget = widgetOf(view);
    QWidget* window = widget->window();
    window->resize(window->size() + QSize(width, height) - widget->size());
    QCoreApplication::processEvents();
}

// A stroke of short moves, each followed by the paint it asks for, as the
// window system interleaves them.
void BM_RecordStroke(benchmark::State& state)
{
    recordedSketch();
    CView* view = sketchView();
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    resizeView(view, width, height);
    constexpr int moves = 1000;
    for (auto _ : state) {
        send(view, WM_LBUTTONDOWN, MK_LBUTTON, CPoint(20, 20));
        for (int i = 1; i <= moves; ++i) {
            send(view, WM_MOUSEMOVE, MK_LBUTTON, CPoint(20 + i % 300, 20 + (i / 4) % 250));
            QCoreApplication::processEvents();
        }
        send(view, WM_LBUTTONUP, 0, CPoint(20, 20));
    }
    state.SetItemsProcessed(state.iterations() * moves);
    const QWidget* widget = widgetOf(view);
    state.SetLabel(std::to_string(widget->width()) + " x " + std::to_string(widget->height()));
}
BENCHMARK(BM_RecordStroke)->Args({400, 300})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Passes everything on to the console and keeps the processor time per
// iteration of each benchmark for the summary: on a shared machine it varies
// less than the time on the clock, and all of this runs on one thread.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.cpu_accumulated_time / run.iterations;
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints the ratio of the two benchmarks' times, if both ran.
    void printRatio(const char* what, const std::string& a, const std::string& b, double goal) const
    {
        const auto first = seconds.find(a);
        const auto second = seconds.find(b);
        if (first != seconds.end() && second != seconds.end())
            std::printf("%s: %.2f (goal <= %.2f)\n", what, first->second / second->second, goal);
    }

    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!theApp.Startup())
        return EXIT_FAILURE;

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("repaint / Qt polyline", "BM_ViewRepaint", "BM_QtPolyline", 0.35);
    reporter.printRatio("stroke in a 3840 x 2160 view / in a 400 x 300 view", "BM_RecordStroke/3840/2160",
                        "BM_RecordStroke/400/300", 1.2);
    std::printf("bytes per recorded point: %.2f (goal <= 20)\n", recordedSketch().bytesPerPoint);
    theApp.Shutdown();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
