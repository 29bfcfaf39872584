// GKCLIP in line mode against a plain Cohen-Sutherland loop over the same
// floats: a million random segments (ends in [-50, 150] squared, the window
// (0, 0, 100, 100)), each as a two-point path element; and one random walk
// of 1,000,001 vertices clipped in one call. Before timing, both clippers
// must agree on the visible pieces and their ends within 1e-4.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/window_clipping.h"
#include "kernel_bench.h"

namespace {

// Times the kernel's GKCLIP and a hand-written clipper on identical input from fixed seeds, as
// separate segments and as one long walk. The segments and the kernel's elements are built once
// and shared, while each walk benchmark makes its own equal copy of the walk. The first benchmark
// compares the two clippers segment by segment and is skipped if they differ. Both kernel
// benchmarks work through the same path element, so the one that lengthens it for the walk must
// set it back to four words.
constexpr int32_t kSegments = 1'000'000;
constexpr int32_t kWalkVertices = 1'000'001;
// Lower x, lower y, upper x, upper y, as outcode reads them.
constexpr krv::KernelBox kWindow{0, 0, 100, 100};

// Four floats a segment, in the order x, y of the first end and x, y of the second.
std::vector<float> random_segments() {
    std::mt19937 random(20240613);
    std::uniform_real_distribution<float> coordinate(-50.0f, 150.0f);
    std::vector<float> ends(4 * static_cast<std::size_t>(kSegments));
    for (float& v : ends) v = coordinate(random);
    return ends;
}

// Starts in the middle of the window and moves at most 4 along each axis at a step. The clamp lets
// it stray up to 60 beyond the window but no further, so it can keep crossing the edges.
std::vector<float> random_walk() {
    std::mt19937 random(77);
    std::uniform_real_distribution<float> step(-4.0f, 4.0f);
    std::vector<float> points(2 * static_cast<std::size_t>(kWalkVertices));
    float x = 50.0f, y = 50.0f;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        points[i] = x;
        points[i + 1] = y;
        x = std::clamp(x + step(random), -60.0f, 160.0f);
        y = std::clamp(y + step(random), -60.0f, 160.0f);
    }
    return points;
}

// The plain clipper: one segment, its visible part or false.
int outcode(float x, float y) {
    // One bit for each side the point lies beyond: 1 left, 2 right, 4 below, 8 above. The
    // comparisons are strict, so a point on the edge counts as inside. (120, -10) gives 2 | 4 = 6.
    return (x < kWindow[0] ? 1 : 0) | (x > kWindow[2] ? 2 : 0) | (y < kWindow[1] ? 4 : 0) | (y > kWindow[3] ? 8 : 0);
}

// Cuts s in place and returns whether a part is visible; after false, s may hold an end that was
// already moved. For (-50, 0) to (50, 100) the first end has code 1 and moves to y = 0 + 100 * 50
// / 100 = 50, x = 0, which leaves (0, 50) to (50, 100).
bool cohen_sutherland(std::array<float, 4>& s) {
    // Crossings are computed along the segment as given, not from an end
    // already moved, as the kernel's clipper computes them.
    const std::array<float, 4> given = s;
    const float dx = given[2] - given[0];
    const float dy = given[3] - given[1];
    int a = outcode(s[0], s[1]);
    int b = outcode(s[2], s[3]);
    for (;;) {
        if ((a | b) == 0) return true;
        // Both ends lie beyond the same side, so nothing between them can reach the window.
        if ((a & b) != 0) return false;
        const int out = a != 0 ? a : b;
        float x = 0, y = 0;
        // The division is sound: the other end is not above as well, or the test before would have
        // returned, so dy is not 0. The same reasoning covers the other three sides.
        if (out & 8) {
            x = given[0] + dx * (kWindow[3] - given[1]) / dy;
            // The edge value itself is stored, not a computed one, so rounding cannot leave this
            // side's bit set and repeat the cut.
            y = kWindow[3];
        } else if (out & 4) {
            x = given[0] + dx * (kWindow[1] - given[1]) / dy;
            y = kWindow[1];
        } else if (out & 2) {
            y = given[1] + dy * (kWindow[2] - given[0]) / dx;
            x = kWindow[2];
        } else {
            y = given[1] + dy * (kWindow[0] - given[0]) / dx;
            x = kWindow[0];
        }
        // Comparing codes is enough to tell the ends apart: equal nonzero codes have already
        // returned false.
        if (out == a) {
            s[0] = x;
            s[1] = y;
            a = outcode(x, y);
        } else {
            s[2] = x;
            s[3] = y;
            b = outcode(x, y);
        }
    }
}

// The kernel's elements: a path and the three work elements.
struct ClipElements {
    int32_t path = 0, w = 0, b = 0, j = 0;
    // The kernel is opened first because the elements are created in the area its state names. The
    // path gets four words, the room set_segment fills.
    ClipElements() {
        krv::bench::open_kernel();
        const int32_t area = krv::kernel_state().area;
        for (int32_t* e : {&path, &w, &b, &j}) krv::HCRTEL(area, 0, 0, *e);
        krv::HLENIR(path, 4);
    }
    void set_segment(const float* ends) {
        const std::span<int32_t> words = krv::HQIXIR(path);
        // Stores the float's bit pattern in the integer word; a numeric conversion would drop the
        // fraction.
        for (std::size_t i = 0; i < 4; ++i) words[i] = std::bit_cast<int32_t>(ends[i]);
    }
};

ClipElements& elements() {
    static ClipElements made;
    return made;
}

const std::vector<float>& segments() {
    static const std::vector<float> made = random_segments();
    return made;
}

// Both clippers agree on every segment: the same visible ones, the same ends.
bool segments_agree() {
    ClipElements& e = elements();
    const std::vector<float>& s = segments();
    std::array<float, 4> kernel{};
    int32_t pieces = 0;
    const krv::ClipOutput keep = [&](int32_t element, int32_t, bool) {
        const krv::KestroRealWords w = krv::HQRXIR(element);
        // First and last point of the piece; with two points these are words 0, 1 and 2, 3.
        kernel = {w[0], w[1], w[w.size() - 2], w[w.size() - 1]};
        ++pieces;
    };
    int64_t visible = 0, plain_visible = 0;
    for (int32_t i = 0; i < kSegments; ++i) {
        const float* ends = &s[4 * static_cast<std::size_t>(i)];
        e.set_segment(ends);
        // The callback only adds, so the count must start from zero for each segment.
        pieces = 0;
        krv::GKCLIP(e.path, kWindow, true, false, e.w, e.b, e.j, keep);
        std::array<float, 4> plain{ends[0], ends[1], ends[2], ends[3]};
        const bool seen = cohen_sutherland(plain);
        visible += pieces;
        plain_visible += seen ? 1 : 0;
        // Exactly one piece if the plain clipper sees the segment, none otherwise. The ends are
        // compared only when it is visible, since the kernel array may still hold an earlier
        // piece.
        bool same = pieces == (seen ? 1 : 0);
        for (std::size_t k = 0; same && seen && k < 4; ++k) same = std::fabs(kernel[k] - plain[k]) <= 1e-4f;
        if (!same) {
            std::printf("segment %g %g %g %g: %d pieces (%g %g %g %g), plainly %d (%g %g %g %g)\n", ends[0], ends[1],
                        ends[2], ends[3], pieces, kernel[0], kernel[1], kernel[2], kernel[3], seen ? 1 : 0, plain[0],
                        plain[1], plain[2], plain[3]);
            return false;
        }
    }
    std::printf("visible segments: %lld of %d, by both\n", static_cast<long long>(visible), kSegments);
    return visible == plain_visible;
}

void clip_segments_with_the_kernel(benchmark::State& state) {
    // Runs before the timed loop, so its million comparisons are not in the figure.
    if (!segments_agree()) return state.SkipWithError("the clippers disagree");
    ClipElements& e = elements();
    const std::vector<float>& s = segments();
    int64_t pieces = 0;
    const krv::ClipOutput count = [&pieces](int32_t, int32_t, bool) { ++pieces; };
    for (auto _ : state) {
        for (int32_t i = 0; i < kSegments; ++i) {
            e.set_segment(&s[4 * static_cast<std::size_t>(i)]);
            krv::GKCLIP(e.path, kWindow, true, false, e.w, e.b, e.j, count);
        }
    }
    benchmark::DoNotOptimize(pieces);
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void clip_segments_plainly(benchmark::State& state) {
    const std::vector<float>& s = segments();
    int64_t visible = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSegments; ++i) {
            const float* ends = &s[4 * static_cast<std::size_t>(i)];
            // A copy, because the clipper overwrites its argument and the shared segments must
            // stay intact for later passes.
            std::array<float, 4> one{ends[0], ends[1], ends[2], ends[3]};
            if (cohen_sutherland(one)) ++visible;
            benchmark::DoNotOptimize(one);
        }
    }
    benchmark::DoNotOptimize(visible);
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void clip_a_walk_with_the_kernel(benchmark::State& state) {
    ClipElements& e = elements();
    const std::vector<float> walk = random_walk();
    krv::HLENIR(e.path, 0);
    // Writes all 2 * 1,000,001 = 2,000,002 coordinates from position 1, before timing starts.
    krv::HPUTRA(e.path, 1, walk, static_cast<int32_t>(walk.size()));
    int64_t pieces = 0;
    const krv::ClipOutput count = [&pieces](int32_t, int32_t, bool) { ++pieces; };
    for (auto _ : state) krv::GKCLIP(e.path, kWindow, true, false, e.w, e.b, e.j, count);
    // Back to the four words set_segment relies on, as it does not set the length itself.
    krv::HLENIR(e.path, 4);
    benchmark::DoNotOptimize(pieces);
    state.SetItemsProcessed(state.iterations() * kWalkVertices);
}

void clip_a_walk_plainly(benchmark::State& state) {
    const std::vector<float> walk = random_walk();
    int64_t visible = 0;
    for (auto _ : state) {
        // Steps by one vertex, so neighbouring segments share an end: 1,000,001 vertices give
        // 1,000,000 segments.
        for (std::size_t i = 0; i + 3 < walk.size(); i += 2) {
            std::array<float, 4> one{walk[i], walk[i + 1], walk[i + 2], walk[i + 3]};
            if (cohen_sutherland(one)) ++visible;
            benchmark::DoNotOptimize(one);
        }
    }
    benchmark::DoNotOptimize(visible);
    state.SetItemsProcessed(state.iterations() * kWalkVertices);
}

}  // namespace

// Only this benchmark runs the agreement check; a filter that leaves it out times the others
// without it.
BENCHMARK(clip_segments_with_the_kernel)->Unit(benchmark::kMillisecond);
BENCHMARK(clip_segments_plainly)->Unit(benchmark::kMillisecond);
BENCHMARK(clip_a_walk_with_the_kernel)->Unit(benchmark::kMillisecond);
BENCHMARK(clip_a_walk_plainly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
