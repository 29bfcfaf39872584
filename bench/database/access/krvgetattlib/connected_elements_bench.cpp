// What meets both ends of each of 1,000 DN50 valves in line with 300 mm
// tubes, on a branch generated on the sample project ABC: GATPCR (the
// arrive and leave numbers, the walk along the branch, the tube lengths
// through the getters) beside, in the same run, plain kernel reads of the
// same work: each end's arrive and leave numbers read, the step along the
// branch to the neighbour and its reference and type read, and the tube
// length at that end measured between the two p-points that bound it,
// carried into the branch. The same neighbours found by index in a vector of
// references with the tube lengths computed once are kept beside them: they
// leave out every read that the answer depends on.
// Goal: within 5x of the plain reads.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "database/access/connected_elements.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_transforms.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr std::string_view kPassword = "Bench-connected-1";

Branch& branch() { return krv::bench::valve_branch::branch("krv-connected-bench-", kPassword); }

// A connected end folded into one number.
int64_t folded(const Reference& reference, int32_t type, int32_t ppoint) {
    return static_cast<int64_t>(reference[1]) * 31 + type % 1000 + ppoint;
}

int64_t by_index(std::size_t i) {
    const Branch& b = branch();
    int64_t sum = 0;
    // Arrive: the tube before, or the valve before when there is none.
    const float before = i == 0 ? b.head_tube : b.tubes[i - 1];
    const Reference& back = i == 0 ? b.branch : b.valves[i - 1];
    sum += before >= 1.0F ? folded(back, kTubeType, 2) : folded(back, kValve, 2);
    // Leave: its own tube, or the next valve.
    if (b.tubes[i] > 1.0F) sum += folded(b.valves[i], kTubeType, 1);
    else if (i + 1 < b.valves.size()) sum += folded(b.valves[i + 1], kValve, 1);
    return sum;
}

int64_t by_gatpcr(std::size_t i) {
    const Reference& valve = branch().valves[i];
    krv::DGOTO(valve);
    int64_t sum = 0;
    for (const int32_t end : {1, 2}) {
        std::array<int32_t, 4> met{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATPCR(valve, kValve, end, met, count, status);
        if (status != 0 || count != 4) return -1;
        sum += folded({met[0], met[1]}, met[2], met[3]);
    }
    return sum;
}

using Point = std::array<float, 3>;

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

Point stored_point(int32_t attribute) {
    Point point{};
    int32_t count = 3;
    krv::DGETRA(attribute, point, count);
    return point;
}

float distance(const Point& a, const Point& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

int32_t stored_number(int32_t attribute) {
    int32_t number = 0;
    krv::DGETI(attribute, number);
    return number;
}

// The current element's reference and type.
std::pair<Reference, int32_t> here() {
    Reference reference{};
    krv::DGETF(krv::kDbSettingReference, reference);
    return {reference, stored_number(krv::name_code("TYPE"))};
}

// The member after the current one, from the branch; at the end the branch
// stays current and the tail bounds the tube.
// The current member's owner, its list position on the member: the stack's
// return when it can, else by the owner reference.
void to_branch() {
    int32_t status = 0;
    krv::CRETUR(status);
    krv::db_clear_error();
}

Point arrive_of_next() {
    to_branch();
    krv::DFIND(krv::kDbDirectionForward, 1);
    if (krv::db_last_error() == 0) return in_branch(krv::PARRIV);
    krv::db_clear_error();
    return stored_point(krv::name_code("TPOS"));
}

int64_t by_plain_reads(std::size_t i) {
    const Branch& b = branch();
    const Reference& valve = b.valves[i];
    int64_t sum = 0;
    // Arrive: the member before, or the branch; the tube between them.
    krv::DGOTO(valve);
    if (stored_number(krv::name_code("ARRI")) != 1) return -1;
    const Point arrive = in_branch(krv::PARRIV);
    to_branch();
    krv::DFIND(krv::kDbDirectionBackward, 1);
    krv::db_clear_error();
    const auto [back, back_type] = here();
    const Point before = back_type == krv::name_code("BRAN") ? stored_point(krv::name_code("HPOS"))
                                                             : in_branch(krv::PLEAVE);
    if (distance(before, arrive) >= 1.0F) {
        sum += folded(back, kTubeType, 2);
    } else {
        sum += folded(back, back_type, stored_number(krv::name_code("LEAV")));
    }
    // Leave: its own tube, or the member after it.
    krv::DGOTO(valve);
    if (stored_number(krv::name_code("ARRI")) == 2 || stored_number(krv::name_code("LEAV")) != 2) return -1;
    const Point leave = in_branch(krv::PLEAVE);
    if (distance(leave, arrive_of_next()) > 1.0F) {
        sum += folded(valve, kTubeType, 1);
    } else {
        const auto [next, next_type] = here();
        sum += folded(next, next_type, stored_number(krv::name_code("ARRI")));
    }
    krv::DGOTO(valve);
    return sum;
}

template <typename Read>
void over_valves(benchmark::State& state, Read read) {
    Branch& b = branch();
    if (!b.ready) return state.SkipWithError("the branch could not be generated");
    for (std::size_t i = 0; i < b.valves.size(); i += 97) {
        if (by_gatpcr(i) != by_index(i) || by_plain_reads(i) != by_index(i)) {
            std::fprintf(stderr, "valve %zu: %lld and %lld against %lld\n", i, static_cast<long long>(by_gatpcr(i)),
                         static_cast<long long>(by_plain_reads(i)), static_cast<long long>(by_index(i)));
            return state.SkipWithError("GATPCR, the plain reads and the index disagree");
        }
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (std::size_t i = 0; i < b.valves.size(); ++i) sum += read(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.valves.size()));
}

void BM_IndexConnected(benchmark::State& state) { over_valves(state, by_index); }
BENCHMARK(BM_IndexConnected)->Unit(benchmark::kMillisecond);

void BM_PlainReadsOfTheSameWork(benchmark::State& state) { over_valves(state, by_plain_reads); }
BENCHMARK(BM_PlainReadsOfTheSameWork)->Unit(benchmark::kMillisecond);

void BM_GatpcrConnected(benchmark::State& state) { over_valves(state, by_gatpcr); }
BENCHMARK(BM_GatpcrConnected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
