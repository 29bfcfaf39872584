// The leave position of 10,000 elbows of a branch generated on the sample
// project ABC, relative to the world: GATPOS of LPOS (the getter's checks,
// the dispatch, the leave selector, the element's frame) beside, in the same
// run, PLEAVE, WSTRAM and TRAVEC called directly. The catalogue evaluation is
// the same on both sides. Goal: within 2x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/values/mathlib_transforms.h"
#include "system/text/name_codes.h"

namespace {

using Reference = std::array<int32_t, 2>;

constexpr std::string_view kPassword = "Bench-branch-4";
constexpr int kElbows = 10000;
constexpr int32_t kElbow = krv::name_code("ELBO");
constexpr int32_t kLeavePosition = krv::name_code("LPOS");

// Filled once by generate. A ready flag still false makes over_elbows skip the benchmark with an
// error instead of timing an empty or partial list.
struct Branch {
    std::vector<Reference> elbows;
    Reference world{};
    bool ready = false;
};

// The error state is cleared after the lookup, so a name that fails is not reported here.
Reference named(std::string_view name) {
    Reference reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

bool generate(Branch& branch) {
    // As the module's start-up registers them.
    krv::KRVPPG();
    krv::CATPPG();
    const Reference pipe = named("/P1");
    const Reference specification = named("/A1");
    const Reference component = named("/A1-ELBO-50-SR");
    branch.world = named("/*");
    krv::DGOTO(pipe);
    // The new element goes under the current one, so the pipe has to be current first.
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("BRAN")) != 1) return false;
    krv::DPUTF(krv::name_code("PSPE"), specification);
    const std::array<float, 3> head{0.0F, 0.0F, 0.0F};
    krv::DPUTRA(krv::name_code("HPOS"), head, 3);
    for (int i = 0; i < kElbows; ++i) {
        if (krv::db_create_element(krv::kDbDirectionFromEnd, kElbow) != 1) return false;
        const std::array<float, 3> at{300.0F * static_cast<float>(i), 0.0F, 0.0F};
        // The turn about Z repeats every four elbows: elbow 5 stands at x = 1500 turned by 90,
        // elbow 7 at x = 2100 turned by 270.
        const std::array<float, 3> turn{0.0F, 0.0F, static_cast<float>(i % 4) * 90.0F};
        krv::DPUTRA(krv::name_code("POS"), at, 3);
        krv::DPUTRA(krv::name_code("ORI"), turn, 3);
        krv::DPUTR(krv::name_code("ANGL"), 90.0F);
        krv::DPUTF(krv::name_code("SPRE"), component);
        Reference made{};
        // The element just created is still current, so its own reference is what gets stored.
        krv::DGETF(krv::kDbSettingReference, made);
        branch.elbows.push_back(made);
        // Back to the branch, so that the next elbow is created beside this one and not from it.
        krv::DRETUR();
    }
    return krv::db_last_error() == 0;
}

Branch& branch() {
    static Branch made = [] {
        Branch b;
        // Static so that the session outlives this lambda: the timed reads still need its project
        // open.
        static krv::bench::SampleSession session("krv-pseudo-branch-bench-", kPassword, false);
        b.ready = session.ready && generate(b);
        return b;
    }();
    return made;
}

// The leave position in the world, by hand; x, or a mark of failure.
double by_hand(const Reference& elbow) {
    // PLEAVE and WSTRAM are given no element and work on the current one, so this has to come
    // first.
    krv::DGOTO(elbow);
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    krv::PLEAVE(position, direction, bore, connection, number, found);
    std::array<float, 12> transform{};
    int32_t status = 0;
    krv::WSTRAM(transform, status);
    std::array<float, 3> world{};
    krv::TRAVEC(world, transform, position);
    // The result is x plus y, so a leave offset that the elbow's turn swings from one axis to the
    // other still counts. The failure mark lies far below any real sum, since x only reaches about
    // 3,000,000.
    return found && status == 0 ? static_cast<double>(world[0] + world[1]) : -1.0e30;
}

double by_getter(const Reference& elbow) {
    std::array<float, 3> value{};
    int32_t status = 0;
    krv::GATPOS(elbow, kElbow, kLeavePosition, 0, branch().world, 0, value, status);
    return status == 0 ? static_cast<double>(value[0] + value[1]) : -1.0e30;
}

template <typename Read>
void over_elbows(benchmark::State& state, Read read) {
    Branch& b = branch();
    if (!b.ready) return state.SkipWithError("the branch could not be generated");
    // Samples 11 elbows, 0 to 9970. As 997 leaves 1 when divided by 4, successive samples step
    // through all four turns.
    for (std::size_t i = 0; i < b.elbows.size(); i += 997) {
        const double got = read(b.elbows[i]);
        const double want = by_hand(b.elbows[i]);
        // Two failed reads would differ by zero, so the mark is tested on its own; a getter
        // failing alone shows up as a huge difference. Near x = 3,000,000 neighbouring floats are
        // 0.25 apart, so there the 0.01 allowance passes only equal sums.
        if (want < -1.0e20 || got - want > 0.01 || want - got > 0.01) {
            std::fprintf(stderr, "elbow %zu: %g against %g\n", i, got, want);
            return state.SkipWithError("the getter and the hand calls disagree");
        }
    }
    for (auto _ : state) {
        double sum = 0;
        for (const Reference& elbow : b.elbows) sum += read(elbow);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.elbows.size()));
}

// Here the check compares by_hand with itself, so only a failed read can stop it.
void BM_HandLeavePosition(benchmark::State& state) { over_elbows(state, by_hand); }
BENCHMARK(BM_HandLeavePosition)->Unit(benchmark::kMillisecond);

void BM_GetterLeavePosition(benchmark::State& state) { over_elbows(state, by_getter); }
BENCHMARK(BM_GetterLeavePosition)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
