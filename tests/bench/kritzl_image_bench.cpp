// kritzl's image conversions: the time of --to-png, --to-svg and --to-utf8
// with --prefix for a full 72 x 80 sheet, each as the whole command (read
// the file, convert, write to /dev/null) and each beside --to-utf8 of the
// same sheet, measured in the same run (counter vs_to_utf8: how many times
// as long); the bytes each writes; and the size of --to-svg for the
// box-and-text picture of the image tests.
//
//   build/tests/bench/kritzl_image_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "convert.h"
#include "image_pictures.h"
#include "sheetfile.h"
#include "svgimage.h"
#include "temp_dir.h"

namespace kritzl::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The box-and-text picture with a row of blocks and shades, repeated over
// every cell of the sheet.
Worksheet fullSheet() {
    const Worksheet tile = test::pictureOf(test::boxAndText + "\u2591\u2592\u2593\u2588\u2584\u2580\u258C\u2590 \n");
    const int tileRows = tile.lastRow + 1, tileCols = 9;
    Worksheet ws;
    clearCells(ws);
    for (int row = 0; row < sheetRows; ++row)
        for (int col = 0; col < sheetCols; ++col) ws.sheet[row][col] = tile.sheet[row % tileRows][col % tileCols];
    ws.lastRow = sheetRows - 1;
    return ws;
}

struct Sink {
    std::FILE* file = std::fopen("/dev/null", "w");
    ~Sink() { std::fclose(file); }
};

class FullSheet {
public:
    FullSheet() : file(dir.write("voll.txt", sheetFileBytes(fullSheet()))) {}

    // The command's status; its output counted, then dropped.
    int run(const Command& command) {
        std::FILE* in = std::fopen("/dev/null", "r");
        const int status = runConversion(command, {in, sink.file, sink.file});
        std::fclose(in);
        return status;
    }
    Command conversion(Action action) const {
        Command command;
        command.action = action;
        command.file = file;
        return command;
    }
    std::size_t bytesOf(Command command) {
        command.output = dir.file("out");
        run(command);
        return dir.read("out").size();
    }

private:
    test::TempDir dir;
    std::string file;
    Sink sink;
};

double secondsPerRun(FullSheet& sheet, const Command& command, benchmark::IterationCount runs) {
    const auto start = Clock::now();
    for (benchmark::IterationCount i = 0; i < runs; ++i) benchmark::DoNotOptimize(sheet.run(command));
    return std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(runs);
}

void convertFullSheet(benchmark::State& state, Command (*make)(const FullSheet&)) {
    FullSheet sheet;
    const Command command = make(sheet);
    if (sheet.run(command) != 0) state.SkipWithError("the conversion failed");
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(sheet.run(command));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    const double utf8 = secondsPerRun(sheet, sheet.conversion(Action::toUtf8), state.iterations());
    state.counters["vs_to_utf8"] = seconds / utf8;
    state.counters["bytes"] = static_cast<double>(sheet.bytesOf(command));
}

BENCHMARK_CAPTURE(convertFullSheet, to_utf8, [](const FullSheet& s) { return s.conversion(Action::toUtf8); });
BENCHMARK_CAPTURE(convertFullSheet, to_utf8_prefix, [](const FullSheet& s) {
    Command command = s.conversion(Action::toUtf8);
    command.prefix = "// ";
    return command;
});
BENCHMARK_CAPTURE(convertFullSheet, to_png, [](const FullSheet& s) { return s.conversion(Action::toPng); });
BENCHMARK_CAPTURE(convertFullSheet, to_png_scale_4, [](const FullSheet& s) {
    Command command = s.conversion(Action::toPng);
    command.scale = 4;
    return command;
});
BENCHMARK_CAPTURE(convertFullSheet, to_svg, [](const FullSheet& s) { return s.conversion(Action::toSvg); });

void svgOfBoxAndText(benchmark::State& state) {
    const Worksheet box = test::pictureOf(test::boxAndText);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = pictureAsSvg(box, Palette::paper).size();
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(svgOfBoxAndText);

}  // namespace
}  // namespace kritzl::bench

BENCHMARK_MAIN();
