// EVALUATE of a TABLE over 10,000 boxes keyed by a list of elements, with two
// sort columns (XLEN ascending, then YLEN ascending): attribute columns and a
// compiled "XLEN * 2" column, each beside a plain loop that reads the same
// values through DGOTO and DGETR and stable-sorts (value, index)
// pairs. Goals: the attribute table within 2 times its plain loop (each value
// is read once into the column caches, the sort compares cached values); the
// compiled column within about 8 times (the expression language's own ratio
// of EXEVLG to a C++ function).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/language/objects/generated_boxes.h"
#include "bench/module/sample_session.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "language/objects/reporting/table.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-table-8";
constexpr int32_t kBoxes = 10000;
constexpr int32_t kXlen = krv::name_code("XLEN");
constexpr int32_t kYlen = krv::name_code("YLEN");

std::vector<std::array<int32_t, 2>>& references() {
    static std::vector<std::array<int32_t, 2>> made;
    return made;
}

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-table-bench-", kPassword, false);
    static const bool model = made.ready && krv::bench::make_generated_boxes(kBoxes, references());
    made.ready = made.ready && model;
    return made;
}

std::deque<DB_Element> keys() {
    std::deque<DB_Element> list;
    for (const auto& reference : references()) list.emplace_back(DB_Ref(reference[0], reference[1]));
    return list;
}

krv::ZEKTable table_of(const std::string& first) {
    krv::ZEKTable table;
    const krv::ZEKExpression value(first);
    const krv::ZEKExpression second("ATTR YLEN");
    table.appendColumn(krv::ZEKColumn(&value, true, true, "X"));
    table.appendColumn(krv::ZEKColumn(&second, true, true, "Y"));
    return table;
}

void run_table(benchmark::State& state, const std::string& first) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    krv::ZEKTable table = table_of(first);
    if (table.columns[0]->cache == nullptr) return state.SkipWithError("the expression did not compile");
    const std::deque<DB_Element> given = keys();
    for (auto _ : state) {
        state.PauseTiming();
        table.keyList = given;
        for (const auto& column : table.columns) column->clearCache();
        state.ResumeTiming();
        table.evaluate();
        benchmark::DoNotOptimize(table.keyList.front());
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void AttributeTable(benchmark::State& state) { run_table(state, "ATTR XLEN"); }
void CompiledTable(benchmark::State& state) { run_table(state, "XLEN * 2"); }

// The same values read by the kernel's moves and sorted by (XLEN, YLEN,
// index): the index keeps equal keys in their given order.
void PlainLoop(benchmark::State& state, float factor) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    std::vector<std::tuple<float, float, int32_t>> rows;
    for (auto _ : state) {
        rows.clear();
        int32_t index = 0;
        for (const auto& reference : references()) {
            krv::DGOTO(reference);
            float length = 0;
            krv::DGETR(kXlen, length);
            float width = 0;
            krv::DGETR(kYlen, width);
            rows.emplace_back(length * factor, width, index++);
        }
        std::stable_sort(rows.begin(), rows.end());
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void PlainAttributes(benchmark::State& state) { PlainLoop(state, 1.0F); }
void PlainDoubled(benchmark::State& state) { PlainLoop(state, 2.0F); }

BENCHMARK(PlainAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(AttributeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDoubled)->Unit(benchmark::kMillisecond);
BENCHMARK(CompiledTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
