// kritzl on a pseudo-terminal: bytes written per key for a mixed script,
// against the changed-cell minimum of the same screens, per kind of key, a
// drag's steps among them, at 80 x 25 and at 80 x 24, and in English; the
// wakeups of one idle second (with mouse tracking on, where the terminal has
// it); how long a lone ESC takes to act; how long a click on a label takes to
// show what its key shows, and in how many bytes, beside the key itself; a
// pasted full picture's bytes against the changed-cell minimum, and its time
// beside one redraw of the window; how long the start takes to the first
// screen with the English catalog, beside the German one.
//
//   build/tests/bench/kritzl_terminal_bench              # the kritzl built here
//   KRITZL=/path/to/kritzl build/tests/bench/kritzl_terminal_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "changedcells.h"
#include "terminal_session.h"

namespace kritzl::bench {
namespace {

using e2e::Mouse;
using e2e::SessionOptions;
using e2e::TempDir;
using e2e::TerminalSession;
using Clock = std::chrono::steady_clock;

constexpr int keyTimeoutMs = 300;  // a key that changes nothing writes nothing

const e2e::Environment english = {{"LANG", "en_US.UTF-8"}};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Rgb rgbOf(const VTermScreen* screen, VTermColor colour) {
    vterm_screen_convert_color_to_rgb(screen, &colour);
    return (Rgb{colour.rgb.red} << 16) | (Rgb{colour.rgb.green} << 8) | colour.rgb.blue;
}

Palette paletteOf(TerminalSession& s) {
    VTermState* state = vterm_obtain_state(s.emulator());
    const VTermScreen* screen = vterm_obtain_screen(s.emulator());
    Palette p{};
    VTermColor fg, bg;
    vterm_state_get_default_colors(state, &fg, &bg);
    p.defaultFg = rgbOf(screen, fg);
    p.defaultBg = rgbOf(screen, bg);
    for (int i = 0; i < 256; ++i) {
        VTermColor c;
        vterm_color_indexed(&c, static_cast<std::uint8_t>(i));
        p.indexed[i] = rgbOf(screen, c);
    }
    return p;
}

Screen snapshot(const TerminalSession& s, int rows, int cols) {
    const VTermScreen* screen = vterm_obtain_screen(s.emulator());
    Screen out{rows, cols, {}, s.cursorRow(), s.cursorCol(), s.cursorVisible()};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            VTermScreenCell cell = s.cell(r, c);
            Rgb fg = rgbOf(screen, cell.fg), bg = rgbOf(screen, cell.bg);
            if (cell.attrs.reverse) std::swap(fg, bg);
            out.cells.push_back(ShownCell{s.text(r, c, c), fg, bg});
        }
    }
    return out;
}

struct Step {
    const char* kind;
    std::function<void(TerminalSession&)> press;
};

struct Tally {
    long keys = 0, bytes = 0, minimum = 0;
    double worst = 0;  // the highest ratio of one key's bytes to its minimum
};

void addKeys(std::vector<Step>& script, const char* kind, int key, int times) {
    for (int i = 0; i < times; ++i) script.push_back({kind, [key](TerminalSession& s) { s.key(key); }});
}

void addText(std::vector<Step>& script, const std::string& text) {
    for (char ch : text) script.push_back({"typed", [ch](TerminalSession& s) { s.type(std::string(1, ch)); }});
}

void addDrag(std::vector<Step>& script, int row, int col, int toRow, int toCol) {
    const int rowStep = toRow > row ? 1 : toRow < row ? -1 : 0, colStep = toCol > col ? 1 : toCol < col ? -1 : 0;
    while (row != toRow || col != toCol) {
        row += rowStep;
        col += colStep;
        script.push_back({"drag", [row, col](TerminalSession& s) { s.mouse(Mouse::drag, row, col); }});
    }
}

// A box dragged with the single pen, one cell a report, across the lines
// drawn before.
void addDraggedBox(std::vector<Step>& script) {
    addKeys(script, "pen", VTERM_KEY_FUNCTION(2), 1);
    script.push_back({"press", [](TerminalSession& s) { s.mouse(Mouse::press, 9, 26); }});
    addDrag(script, 9, 26, 9, 46);
    addDrag(script, 9, 46, 16, 46);
    addDrag(script, 16, 46, 16, 26);
    addDrag(script, 16, 26, 9, 26);
    script.push_back({"release", [](TerminalSession& s) { s.mouse(Mouse::release, 9, 26); }});
    addKeys(script, "pen", VTERM_KEY_FUNCTION(10), 1);
}

// Typing, moves, a box and a crossing line with the line pens, a box
// dragged over them, scrolling the window both ways, paging, and the help
// window opened, turned, closed.
std::vector<Step> mixedScript() {
    std::vector<Step> script;
    for (int line = 0; line < 14; ++line) {
        addText(script, "Zeile " + std::to_string(line) + ": ein wenig Text");
        addKeys(script, "move", VTERM_KEY_ENTER, 1);
    }
    addKeys(script, "move", VTERM_KEY_UP, 3);
    addKeys(script, "move", VTERM_KEY_RIGHT, 12);
    addKeys(script, "move", VTERM_KEY_LEFT, 5);
    addKeys(script, "move", VTERM_KEY_END, 1);
    addKeys(script, "move", VTERM_KEY_HOME, 1);
    addKeys(script, "move", VTERM_KEY_DOWN, 2);
    addKeys(script, "move", VTERM_KEY_RIGHT, 30);
    addKeys(script, "pen", VTERM_KEY_FUNCTION(2), 1);
    for (int key : {VTERM_KEY_RIGHT, VTERM_KEY_DOWN, VTERM_KEY_LEFT, VTERM_KEY_UP}) addKeys(script, "draw", key, 8);
    addKeys(script, "pen", VTERM_KEY_FUNCTION(10), 1);
    addKeys(script, "move", VTERM_KEY_RIGHT, 4);
    addKeys(script, "move", VTERM_KEY_UP, 2);
    addKeys(script, "pen", VTERM_KEY_FUNCTION(4), 1);
    addKeys(script, "draw", VTERM_KEY_DOWN, 12);
    addKeys(script, "pen", VTERM_KEY_FUNCTION(10), 1);
    addDraggedBox(script);
    addKeys(script, "move", VTERM_KEY_DOWN, 30);  // the later ones scroll
    addKeys(script, "move", VTERM_KEY_UP, 40);
    addKeys(script, "page", VTERM_KEY_PAGEDOWN, 3);
    addKeys(script, "page", VTERM_KEY_PAGEUP, 3);
    for (int round = 0; round < 2; ++round) {
        addKeys(script, "help open", VTERM_KEY_FUNCTION(1), 1);
        addKeys(script, "help page", VTERM_KEY_FUNCTION(1), 1);
        script.push_back({"help close", [](TerminalSession& s) { s.send("\033"); }});
    }
    return script;
}

// A move or a drawing step changes at most the cell it draws in the window;
// one that changes more has scrolled it.
const char* kindOf(const Step& step, const Screen& before, const Screen& after) {
    std::string kind = step.kind;
    if (kind != "move" && kind != "draw" && kind != "drag") return step.kind;
    int changed = 0;
    for (int r = 5; r < after.rows; ++r)
        for (int c = 0; c < after.cols; ++c) changed += before.at(r, c) == after.at(r, c) ? 0 : 1;
    return changed > 1 ? "scroll" : step.kind;
}

void awaitAnswer(TerminalSession& s, std::size_t bytesBefore) {
    s.waitFor([&] { return s.bytesReceived() > bytesBefore; }, keyTimeoutMs);
}

void count(Tally& t, long bytes, long minimum) {
    ++t.keys;
    t.bytes += bytes;
    t.minimum += minimum;
    if (minimum > 0) t.worst = std::max(t.worst, static_cast<double>(bytes) / static_cast<double>(minimum));
}

// Typing in the first nine columns needs one digit less to come back to.
const char* typedSubKind(const Screen& before) {
    return before.cursorCol < 9 ? "typed, columns 1-9" : "typed, columns 10-80";
}

// Each key under its kind and in "all"; typed ones also by where they were typed.
std::map<std::string, Tally> bytesPerKey(TerminalSession& s, const Palette& palette, int rows) {
    Screen start = snapshot(s, rows, 80);
    Rgb normalFg = start.at(0, 0).fg, normalBg = start.at(0, 0).bg;  // the frame is normal
    std::map<std::string, Tally> tallies;
    for (const Step& step : mixedScript()) {
        Screen before = snapshot(s, rows, 80);
        std::size_t bytesBefore = s.bytesReceived();
        step.press(s);
        awaitAnswer(s, bytesBefore);
        Screen after = snapshot(s, rows, 80);
        long bytes = static_cast<long>(s.bytesReceived() - bytesBefore);
        long minimum = changedCellBytes(before, after, palette, normalFg, normalBg);
        std::string kind = kindOf(step, before, after);
        count(tallies[kind], bytes, minimum);
        if (kind == "typed") count(tallies[typedSubKind(before)], bytes, minimum);
        count(tallies["all"], bytes, minimum);
    }
    return tallies;
}

long idleWakeups(TerminalSession& s) {
    s.settle();
    long before = s.contextSwitches();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return s.contextSwitches() - before;
}

// From the ESC's write to the first byte of the closed help window.
double loneEscMs(TerminalSession& s) {
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        s.key(VTERM_KEY_FUNCTION(1));
        s.waitForText(7, "╔");
        std::size_t bytesBefore = s.bytesReceived();
        auto sent = Clock::now(), answered = sent;
        s.send("\033");
        s.waitFor([&] {
            answered = Clock::now();
            return s.bytesReceived() > bytesBefore;
        });
        times.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
    }
    return median(times);
}

// What one key or click showed: how long until all of it was there, in how
// many bytes.
struct Answer {
    double ms = 0;
    long bytes = 0;
};

// The median over rounds of `act` until `shown` holds; `undo` takes the
// screen back before the next round.
Answer answerOf(TerminalSession& s, const std::function<void()>& act, const std::function<bool()>& shown,
                const std::function<void()>& undo) {
    std::vector<double> times;
    std::vector<long> bytes;
    for (int i = 0; i < 9; ++i) {
        s.settle();
        const std::size_t bytesBefore = s.bytesReceived();
        auto sent = Clock::now(), answered = sent;
        act();
        s.waitFor([&] {
            answered = Clock::now();
            return shown();
        });
        s.settle();
        times.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
        bytes.push_back(static_cast<long>(s.bytesReceived() - bytesBefore));
        undo();
    }
    std::sort(bytes.begin(), bytes.end());
    return {median(times), bytes[bytes.size() / 2]};
}

void clickAt(TerminalSession& s, int row, const char* label) {
    s.click(row, s.columnOf(row, label) + 1);
}

struct ClickAndKey {
    Answer click, key;
};

// Drawing switched on by "An/Aus F10" and by F10; the help opened by
// "Hilfe  F1" and by F1.
std::map<std::string, ClickAndKey> clicksAndKeys(TerminalSession& s) {
    auto drawing = [&] { return s.text(4, 5, 12) == "Zeichnen"; };
    auto drawingOff = [&] {
        s.key(VTERM_KEY_FUNCTION(10));
        s.waitFor([&] { return !drawing(); });
    };
    auto help = [&] { return s.text(21, 68, 77) == "weiter: F1"; };
    auto helpClosed = [&] {
        s.send("\033");
        s.waitFor([&] { return !help(); });
    };
    std::map<std::string, ClickAndKey> answers;
    answers["An/Aus F10"] = {answerOf(s, [&] { clickAt(s, 1, "An/Aus F10"); }, drawing, drawingOff),
                             answerOf(s, [&] { s.key(VTERM_KEY_FUNCTION(10)); }, drawing, drawingOff)};
    answers["Hilfe F1"] = {answerOf(s, [&] { clickAt(s, 1, "Hilfe  F1"); }, help, helpClosed),
                           answerOf(s, [&] { s.key(VTERM_KEY_FUNCTION(1)); }, help, helpClosed)};
    return answers;
}

// The kritzl built here, or the one KRITZL names.
SessionOptions benchedProgram() {
    SessionOptions options;
    if (const char* program = std::getenv("KRITZL")) options.program = program;
    return options;
}

void awaitStart(TerminalSession& s) {
    s.waitForText(4, "00 00", 73);
    s.settle();
}

// A full sheet: 72 lines of 80 characters, box glyphs and letters, each
// line another turn of them, as a terminal sends it (lines ended by CR).
std::vector<std::string> pictureLines() {
    std::vector<std::string> glyphs;
    for (char byte : std::string("╔═╗║╚╝░▒▓█─│┼abcdefghijklmnopqrstuvwxyz0123456789")) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) glyphs.emplace_back();
        glyphs.back() += byte;
    }
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < 72; ++row) {
        std::string line;
        for (std::size_t col = 0; col < 80; ++col) line += glyphs[(row * 7 + col) % glyphs.size()];
        lines.push_back(line);
    }
    return lines;
}

struct PasteFigures {
    Answer paste, redraw;
    long minimum = 0;  // the changed-cell minimum of the paste's screen
};

// The picture pasted into an empty sheet (undone before each next round),
// then PgUp and PgDn over it, each a redraw of the whole window.
PasteFigures pasteFigures(const Palette& palette) {
    TempDir dir;
    TerminalSession s({}, dir.path(), benchedProgram());
    awaitStart(s);
    const std::vector<std::string> lines = pictureLines();
    std::string paste = "\033[200~";
    for (const std::string& line : lines) paste += line + "\r";
    paste += "\033[201~";
    const std::string blank(80, ' ');
    const Screen empty = snapshot(s, 25, 80);
    const Rgb normalFg = empty.at(0, 0).fg, normalBg = empty.at(0, 0).bg;
    auto pasted = [&] { return s.text(24, 0, 79) == lines[71] && s.text(5, 0, 79) == lines[52]; };
    PasteFigures f;
    f.paste = answerOf(s, [&] { s.send(paste); }, pasted, [&] {
        if (f.minimum == 0) f.minimum = changedCellBytes(empty, snapshot(s, 25, 80), palette, normalFg, normalBg);
        s.send("\033z");
        s.waitFor([&] { return s.text(24, 0, 79) == blank; });
    });
    s.send(paste);
    s.waitFor(pasted);
    bool up = true;
    f.redraw = answerOf(s, [&] { s.key(up ? VTERM_KEY_PAGEUP : VTERM_KEY_PAGEDOWN); },
                        [&] { return s.text(5, 0, 79) == lines[up ? 32 : 52]; }, [&] { up = !up; });
    return f;
}

// The medians of the starts to the first screen in each language.
struct Starts {
    double germanMs = 0, englishMs = 0;
};

struct Figures {
    std::map<std::string, Tally> perKind;    // at 80 x 25
    std::map<std::string, Tally> perKind24;  // the same script at 80 x 24
    std::map<std::string, Tally> perKindInEnglish;  // at 80 x 25 in English
    Starts start;
    long wakeups = 0;
    bool mouseTracking = false;  // during the idle second
    double escMs = 0;
    std::map<std::string, ClickAndKey> clicks;
    PasteFigures paste;
};

bool mouseTrackingOn(const TerminalSession& s) {
    const std::string& written = s.written();
    const auto on = written.rfind("\033[?1002h\033[?1006h");
    const auto off = written.rfind("\033[?1006l\033[?1002l");
    return on != std::string::npos && (off == std::string::npos || off < on);
}

SessionOptions sessionOptions(int rows, const e2e::Environment& environment = {}) {
    SessionOptions options = benchedProgram();
    options.rows = rows;
    options.environment = environment;
    return options;
}

// The mixed script in a session of its own on a terminal `rows` high.
std::map<std::string, Tally> bytesPerKeyAt(int rows, const e2e::Environment& environment = {}) {
    TempDir dir;
    TerminalSession s({}, dir.path(), sessionOptions(rows, environment));
    awaitStart(s);
    return bytesPerKey(s, paletteOf(s), rows);
}

// From the program's start to its first screen, the position field shown.
double startMs(const SessionOptions& options) {
    TempDir dir;
    const auto started = Clock::now();
    auto shown = started;
    TerminalSession s({}, dir.path(), options);
    s.waitFor([&] {
        shown = Clock::now();
        return s.text(4, 73, 77) == "00 00";
    });
    return std::chrono::duration<double, std::milli>(shown - started).count();
}

// Starts that take turns between the languages, so that both meet the same
// machine; a start is a few milliseconds, so there are many.
Starts starts() {
    std::vector<double> de, en;
    for (int i = 0; i < 41; ++i) {
        de.push_back(startMs(sessionOptions(25)));
        en.push_back(startMs(sessionOptions(25, english)));
    }
    return {median(de), median(en)};
}

Figures measure() {
    Figures f;
    f.perKind24 = bytesPerKeyAt(24);
    f.perKindInEnglish = bytesPerKeyAt(25, english);
    f.start = starts();
    TempDir dir;
    TerminalSession s({}, dir.path(), sessionOptions(25));
    awaitStart(s);
    const Palette palette = paletteOf(s);
    f.perKind = bytesPerKey(s, palette, 25);
    f.wakeups = idleWakeups(s);
    f.mouseTracking = mouseTrackingOn(s);
    f.escMs = loneEscMs(s);
    f.clicks = clicksAndKeys(s);
    f.paste = pasteFigures(palette);
    return f;
}

void report(benchmark::State& state, const Tally& t) {
    for (auto _ : state) benchmark::DoNotOptimize(t.bytes);
    state.counters["keys"] = static_cast<double>(t.keys);
    state.counters["bytes/key"] = static_cast<double>(t.bytes) / static_cast<double>(t.keys);
    state.counters["minimum/key"] = static_cast<double>(t.minimum) / static_cast<double>(t.keys);
    state.counters["ratio"] = t.minimum == 0 ? 0.0 : static_cast<double>(t.bytes) / static_cast<double>(t.minimum);
    state.counters["worst"] = t.worst;
}

}  // namespace
}  // namespace kritzl::bench

int main(int argc, char** argv) {
    using namespace kritzl::bench;
    benchmark::Initialize(&argc, argv);
    static const Figures figures = measure();
    for (const auto& [kind, t] : figures.perKind)
        benchmark::RegisterBenchmark(("BytesPerKey/" + kind).c_str(), [t = t](benchmark::State& s) { report(s, t); })
            ->Iterations(1);
    for (const auto& [kind, t] : figures.perKind24)
        benchmark::RegisterBenchmark(("BytesPerKey24Rows/" + kind).c_str(), [t = t](benchmark::State& s) { report(s, t); })
            ->Iterations(1);
    for (const auto& [kind, t] : figures.perKindInEnglish)
        benchmark::RegisterBenchmark(("BytesPerKey/en/" + kind).c_str(), [t = t](benchmark::State& s) { report(s, t); })
            ->Iterations(1);
    benchmark::RegisterBenchmark("StartToFirstScreen", [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(figures.start.englishMs);
        s.counters["german ms"] = figures.start.germanMs;
        s.counters["english ms"] = figures.start.englishMs;
        s.counters["english/german"] = figures.start.englishMs / figures.start.germanMs;
    })->Iterations(1);
    benchmark::RegisterBenchmark("IdleSecond", [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(figures.wakeups);
        s.counters["wakeups"] = static_cast<double>(figures.wakeups);
        s.counters["mouseTracking"] = figures.mouseTracking ? 1 : 0;
    })->Iterations(1);
    benchmark::RegisterBenchmark("LoneEsc", [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(figures.escMs);
        s.counters["ms"] = figures.escMs;
    })->Iterations(1);
    for (const auto& [label, answers] : figures.clicks)
        benchmark::RegisterBenchmark(("ClickAndKey/" + label).c_str(), [a = answers](benchmark::State& s) {
            for (auto _ : s) benchmark::DoNotOptimize(a.click.ms);
            s.counters["click ms"] = a.click.ms;
            s.counters["key ms"] = a.key.ms;
            s.counters["click bytes"] = static_cast<double>(a.click.bytes);
            s.counters["key bytes"] = static_cast<double>(a.key.bytes);
        })->Iterations(1);
    benchmark::RegisterBenchmark("PasteFullPicture", [](benchmark::State& s) {
        const PasteFigures& p = figures.paste;
        for (auto _ : s) benchmark::DoNotOptimize(p.paste.ms);
        s.counters["bytes"] = static_cast<double>(p.paste.bytes);
        s.counters["minimum"] = static_cast<double>(p.minimum);
        s.counters["ratio"] = p.minimum == 0 ? 0.0 : static_cast<double>(p.paste.bytes) / static_cast<double>(p.minimum);
        s.counters["paste ms"] = p.paste.ms;
        s.counters["redraw ms"] = p.redraw.ms;
        s.counters["redraw bytes"] = static_cast<double>(p.redraw.bytes);
    })->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
