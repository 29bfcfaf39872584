// An expression of a box compiled from text and evaluated, against a
// hand-written C++ function that reads the same attributes with the kernel's
// calls and makes the same test with the same relative tolerance, in the same
// run: the compiled stream's evaluation should stay within 10 times the
// hand-written test, compiling and evaluating within 40 times; and the fast
// path at least 3 times faster than the interpreter on a simple real.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/database/bench_design_database.h"
#include "bench/language/expressions/main_grammar.h"
#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "grammar_view.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"
#include "language/macro/command_engine.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_starts.h"
#include "module/sp/input_processor.h"

namespace {

constexpr std::string_view kTest = "((XLEN * 2 + YLEN) / 3 GT 150)\n";
constexpr std::string_view kSimple = "(XLEN * 2 + 100)\n";
constexpr int32_t kBox = krv::name_code("BOX");

struct ExpressionBench {
    BenchWorkspace workspace{"krv-expression-bench-"};
    std::unique_ptr<krv_tools::graphc::GrammarView> grammar;
    // Built once from the constant tables, as the module's syntax entry
    // builds its own: the interpreter steps past calls a token cannot begin.
    std::unique_ptr<krv::CiGraphStarts> starts;
    std::array<int32_t, 2> box{};
    bool ready = false;
};

ExpressionBench& bench() {
    static ExpressionBench record;
    return record;
}

void syntax() { krv::CIGRAF(bench().grammar->tables(), bench().starts.get()); }

// A box /B1 of XLEN 300 and YLEN 200 below /S1, /Z1 and /E1, as in ABC.
bool set_up() {
    ExpressionBench& b = bench();
    std::array<int32_t, 2> world{};
    if (!open_design_database(b.workspace, world)) return false;
    bench_make("SITE");
    bench_make("ZONE");
    bench_make("EQUI");
    b.box = bench_make("BOX");
    krv::db_put_real(krv::name_code("XLEN"), 300.0f);
    krv::db_put_real(krv::name_code("YLEN"), 200.0f);
    b.grammar = parse_with_main_grammar(syntax);
    b.starts = std::make_unique<krv::CiGraphStarts>(b.grammar->tables());
    return krv::db_last_error() == 0;
}

bool ready() {
    static const bool done = set_up();
    return done;
}

// Lines start at the graph from now on (a search of the grammar's names,
// made once a benchmark).
void start_at(std::string_view graph) { bench().grammar->start_at(graph); }

// The stream of the line, compiled from the graph lines start at.
std::vector<int32_t> compiled(std::string_view line) {
    krv::ZEKDO1(line, static_cast<int32_t>(line.size()));
    std::array<int32_t, krv::kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    krv::EXGTST(code, type, status);
    if (status != 0) return {};
    return std::vector<int32_t>(code.begin(), code.begin() + code[0]);
}

bool hand_written(std::span<const int32_t, 2> box) {
    krv::DGOTO(box);
    float xlen = 0.0f;
    float ylen = 0.0f;
    krv::DGETR(krv::name_code("XLEN"), xlen);
    krv::DGETR(krv::name_code("YLEN"), ylen);
    const float left = (xlen * 2.0f + ylen) / 3.0f;
    const float right = 150.0f;
    return left - right > 1e-6f * std::max(std::fabs(left), std::fabs(right));
}

void BM_HandWrittenTest(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    const std::array<int32_t, 2> box = bench().box;
    for (auto _ : state) benchmark::DoNotOptimize(hand_written(box));
}
BENCHMARK(BM_HandWrittenTest);

void BM_EvaluateCompiledTest(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    start_at("EXPRL");
    const std::vector<int32_t> code = compiled(kTest);
    if (code.empty()) return state.SkipWithError("the expression did not compile");
    const std::array<int32_t, 2> box = bench().box;
    for (auto _ : state) {
        krv::DGOTO(box);
        int32_t logical = 0;
        int32_t status = 0;
        krv::EXEVLG(code, false, logical, status);
        benchmark::DoNotOptimize(logical);
        if (status != 0 || (logical & 1) == 0) return state.SkipWithError("the test gave another answer");
    }
}
BENCHMARK(BM_EvaluateCompiledTest);

void BM_CompileAndEvaluateTest(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    const std::array<int32_t, 2> box = bench().box;
    start_at("EXPRL");
    for (auto _ : state) {
        const std::vector<int32_t> code = compiled(kTest);
        krv::DGOTO(box);
        int32_t logical = 0;
        int32_t status = 0;
        krv::EXEVLG(code, false, logical, status);
        benchmark::DoNotOptimize(logical);
    }
}
BENCHMARK(BM_CompileAndEvaluateTest);

void BM_InterpreterOnASimpleReal(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    start_at("EXPRR");
    const std::vector<int32_t> code = compiled(kSimple);
    // The box stays current: the evaluations compared do not move.
    krv::DGOTO(bench().box);
    for (auto _ : state) {
        float value = 0.0f;
        int32_t unit = 0;
        int32_t status = 0;
        krv::EXEVRE(code, false, value, unit, status);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_InterpreterOnASimpleReal);

void BM_FastPathOnASimpleReal(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    start_at("EXPRR");
    const std::vector<int32_t> code = compiled(kSimple);
    const std::array<int32_t, 2> box = bench().box;
    krv::DGOTO(box);
    for (auto _ : state) {
        float value = 0.0f;
        int32_t status = 0;
        const bool taken = krv::EXFAST(box, kBox, code, value, status);
        benchmark::DoNotOptimize(value);
        if (!taken) return state.SkipWithError("the fast path refused the expression");
    }
}
BENCHMARK(BM_FastPathOnASimpleReal);

// The two again with the kernel's descriptors searched in their definitions
// and every value's words worked out again, as before their index.
void descriptors_searched(benchmark::State& state, void (*measure)(benchmark::State&)) {
    krv::db2_set_descriptor_index(false);
    krv::db4_set_words_kept(false);
    measure(state);
    krv::db2_set_descriptor_index(true);
    krv::db4_set_words_kept(true);
}
void BM_InterpreterOnASimpleRealDescriptorsSearched(benchmark::State& state) {
    descriptors_searched(state, BM_InterpreterOnASimpleReal);
}
BENCHMARK(BM_InterpreterOnASimpleRealDescriptorsSearched);
void BM_FastPathOnASimpleRealDescriptorsSearched(benchmark::State& state) {
    descriptors_searched(state, BM_FastPathOnASimpleReal);
}
BENCHMARK(BM_FastPathOnASimpleRealDescriptorsSearched);

}  // namespace

BENCHMARK_MAIN();
