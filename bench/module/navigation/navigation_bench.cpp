// Navigation on the sample project ABC with the name echo off: "NEXT" and
// "PREV" alternating, and "/E1" and "/E2" alternating, each line run by the
// bootstrap runner through the whole path (line source, reader, scanner,
// graph interpreter, the module's dispatcher and its gate) into the real
// identification actions, the evaluator and the change of the current
// element. The baseline hands the same delivered lists, taken once, to an
// empty dispatcher: token items made current, step items dropped. Goal:
// 100,000 commands a second; the ratio of the two is the cost of navigating.
// "Q XLEN" on a box runs the same path into the query actions, the
// evaluator and the formatter, its answer written to no stream. Goal: 50,000
// queries a second.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/delivered_lists.h"
#include "bench/module/sample_session.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/changes/element_changes.h"
#include "database/project/sysdblib/database_modes.h"
#include "runtime/output/routing.h"
#include "runtime/output/stream_classes.h"
#include "runtime/output/streams.h"
#include "language/macro/command_engine.h"
#include "module/sp/scanner.h"

namespace {

constexpr std::string_view kPassword = "Bench-navigation-7";

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-navigation-bench-", kPassword, false);
    return made;
}

void run_alternating(benchmark::State& state, std::string_view first, std::string_view second) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    const std::string start = "/E1\n";
    krv::ZEKDO1(start, static_cast<int32_t>(start.size()));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view command = (i++ % 2 == 0) ? first : second;
        if (krv::ZEKDO1(command, static_cast<int32_t>(command.size())) != 0) {
            return state.SkipWithError("a navigation command failed");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void NextPrev(benchmark::State& state) { run_alternating(state, "NEXT", "PREV"); }
void Names(benchmark::State& state) { run_alternating(state, "/E1", "/E2"); }

void EmptyDispatch(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    constexpr std::array<std::string_view, 4> kCommands{"NEXT", "PREV", "/E1", "/E2"};
    krv::bench::run_empty_dispatch(state, kCommands);
}

void QueryEmptyDispatch(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    constexpr std::array<std::string_view, 1> kCommands{"Q XLEN"};
    krv::bench::run_empty_dispatch(state, kCommands);
}

// A box /BQ under /E1 with its XLEN set, made once; false when it cannot be.
bool query_box() {
    static const bool made = [] {
        const std::string start = "/E1\n";
        krv::ZEKDO1(start, static_cast<int32_t>(start.size()));
        krv::SWOVWR();
        const std::vector<int32_t> name{'/', 'B', 'Q'};
        bool done = false;
        krv::CRNOUN(krv::name_code("BOX"), krv::kDbDirectionFromEnd, name, 3, done);
        if (!done) return false;
        std::array<int32_t, 2> box{};
        krv::DGETF(krv::name_code("REF"), box);
        bool ok = false;
        krv::BPUTR(krv::name_code("XLEN"), 500.0f, box, krv::name_code("BOX"), ok);
        const std::string go = "/BQ\n";
        return ok && krv::ZEKDO1(go, static_cast<int32_t>(go.size())) == 0;
    }();
    return made;
}

void QueryXlen(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    if (!query_box()) return state.SkipWithError("the box could not be made");
    // The answers go to no stream while the loop runs.
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardOutput);
    constexpr std::string_view kQuery = "Q XLEN";
    for (auto _ : state) {
        if (krv::ZEKDO1(kQuery, static_cast<int32_t>(kQuery.size())) != 0) {
            state.SkipWithError("the query failed");
            break;
        }
    }
    krv::RIOTTY();
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(EmptyDispatch);
BENCHMARK(QueryEmptyDispatch);
BENCHMARK(QueryXlen);
BENCHMARK(NextPrev);
BENCHMARK(Names);

}  // namespace

BENCHMARK_MAIN();
