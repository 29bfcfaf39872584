// The position "E 100 N 200 WRT /Z1" compiled once from text and evaluated
// with DOEVST in the frame of an equipment, against the same arithmetic
// written out by hand in the same run: the transform from the zone's frame
// to the equipment's with CSTRAM, applied to the axis sum. The evaluation
// (the stream walked, the identifier looked up, the real values evaluated)
// should stay within three times the hand-written form.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "bench/language/expressions/main_grammar.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_transforms.h"
#include "grammar_view.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/position_actions.h"
#include "language/macro/command_engine.h"
#include "language/values/position_operands.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

using Reference = std::array<int32_t, 2>;

// The newline closes the line given to ZEKDO1. The offsets 100 and 200 and the name /Z1 must agree
// with the sum in by_hand and the zone made in set_up, or the check before the timed loop fails.
constexpr std::string_view kPosition = "E 100 N 200 WRT /Z1\n";
constexpr int32_t kEquipment = krv::name_code("EQUI");

// Filled once by set_up and read by both benchmarks. The grammar is kept here because syntax reads
// its tables, and the stream because each evaluation walks it again.
struct PositionBench {
    BenchWorkspace workspace{"krv-position-bench-"};
    std::unique_ptr<krv_tools::graphc::GrammarView> grammar;
    Reference zone{};
    Reference equipment{};
    std::vector<int32_t> stream;
};

// A function-local static, since syntax is passed as a plain function pointer and can reach the
// grammar in no other way.
PositionBench& bench() {
    static PositionBench record;
    return record;
}

// Reads the grammar through bench(), so nothing may be parsed before set_up has stored it there.
void syntax() { krv::CIGRAF(bench().grammar->tables()); }

// Writes to the current element, hence each call in set_up comes right after the element is made.
void place(const std::array<float, 3>& position, const std::array<float, 3>& angles) {
    krv::DPUTRA(krv::name_code("POS"), position, 3);
    krv::DPUTRA(krv::name_code("ORI"), angles, 3);
}

// /S1 > /Z1 > /E1, each moved and turned, as in ABC.
bool set_up() {
    PositionBench& b = bench();
    Reference world{};
    if (!open_design_database(b.workspace, world)) return false;
    int32_t characters = 0;
    bench_make("SITE");
    krv::db_put_name_table(krv::name_code("NAME"), "/S1", characters);
    place({1000, 0, 0}, {0, 0, 30});
    b.zone = bench_make("ZONE");
    krv::db_put_name_table(krv::name_code("NAME"), "/Z1", characters);
    place({0, 500, 0}, {0, 0, 45});
    b.equipment = bench_make("EQUI");
    krv::db_put_name_table(krv::name_code("NAME"), "/E1", characters);
    place({10, 20, 30}, {0, 0, -90});
    if (krv::db_last_error() != 0) return false;
    b.grammar = parse_with_main_grammar(syntax);
    // The start graph is chosen before the line is handed over and DOGTST parses it.
    b.grammar->start_at("DOPE");
    krv::ZEKDO1(kPosition, static_cast<int32_t>(kPosition.size()));
    std::array<int32_t, krv::kPositionStreamWords> code{};
    int32_t kind = 0;
    int32_t status = 0;
    krv::DOGTST(code, kind, status);
    if (status != 0 || kind != 1) return false;
    // The first word gives the length of the stream, itself included, so only the used part of the
    // fixed buffer is kept.
    b.stream.assign(code.begin(), code.begin() + code[0]);
    return true;
}

// The static runs set_up a single time, whichever benchmark comes first; a failure is remembered
// too, and both then skip.
bool ready() {
    static const bool done = set_up();
    return done;
}

// The equipment lies inside the zone, so the placing of the site and of the zone itself cancels
// out. The sum (100, 200, 0) less the equipment's origin (10, 20, 30) is (90, 180, -30), which its
// turn of -90 about U brings to about (-180, 90, -30). The transform is built anew in each call,
// so its cost is part of the baseline.
std::array<float, 3> by_hand(const Reference& frame, const Reference& zone) {
    std::array<float, 12> t{};
    int32_t status = 0;
    krv::CSTRAM(t, frame, zone, status);
    const std::array<float, 3> sum{100.0f, 200.0f, 0.0f};
    std::array<float, 3> out{};
    krv::TRAVEC(out, t, sum);
    return out;
}

// Kind and flags are dropped; the status goes back to the caller, which tests it before timing.
std::array<float, 3> evaluated(std::span<const int32_t> stream, const Reference& frame, int32_t& status) {
    int32_t kind = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    krv::DOEVST(stream, frame, kEquipment, kind, value, flags, status);
    return value;
}

void BM_PositionByHandWithCSTRAM(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the stream could not be made");
    const PositionBench& b = bench();
    krv::DGOTO(b.equipment);
    for (auto _ : state) benchmark::DoNotOptimize(by_hand(b.equipment, b.zone));
}
BENCHMARK(BM_PositionByHandWithCSTRAM);

void BM_PositionEvaluatedWithDOEVST(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the stream could not be made");
    const PositionBench& b = bench();
    // Moving to the equipment stays outside the timed loop, as in the hand-written benchmark.
    krv::DGOTO(b.equipment);
    int32_t status = 0;
    const std::array<float, 3> first = evaluated(b.stream, b.equipment, status);
    const std::array<float, 3> expected = by_hand(b.equipment, b.zone);
    for (std::size_t i = 0; i < 3; ++i) {
        // Single-precision results reached by two routes need not match to the last bit, so each
        // coordinate may differ by 0.01.
        if (status != 0 || std::fabs(first[i] - expected[i]) > 1e-2f) {
            return state.SkipWithError("DOEVST and the hand arithmetic disagree");
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(evaluated(b.stream, b.equipment, status));
}
BENCHMARK(BM_PositionEvaluatedWithDOEVST);

}  // namespace

BENCHMARK_MAIN();
