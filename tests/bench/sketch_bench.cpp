// How a repaint of a million recorded points compares with Qt drawing the same
// points as one polyline into the same kind of image, and what a recorded
// point costs in memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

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
        const std::size_t before = mallinfo2().uordblks;
        send(view, WM_LBUTTONDOWN, MK_LBUTTON, s.points.front());
        for (std::size_t i = 1; i < s.points.size(); ++i)
            send(view, WM_MOUSEMOVE, MK_LBUTTON, s.points[i]);
        send(view, WM_LBUTTONUP, 0, s.points.back());
        const std::size_t after = mallinfo2().uordblks;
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

// Passes everything on to the console and keeps the time per iteration of
// each benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
        ConsoleReporter::ReportRuns(runs);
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
    const auto repaint = reporter.seconds.find("BM_ViewRepaint");
    const auto polyline = reporter.seconds.find("BM_QtPolyline");
    if (repaint != reporter.seconds.end() && polyline != reporter.seconds.end())
        std::printf("repaint / Qt polyline: %.2f (goal <= 1.5)\n", repaint->second / polyline->second);
    std::printf("bytes per recorded point: %.1f (goal <= 40)\n", recordedSketch().bytesPerPoint);
    theApp.Shutdown();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
