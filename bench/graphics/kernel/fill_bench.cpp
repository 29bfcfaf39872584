// 10,000 random filled triangles (corners within 100 x 100 squares placed
// anywhere on the canvas) drawn with the solid hatch through the primitive
// output, clipper and hatching, against a plain scanline fill of the same
// triangles, edges stepped per row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/graphics/kernel/canvas_bench.h"
#include "graphics/kernel/interface/kernel_primitives.h"

namespace krv::bench {
namespace {

// Times the redraw of a stored picture of hatched triangles and a plain scanline fill of the same
// corners. triangle_picture makes the corners from a fixed seed, writes them to picture 3 and
// opens a view on it, once for the program. Both benchmarks fetch that picture before their loops,
// so building it is never timed.
constexpr int32_t kTriangles = 10000;

struct TrianglePicture {
    CanvasView canvas;
    std::vector<float> corners;  // x1, y1, x2, y2, x3, y3 per triangle
};

TrianglePicture& triangle_picture() {
    static TrianglePicture* made = nullptr;
    if (made != nullptr) return *made;
    static TrianglePicture p;
    made = &p;
    start_canvas_driver();
    std::mt19937 random(3);
    // A triangle's square starts at most at kCanvasSide - 101 and a corner adds up to 100, so
    // corners stay within kCanvasSide - 1 and the plain fill needs no clipping.
    std::uniform_real_distribution<float> place(0.0F, kCanvasSide - 101.0F);
    std::uniform_real_distribution<float> corner(0.0F, 100.0F);
    for (int32_t i = 0; i < kTriangles; ++i) {
        const float x = place(random);
        const float y = place(random);
        // The values in the braces are evaluated from left to right, so x takes its random number
        // before y and the corners repeat from run to run.
        for (int32_t k = 0; k < 3; ++k) p.corners.insert(p.corners.end(), {x + corner(random), y + corner(random)});
    }
    GDFHAT(11, "SEPARATION 0,ANGLE 0");
    GDFPIC(3, {0, 0, kCanvasSide - 1, kCanvasSide - 1});
    GSTPIC(3);
    int32_t segment = 0;
    GDFSEG("DFIRST", segment);
    GDFPRN(7, "FILL", 5, "HATCH 11,COLOUR 4");
    GSTPRN("FILL", 5);
    for (int32_t i = 0; i < kTriangles; ++i) {
        if (i % 2000 == 0) GDFPGP(i / 2000 + 1);
        GOPFLN(3, std::span<const float>(p.corners.data() + 6 * static_cast<std::size_t>(i), 6));
    }
    GRLPIC();
    p.canvas = open_canvas_view(3);
    return p;
}

// Rows at half pixels between the lowest and highest corner, each crossing
// of the three edges stepped by its slope.
void plain_fill(const std::vector<float>& corners, std::vector<uint8_t>& rgb) {
    for (std::size_t t = 0; t + 5 < corners.size(); t += 6) {
        std::array<std::array<float, 2>, 3> v{{{corners[t], corners[t + 1]}, {corners[t + 2], corners[t + 3]},
                                                {corners[t + 4], corners[t + 5]}}};
        // With the corners in order of y, the edge from v[0] to v[2] spans every row, and the
        // other side changes from v[0]-v[1] to v[1]-v[2] at the middle corner.
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a[1] < b[1]; });
        const auto x_at = [](const std::array<float, 2>& a, const std::array<float, 2>& b, float y) {
            return a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]);
        };
        for (float y = std::floor(v[0][1]) + 0.5F; y <= v[2][1]; y += 1.0F) {
            // A lowest corner at y = 10.7 gives a first row of 10.5, which lies below the triangle
            // and is skipped. This also keeps x_at from dividing by zero: an edge is used only for
            // rows above its lower end and not above its upper end, so its height is positive.
            if (y <= v[0][1]) continue;
            float xa = x_at(v[0], v[2], y);
            float xb = y <= v[1][1] ? x_at(v[0], v[1], y) : x_at(v[1], v[2], y);
            // The middle corner may lie on either side of the long edge, so the crossings are put
            // in order before the span is filled.
            if (xa > xb) std::swap(xa, xb);
            const gdi::Point a = pixel_of(xa, y);
            const gdi::Point b = pixel_of(xb, y);
            uint8_t* row = &rgb[static_cast<std::size_t>(a.y) * kCanvasSide * 3];
            // The right end is left out, so a span whose ends fall on the same pixel draws
            // nothing.
            for (int32_t x = a.x; x < b.x; ++x) row[static_cast<std::size_t>(x) * 3 + 1] = 255;
        }
    }
}

void BM_FillTriangles(benchmark::State& state) {
    TrianglePicture& p = triangle_picture();
    for (auto _ : state) {
        GRGVEW(p.canvas.view, 0);
        GUPVEW(p.canvas.view, 0);
    }
    state.SetItemsProcessed(state.iterations() * kTriangles);
}
BENCHMARK(BM_FillTriangles)->Unit(benchmark::kMillisecond);

void BM_PlainScanlineFill(benchmark::State& state) {
    TrianglePicture& p = triangle_picture();
    std::vector<uint8_t> rgb(static_cast<std::size_t>(kCanvasSide) * kCanvasSide * 3, 0);
    for (auto _ : state) {
        plain_fill(p.corners, rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetItemsProcessed(state.iterations() * kTriangles);
}
BENCHMARK(BM_PlainScanlineFill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace krv::bench

BENCHMARK_MAIN();
