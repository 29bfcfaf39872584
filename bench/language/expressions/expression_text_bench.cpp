// A compiled expression of 30 operators (mixed priorities, function calls and
// texts) printed back with EXRTXT, against a hand-written std::string
// concatenation of the same tokens and brackets, in the same run: the
// printer should stay within 5 times the concatenation. The printer writes
// each number from its value and each text from its characters, quotes
// doubled; so does the second hand-written text, from the same numbers and
// characters, which is the baseline the goal is measured against.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/language/expressions/main_grammar.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/macro/command_engine.h"

namespace {

// 30 operators: 21 arithmetic and comparison operators, 2 logical ones and
// 7 function calls.
constexpr std::string_view kLine =
    "(1 + 2 * 3 - (4 - 5) / 6 GT MAX (7, 8) * SIN (9) AND LEN ('abc' + 'de') + ABS (10 - 11) * (12 + 13) "
    "LE 14 * 15 / (16 + 17) - SQRT (18) OR 'x' + 'y' EQ UPC ('xy') + 'z' AND MIN (19, 20 * 21) LT 22)\n";
constexpr std::string_view kPrinted =
    "( 1 + 2 * 3 - ( 4 - 5 ) / 6 GT MAX ( 7 , 8 ) * SIN ( 9 ) AND LEN ( 'abc' + 'de' ) + ABS ( 10 - 11 ) * "
    "( 12 + 13 ) LE 14 * 15 / ( 16 + 17 ) - SQRT ( 18 ) OR 'x' + 'y' EQ UPC ( 'xy' ) + 'z' AND MIN ( 19 , "
    "20 * 21 ) LT 22 )";

std::unique_ptr<krv_tools::graphc::GrammarView>& grammar() {
    static std::unique_ptr<krv_tools::graphc::GrammarView> view;
    return view;
}

void syntax() { krv::CIGRAF(grammar()->tables()); }

std::vector<int32_t> compiled() {
    grammar() = parse_with_main_grammar(syntax);
    grammar()->start_at("EXPRG");
    krv::ZEKDO1(kLine, static_cast<int32_t>(kLine.size()));
    std::array<int32_t, krv::kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    krv::EXGTST(code, type, status);
    if (status != 0) return {};
    return std::vector<int32_t>(code.begin(), code.begin() + code[0]);
}

const std::vector<int32_t>& stream() {
    static const std::vector<int32_t> code = compiled();
    return code;
}

// The same text put together by hand: each piece appended in the order the
// printer writes it, the brackets included.
std::string hand_written() {
    std::string t;
    t.reserve(kPrinted.size());
    auto add = [&t](std::string_view piece) { t += piece; };
    add("( 1 + 2 * 3 - ( 4 - 5 ) / 6 GT ");
    add("MAX ( 7 , 8 )");
    add(" * ");
    add("SIN ( 9 )");
    add(" AND ");
    add("LEN ( 'abc' + 'de' )");
    add(" + ");
    add("ABS ( 10 - 11 )");
    add(" * ( 12 + 13 ) LE 14 * 15 / ( 16 + 17 ) - ");
    add("SQRT ( 18 )");
    add(" OR 'x' + 'y' EQ ");
    add("UPC ( 'xy' )");
    add(" + 'z' AND ");
    add("MIN ( 19 , 20 * 21 )");
    add(" LT 22 )");
    return t;
}

// The same text from the numbers and the texts' characters: each number
// written as its digits, each text between quotes with its quotes doubled,
// the operators and brackets between them as the printer writes them.
struct Operands {
    std::array<float, 22> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    std::array<std::string_view, 6> texts{"abc", "de", "x", "y", "xy", "z"};
};

std::string hand_written_from_values(const Operands& o) {
    std::string t;
    t.reserve(kPrinted.size());
    std::size_t n = 0;
    std::size_t q = 0;
    auto number = [&] {
        std::array<char, 16> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int32_t>(o.numbers[n++]));
        t.append(digits.data(), end.ptr);
    };
    auto text = [&] {
        t += '\'';
        for (const char c : o.texts[q++]) {
            t += c;
            if (c == '\'') t += c;
        }
        t += '\'';
    };
    auto add = [&t](std::string_view piece) { t += piece; };
    add("( ");
    number(); add(" + "); number(); add(" * "); number(); add(" - ( "); number(); add(" - "); number(); add(" ) / ");
    number(); add(" GT MAX ( "); number(); add(" , "); number(); add(" ) * SIN ( "); number(); add(" ) AND LEN ( ");
    text(); add(" + "); text(); add(" ) + ABS ( "); number(); add(" - "); number(); add(" ) * ( "); number();
    add(" + "); number(); add(" ) LE "); number(); add(" * "); number(); add(" / ( "); number(); add(" + ");
    number(); add(" ) - SQRT ( "); number(); add(" ) OR "); text(); add(" + "); text(); add(" EQ UPC ( "); text();
    add(" ) + "); text(); add(" AND MIN ( "); number(); add(" , "); number(); add(" * "); number(); add(" ) LT ");
    number(); add(" )");
    return t;
}

void BM_HandWrittenTextFromValues(benchmark::State& state) {
    Operands operands;
    if (hand_written_from_values(operands) != kPrinted) return state.SkipWithError("the hand-written text differs");
    for (auto _ : state) {
        benchmark::DoNotOptimize(operands);
        benchmark::DoNotOptimize(hand_written_from_values(operands));
    }
}
BENCHMARK(BM_HandWrittenTextFromValues);

void BM_HandWrittenText(benchmark::State& state) {
    if (hand_written() != kPrinted) return state.SkipWithError("the hand-written text differs");
    for (auto _ : state) benchmark::DoNotOptimize(hand_written());
}
BENCHMARK(BM_HandWrittenText);

void BM_PrintCompiledExpression(benchmark::State& state) {
    const std::vector<int32_t>& code = stream();
    if (code.empty()) return state.SkipWithError("the expression did not compile");
    std::array<char, krv::kCodeStreamWords> text{};
    int32_t used = 0;
    int32_t status = 0;
    krv::EXRTXT(code, text, used, status);
    if (status != 0 || std::string_view(text.data(), static_cast<std::size_t>(used)) != kPrinted) {
        return state.SkipWithError("the printed text differs");
    }
    for (auto _ : state) {
        krv::EXRTXT(code, text, used, status);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_PrintCompiledExpression);

}  // namespace

BENCHMARK_MAIN();
