// The geometry of a panel split (the outline to its k-curve, the two
// intersections with the half-boxes, the matching and the walk) of a
// 100-vertex concave outline with fillets, cut by 20 lines in turn, beside
// Clipper intersecting the same outline, flattened to the same chords, with
// the same two half-boxes. Goal: within 2 times: both do two polygon
// intersections and the walk is linear in the spans.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "geometry/planar/setops/z2q_work_area.h"
#include "model/modelling/split/split_walk.h"
#include "system/memory/memory_areas.h"

namespace {

constexpr int kVertices = 100;
constexpr int kLines = 20;
// Clipper takes integer coordinates, so lengths are multiplied by this before rounding: 10,000
// becomes 10,240,000, and one integer step is 1/1024 of a unit.
constexpr double kScale = 1024.0;

// A star of 100 vertices, radii alternating 10,000 and 6,000, a fillet of
// 200 on every fourth vertex.
std::vector<float> star() {
    std::vector<float> loop;
    for (int i = 0; i < kVertices; ++i) {
        const float a = 6.2831853F * static_cast<float>(i) / kVertices;
        const float r = i % 2 == 0 ? 10000.0F : 6000.0F;
        // Three reals per vertex: x, y and fillet radius. Vertex 0 gives (10000, 0, 200); vertex 2
        // is also an outer point but stays sharp, and the inner, odd vertices are never filleted.
        loop.insert(loop.end(), {r * std::cos(a), r * std::sin(a), i % 4 == 0 ? 200.0F : 0.0F});
    }
    return loop;
}

// Runs from x = -8963 for i = 0 to x = 8137 for i = 19, so each line passes between the star's
// extreme points at about -10,000 and 10,000.
std::array<float, 2> line_point(int i) { return {-9000.0F + 900.0F * static_cast<float>(i) + 37.0F, 0.0F}; }
constexpr std::array<float, 2> kUp{0.0F, 1.0F};

// Owns one memory area with the loop element in it; the destructor deletes the area. The area is
// also registered as the split's work area, so the object has to outlive the split_outline calls
// made with it.
struct Library {
    int32_t area = 0;
    int32_t loop = 0;
    Library() {
        // The start-up runs once per process, before the first area is created, although both
        // benchmarks construct a Library.
        static const bool started = [] {
            krv::HINIT(krv::kestro_default_handler);
            krv::INIGM2();
            return true;
        }();
        static_cast<void>(started);
        krv::HCRTAR(" ", area);
        krv::set_split_work_area(area);
        krv::HCRTEL(area, 0, 0, loop);
    }
    ~Library() { krv::HDLTAR(area); }
};

std::array<float, 4> box_of(const std::vector<float>& loop) {
    std::array<float, 4> b{1e30F, 1e30F, -1e30F, -1e30F};
    for (std::size_t i = 0; i < loop.size(); i += 3) {
        b = {std::min(b[0], loop[i]), std::min(b[1], loop[i + 1]), std::max(b[2], loop[i]),
             std::max(b[3], loop[i + 1])};
    }
    // The margin of 200 keeps the outer edges of the half-boxes clear of the outline: an extreme x
    // of -10,000 gives a box edge at -10,200.
    return {b[0] - 200, b[1] - 200, b[2] + 200, b[3] + 200};
}

void SplitGeometry(benchmark::State& state) {
    Library lib;
    const std::vector<float> loop = star();
    std::size_t pieces = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            // Writing the loop and working out the box are inside the timed part here, while
            // ClipperHalves prepares its outline and box once before timing.
            krv::HPUTRA(lib.loop, 1, loop, static_cast<int32_t>(loop.size()));
            std::array<float, 4> box = box_of(loop);
            float size = 0;
            krv::OutlineSplit split;
            const krv::SplitEnd end = krv::split_outline(lib.loop, kVertices, box, line_point(i), kUp, size, split);
            if (end == krv::SplitEnd::kSplit) pieces += split.pieces.size();
            // Runs for every line, whichever end was returned, before the next pass makes a new
            // split.
            split.free();
        }
    }
    if (pieces == 0) state.SkipWithError("no line split the outline");
    // The sum over all iterations becomes the pieces of one round of 20 lines, comparable with the
    // counter of ClipperHalves.
    state.counters["pieces"] = static_cast<double>(pieces) / static_cast<double>(state.iterations());
}
BENCHMARK(SplitGeometry)->Unit(benchmark::kMillisecond);

// The same outline's k-curve points as Clipper's path.
ClipperLib::Path flattened(const std::vector<float>& loop) {
    Library lib;
    krv::HPUTRA(lib.loop, 1, loop, static_cast<int32_t>(loop.size()));
    int32_t kcurve = 0;
    krv::HCRTEL(lib.area, 0, 0, kcurve);
    int32_t spans = 0;
    bool coincident = false;
    krv::ATOKCU(lib.loop, kVertices, kcurve, spans, coincident);
    ClipperLib::Path path;
    for (int32_t i = 1; i <= spans; ++i) {
        // Reals are numbered from 1, three to a span: span 1 reads reals 1 and 2, span 2 reads 4
        // and 5. The third real is left out, so arcs become straight chords.
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(krv::HGETRF(kcurve, 3 * i - 2) * kScale)),
                          static_cast<ClipperLib::cInt>(std::llround(krv::HGETRF(kcurve, 3 * i - 1) * kScale)));
    }
    return path;
}

ClipperLib::Path rectangle(double x0, double y0, double x1, double y1) {
    const auto c = [](double v) { return static_cast<ClipperLib::cInt>(std::llround(v * kScale)); };
    // The corners run clockwise with y upwards; the non-zero fill rule used in Execute counts
    // either direction as filled.
    return {{c(x0), c(y0)}, {c(x0), c(y1)}, {c(x1), c(y1)}, {c(x1), c(y0)}};
}

void ClipperHalves(benchmark::State& state) {
    const std::vector<float> loop = star();
    const ClipperLib::Path outline = flattened(loop);
    const std::array<float, 4> box = box_of(loop);
    std::size_t pieces = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            // The x alone describes the cut because kUp makes every line vertical. Both rectangles
            // round this same x, so they share an edge without gap or overlap.
            const double x = line_point(i)[0];
            for (const ClipperLib::Path& half :
                 {rectangle(box[0], box[1], x, box[3]), rectangle(x, box[1], box[2], box[3])}) {
                // AddPath accumulates paths, so each half needs a fresh Clipper, or the second
                // intersection would still include the first rectangle.
                ClipperLib::Clipper clipper;
                clipper.AddPath(outline, ClipperLib::ptSubject, true);
                clipper.AddPath(half, ClipperLib::ptClip, true);
                ClipperLib::Paths result;
                clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
                pieces += result.size();
            }
        }
    }
    state.counters["pieces"] = static_cast<double>(pieces) / static_cast<double>(state.iterations());
}
BENCHMARK(ClipperHalves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
