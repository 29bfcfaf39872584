// The implied tubes of a branch of 1,000 DN50 valves in line with 300 mm
// tubes, generated on the sample project ABC, beside, in the same run, a
// plain loop over the same members: the next member from the branch, its
// arrive and leave p-points carried into the branch by its transform, the
// distances summed.
// (a) the branch's total through G1TTBL (a return and a stack save more per
// member), goal within 1.5x of the loop; (b) MTLE of every valve through the
// getter (dispatch, the modelling family, G1TITB: two p-points a call),
// goal within 3x of the loop's 1,000 lengths (which share each p-point).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "database/access/tube_runs.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_transforms.h"

namespace {

using namespace krv::bench::valve_branch;
using Point = std::array<float, 3>;

constexpr std::string_view kPassword = "Bench-tubes-1";

Branch& branch() { return krv::bench::valve_branch::branch("krv-tubes-bench-", kPassword); }

float distance(const Point& a, const Point& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

Point stored_point(int32_t attribute) {
    Point point{};
    int32_t count = 3;
    krv::DGETRA(attribute, point, count);
    return point;
}

// A p-point of the current member carried into the branch's frame.
template <typename Read>
Point in_branch(Read read) {
    Point own{};
    Point direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    read(own, direction, bore, connection, number, found);
    std::array<float, 12> transform{};
    krv::GETRAM(transform);
    Point point{};
    krv::TRAVEC(point, transform, own);
    return point;
}

// The tube lengths of the current branch in member order, head tube first
// and tail tube last: one pass over its members.
std::vector<float> loop_lengths() {
    std::vector<float> lengths;
    lengths.reserve(kValves + 1);
    Point leave = stored_point(krv::name_code("HPOS"));
    krv::DFIND(krv::kDbDirectionFromStart, 1);
    while (krv::db_last_error() == 0) {
        lengths.push_back(distance(leave, in_branch(krv::PARRIV)));
        leave = in_branch(krv::PLEAVE);
        // The next member is found from the branch, at the list position.
        krv::DRETUR();
        krv::DFIND(krv::kDbDirectionForward, 1);
    }
    krv::db_clear_error();
    lengths.push_back(distance(leave, stored_point(krv::name_code("TPOS"))));
    return lengths;
}

float loop_total() {
    float total = 0.0F;
    for (const float length : loop_lengths()) total += length;
    return total;
}

float g1ttbl_total() {
    float total = 0.0F;
    int32_t status = 0;
    krv::G1TTBL(krv::name_code("BTUBL"), total, status);
    return status == 0 ? total : -1.0F;
}

float getter_lengths() {
    float total = 0.0F;
    for (const Reference& valve : branch().valves) {
        float length = 0.0F;
        int32_t status = 0;
        krv::GATRE1(valve, kTubeType, krv::name_code("MTLE"), length, status);
        total += status == 0 ? length : -1.0F;
    }
    return total;
}

bool agree(float a, float b) { return std::fabs(a - b) < 1.0F; }

// The branch current and the three answers checked against each other and
// the geometry before any timing.
bool ready(benchmark::State& state) {
    Branch& b = branch();
    if (!b.ready) {
        state.SkipWithError("the branch could not be generated");
        return false;
    }
    krv::DGOTO(b.branch);
    const float expected = static_cast<float>(kValves + 1) * kTube;
    const float loop = loop_total();
    const float total = g1ttbl_total();
    const float valves = getter_lengths();
    if (!agree(loop, expected) || !agree(total, expected) ||
        !agree(valves, expected - kTube)) {
        std::fprintf(stderr, "loop %.1f, G1TTBL %.1f, MTLE %.1f, expected %.1f\n", loop, total, valves, expected);

        state.SkipWithError("the tube lengths disagree");
        return false;
    }
    return true;
}

template <typename Measure>
void over_branch(benchmark::State& state, Measure measure) {
    if (!ready(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(measure());
    state.SetItemsProcessed(state.iterations() * kValves);
}

void BM_LoopTubeLengths(benchmark::State& state) { over_branch(state, loop_total); }
BENCHMARK(BM_LoopTubeLengths)->Unit(benchmark::kMillisecond);

void BM_G1ttblBranchTotal(benchmark::State& state) { over_branch(state, g1ttbl_total); }
BENCHMARK(BM_G1ttblBranchTotal)->Unit(benchmark::kMillisecond);

void BM_MtleOfEveryValve(benchmark::State& state) { over_branch(state, getter_lengths); }
BENCHMARK(BM_MtleOfEveryValve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
