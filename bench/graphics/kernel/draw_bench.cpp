// A full redraw of a picture of 100,000 lines (one primitive each, 2,000 to
// a group) through the walker, primitive output, pen cache, clipper, GDI
// layer and the stand-in rasteriser, against a plain Bresenham loop over
// the same device points into a raster of the same size. The run stops when
// the two rasters differ. Lines of about 330 pixels (ends anywhere) and of
// 20 pixels.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/graphics/kernel/canvas_bench.h"
#include "graphics/kernel/interface/kernel_primitives.h"

namespace krv::bench {
namespace {

// Times the redraw of a stored picture of lines and a plain loop drawing the same ones.
// line_picture builds each of the two pictures on first use and keeps the line ends beside the
// open view, so both benchmarks work on identical input. Before the redraw is timed, check_same
// compares the window's raster byte for byte with the plain loop's. Argument 0 picks lines with
// ends anywhere, argument 1 the 20-pixel ones.
constexpr int32_t kLines = 100000;
constexpr int32_t kLinesPerGroup = 2000;

struct LinePicture {
    CanvasView canvas;
    std::vector<float> ends;  // x1, y1, x2, y2 per line
};

// The seed is fixed for each kind, so every run gets the same ends. A short line whose far end
// leaves the canvas is dropped whole: from x = 5 at an angle of pi, x2 is -15 and nothing is
// added, so the vector holds complete sets of four.
std::vector<float> random_lines(bool short_lines) {
    std::mt19937 random(short_lines ? 20 : 330);
    std::uniform_real_distribution<float> anywhere(0.0F, kCanvasSide - 1.0F);
    std::uniform_real_distribution<float> angle(0.0F, 6.2831853F);
    std::vector<float> ends;
    while (ends.size() < 4 * static_cast<std::size_t>(kLines)) {
        const float x = anywhere(random);
        const float y = anywhere(random);
        float x2 = anywhere(random);
        float y2 = anywhere(random);
        if (short_lines) {
            const float a = angle(random);
            x2 = x + 20.0F * std::cos(a);
            y2 = y + 20.0F * std::sin(a);
            if (x2 < 0 || y2 < 0 || x2 > kCanvasSide - 1 || y2 > kCanvasSide - 1) continue;
        }
        ends.insert(ends.end(), {x, y, x2, y2});
    }
    return ends;
}

// The pictures live in a static array, so their addresses never change and check_same can tell the
// kind by address.
LinePicture& line_picture(bool short_lines) {
    static std::array<LinePicture*, 2> made{};
    LinePicture*& p = made[short_lines ? 1 : 0];
    if (p != nullptr) return *p;
    static std::array<LinePicture, 2> pictures;
    p = &pictures[short_lines ? 1 : 0];
    const int32_t number = short_lines ? 2 : 1;
    start_canvas_driver();
    GDFPIC(number, {0, 0, kCanvasSide - 1, kCanvasSide - 1});
    GSTPIC(number);
    int32_t segment = 0;
    GDFSEG("DFIRST", segment);
    GDFPRN(7, "LINEAR", 5, "COLOUR 3");
    GSTPRN("LINEAR", 5);
    p->ends = random_lines(short_lines);
    for (int32_t i = 0; i < kLines; ++i) {
        if (i % kLinesPerGroup == 0) GDFPGP(i / kLinesPerGroup + 1);
        GOPPLN(1, std::span<const float>(p->ends.data() + 4 * static_cast<std::size_t>(i), 4));
    }
    GRLPIC();
    p->canvas = open_canvas_view(number);
    return *p;
}

void plain_lines(const std::vector<float>& ends, std::vector<uint8_t>& rgb) {
    for (std::size_t i = 0; i + 3 < ends.size(); i += 4) {
        plain_line(rgb, pixel_of(ends[i], ends[i + 1]), pixel_of(ends[i + 2], ends[i + 3]), {255, 0, 0});
    }
}

void redraw(LinePicture& p) {
    GRGVEW(p.canvas.view, 0);
    GUPVEW(p.canvas.view, 0);
}

void check_same(LinePicture& p) {
    static std::array<bool, 2> checked{};
    // This call builds the short picture too if it is not there yet, even while the long one is
    // checked. It happens before the timed loop, so no measurement includes it.
    const bool short_lines = &p == &line_picture(true);
    if (checked[short_lines ? 1 : 0]) return;
    redraw(p);
    std::vector<uint8_t> rgb(static_cast<std::size_t>(kCanvasSide) * kCanvasSide * 3, 0);
    plain_lines(p.ends, rgb);
    if (rgb != window_raster(p.canvas).rgb) {
        std::fprintf(stderr, "the rasters differ\n");
        std::abort();
    }
    checked[short_lines ? 1 : 0] = true;
}

void BM_RedrawLines(benchmark::State& state) {
    LinePicture& p = line_picture(state.range(0) != 0);
    check_same(p);
    for (auto _ : state) redraw(p);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RedrawLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlainBresenham(benchmark::State& state) {
    LinePicture& p = line_picture(state.range(0) != 0);
    std::vector<uint8_t> rgb(static_cast<std::size_t>(kCanvasSide) * kCanvasSide * 3, 0);
    // The raster is not cleared between passes: each pass writes the same bytes again, so the work
    // stays equal.
    for (auto _ : state) {
        plain_lines(p.ends, rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PlainBresenham)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace krv::bench

BENCHMARK_MAIN();
