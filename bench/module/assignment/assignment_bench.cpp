// "XLEN 500" and "XLEN 600" alternating on a BOX of the sample project ABC,
// each line run by the bootstrap runner through the whole path (line source,
// reader, scanner, graph interpreter, the module's dispatcher and its gate)
// into the attribute operand, the expression compile and evaluation, the
// setting action and the guarded put, which writes every time since the
// value changes. The baseline hands the same delivered lists, taken once, to
// an empty dispatcher. Goal: 50,000 assignments a second on one core; the
// ratio of the two is the cost of setting.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/delivered_lists.h"
#include "bench/module/sample_session.h"
#include "database/kernel/interface/attribute_calls.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-assignment-5";
constexpr std::array<std::string_view, 2> kLines{"XLEN 500", "XLEN 600"};

// The session with a BOX made below /E1 and current; the model database is
// writable, as in a terminal session.
krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-assignment-bench-", kPassword, false);
    static const bool box = [] {
        if (!made.ready) return false;
        const std::string lines = "/E1\nNEW BOX /BENCH\n";
        return krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) == 0;
    }();
    made.ready = made.ready && box;
    return made;
}

void Assignment(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view line = kLines[i++ % kLines.size()];
        if (krv::ZEKDO1(line, static_cast<int32_t>(line.size())) != 0) {
            return state.SkipWithError("an assignment failed");
        }
    }
    // A refused put prints its reason and the runner goes on: the value held
    // shows whether the lines were written.
    float held = 0.0F;
    krv::DGETR(krv::name_code("XLEN"), held);
    if (held != 500.0F && held != 600.0F) return state.SkipWithError("the assignments were not written");
    state.SetItemsProcessed(state.iterations());
}

void EmptyDispatch(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    krv::bench::run_empty_dispatch(state, kLines);
}

BENCHMARK(EmptyDispatch);
BENCHMARK(Assignment);

}  // namespace

BENCHMARK_MAIN();
