// CKIMPG and PSHIFT over 2000 legs crossing a rack, each the leg of its own
// branch, beside a naive layout that pushes each pipe clear of every pipe
// placed before it. Both are checked for the same row first. Goal: at least
// 10 times faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "piping/router/rac/rack_analysis.h"
#include "piping/router/rac/rack_layout.h"
#include "piping/router/rac/rack_records.h"

namespace {

// Fills the shared rack collection with 2000 parallel legs, then times two ways of spacing them
// into a row centred on zero. The row from CKIMPG and PSHIFT is built from the hits recorded in
// that collection, while the naive row reads only its legs and settings. Each benchmark first runs
// a once-only comparison that aborts the program if the rows disagree, so no timing is reported
// for unequal work.
constexpr int32_t kLegs = 2000;

// The diameters cycle through four sizes so that the spacing differs
// between neighbours.
float diameter_of(int32_t index) { return 50.0F + 50.0F * static_cast<float>(index % 4); }

void set_up_legs() {
    krv::RACINI();
    krv::RackSettings& settings = krv::RACCOM();
    settings.sizes = {6000.0F, 1.0e6F, 300.0F};
    krv::RackCollection& collection = krv::RACBRN();
    collection.leg_count = kLegs;
    for (int32_t index = 0; index < kLegs; ++index) {
        krv::RackLeg& leg = collection.legs[static_cast<std::size_t>(index)];
        // 7919 shares no factor with 100000, so the 2000 y values are distinct but out of order:
        // index 0 gives -50000, index 1 gives -42081 and index 13 wraps round to -47053.
        const auto y = static_cast<float>((index * 7919) % 100000 - 50000);
        leg = krv::RackLeg{};
        leg.start = {-4000.0F, y, 0.0F};
        leg.end = {4000.0F, y, 0.0F};
        leg.position = leg.start;
        // The second word differs for every leg, so no two legs share a branch.
        leg.branch = {1, index + 1};
        leg.element = leg.branch;
        leg.kind = krv::kRackHeadLeg;
        leg.sequence = 1;
        leg.flat = true;
        leg.cmax = diameter_of(index);
        leg.cmin = diameter_of(index);
        leg.diameter = diameter_of(index);
    }
}

void lay_row(std::vector<float>& row) {
    krv::RackCollection& collection = krv::RACBRN();
    // CKIMPG's count is read back below as the row length, so hits left from an earlier pass are
    // dropped first.
    collection.hit_count = 0;
    krv::CKIMPG(0);
    row.resize(static_cast<std::size_t>(collection.hit_count));
    for (int32_t n = 1; n <= collection.hit_count; ++n) {
        // PSHIFT takes hit numbers from 1, while the hits array and the row count from 0.
        krv::PSHIFT(n);
        row[static_cast<std::size_t>(n - 1)] = collection.hits[static_cast<std::size_t>(n - 1)].position[1];
    }
}

// Each pipe starts beside the one before and is pushed on past every placed
// pipe it overlaps, until it overlaps none.
void naive_row(std::vector<float>& row) {
    const krv::RackSettings& settings = krv::RACCOM();
    const krv::RackCollection& collection = krv::RACBRN();
    row.assign(static_cast<std::size_t>(kLegs), 0.0F);
    auto spacing = [&](int32_t a, int32_t b) {
        const krv::RackLeg& one = collection.legs[static_cast<std::size_t>(a)];
        const krv::RackLeg& two = collection.legs[static_cast<std::size_t>(b)];
        // Both arms are equal here because each leg has cmin equal to cmax: diameters 50 and 100
        // give 90 plus the clearance.
        return std::max((one.cmin + two.cmax) * 0.6F + settings.clearance,
                        (one.cmax + two.cmin) * 0.6F + settings.clearance);
    };
    float width = 0.0F;
    for (int32_t index = 0; index + 1 < kLegs; ++index) width += spacing(index, index + 1);
    row[0] = -width / 2.0F;
    for (int32_t n = 1; n < kLegs; ++n) {
        float place = row[static_cast<std::size_t>(n - 1)];
        for (bool moved = true; moved;) {
            moved = false;
            for (int32_t j = 0; j < n; ++j) {
                const float clear = row[static_cast<std::size_t>(j)] + spacing(j, n);
                // The 0.001 slack keeps rounding from counting touching pipes as overlapping.
                // Every move increases place, and a full pass without a move ends the search.
                if (place < clear - 0.001F && place > row[static_cast<std::size_t>(j)] - spacing(j, n)) {
                    place = clear;
                    moved = true;
                }
            }
        }
        row[static_cast<std::size_t>(n)] = place;
    }
}

void check_same_row() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    set_up_legs();
    std::vector<float> fast;
    std::vector<float> naive;
    lay_row(fast);
    set_up_legs();
    naive_row(naive);
    // The naive row always has 2000 entries, so this also proves that every leg was hit, and it
    // keeps the indexing below in range.
    if (fast.size() != naive.size()) {
        std::fprintf(stderr, "rows differ in length: %zu and %zu\n", fast.size(), naive.size());
        std::abort();
    }
    for (std::size_t i = 0; i < fast.size(); ++i) {
        if (std::fabs(fast[i] - naive[i]) > 0.5F) {
            std::fprintf(stderr, "pipe %zu: %g and %g\n", i, static_cast<double>(fast[i]), static_cast<double>(naive[i]));
            std::abort();
        }
    }
}

void HitsAndRow(benchmark::State& state) {
    check_same_row();
    std::vector<float> row;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from freshly filled legs, with the refill kept out of the measured
        // time.
        set_up_legs();
        state.ResumeTiming();
        lay_row(row);
        benchmark::DoNotOptimize(row.data());
    }
    state.counters["hits"] = static_cast<double>(krv::RACBRN().hit_count);
}
BENCHMARK(HitsAndRow)->Unit(benchmark::kMicrosecond);

void NaiveAllPairs(benchmark::State& state) {
    check_same_row();
    std::vector<float> row;
    // One fill is enough, since naive_row only reads the collection.
    set_up_legs();
    for (auto _ : state) {
        naive_row(row);
        benchmark::DoNotOptimize(row.data());
    }
}
BENCHMARK(NaiveAllPairs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
