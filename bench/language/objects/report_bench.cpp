// REPORT of a TABLE over 10,000 boxes keyed by a list of elements, three
// columns (XLEN, YLEN and DESC in fixed-width fields): RESULTS of every entry
// and NEXTLINES paging in pages of 50, each beside a plain loop that reads
// the same values through DGOTO, DGETR and DGETA and builds the same
// fixed-width lines and reference texts with std::string, and beside the
// same loops handing those texts in two ARRAYs as the report must. Goal: at
// most 1.5 times the plain loop that hands ARRAYs (the report reads each
// row's attributes with one move to the element and lays out the texts its
// column caches hold).
//
// Then the macro loop: a million passes of !!REPORT.NEXTENTRIES(1, !!D) over
// a report of a million entries (the boxes a hundred times over), beside the
// same loop with a plain assignment in its body (what the engine costs
// without the method) and beside Lua 5.4 and Tcl 8.6 walking a table or list
// of the same million texts. Goal: the method's own share, the first loop
// minus the second, at most 2 microseconds a pass.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tcl.h>

#include "bench/language/macro/run_macro.h"
#include "bench/language/objects/generated_boxes.h"
#include "bench/module/sample_session.h"
#include "database/kernel/interface/attribute_calls.h"
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry_objects.h"
#include "language/objects/reporting/report.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "module/library_start.h"
#include "runtime/output/query_numbers.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-report-5";
constexpr int32_t kBoxes = 10000;
constexpr int32_t kPage = 50;
constexpr int32_t kRepeats = 100;  // the macro loop's report: kBoxes * kRepeats entries
constexpr int64_t kPasses = static_cast<int64_t>(kBoxes) * kRepeats;
constexpr int32_t kXlen = krv::name_code("XLEN");
constexpr int32_t kYlen = krv::name_code("YLEN");
constexpr int32_t kDesc = krv::name_code("DESC");
// The fields: two blanks of indent and the value, padded to the width.
constexpr std::array<int32_t, 3> kWidths{10, 10, 16};

std::vector<std::array<int32_t, 2>>& references() {
    static std::vector<std::array<int32_t, 2>> made;
    return made;
}

// The model, and the value types as the library start binds them, the
// class-based ones among them.
krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-report-bench-", kPassword, false);
    static const bool model = [] {
        if (!made.ready) return false;
        krv::TXFINI();
        krv::DTOINI();
        krv::FOINI();
        krv::install_plant_value_services();
        krv::register_geometry_methods();
        krv::CXINI();
        return krv::bench::make_generated_boxes(kBoxes, references());
    }();
    made.ready = made.ready && model;
    return made;
}

// A report of the three columns over the keys, each box repeats times.
krv::ZEKReport report_of(int32_t repeats) {
    krv::ZEKTable table;
    const std::array<std::pair<const char*, const char*>, 3> columns{
        {{"ATTR XLEN", "X"}, {"ATTR YLEN", "Y"}, {"ATTR DESC", "D"}}};
    for (const auto& [text, key] : columns) {
        const krv::ZEKExpression expression(text);
        table.appendColumn(krv::ZEKColumn(&expression, false, true, key));
    }
    for (int32_t r = 0; r < repeats; ++r) {
        for (const auto& reference : references()) table.keyList.emplace_back(DB_Ref(reference[0], reference[1]));
    }
    krv::ZEKReport report(table);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        krv::ZEKColumnFormat format;
        format.setWidth(kWidths[c]);
        report.addColumn(columns[c].second, format, columns[c].second);
    }
    return report;
}

void ReportResults(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    krv::ZEKReport report = report_of(1);
    krv::ZEKVariable* display = krv::zek_new_variable("ARRAY");
    krv::ZEKVariable* refs = krv::zek_new_variable("ARRAY");
    for (auto _ : state) {
        if (!report.getResults(*display, refs)) return state.SkipWithError("the report has no entries");
    }
    if (display->numberOfElements() != kBoxes) state.SkipWithError("the report has the wrong number of lines");
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void ReportPages(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    krv::ZEKReport report = report_of(1);
    krv::ZEKVariable* display = krv::zek_new_variable("ARRAY");
    krv::ZEKVariable* refs = krv::zek_new_variable("ARRAY");
    int32_t pages = 0;
    for (auto _ : state) {
        report.initialise();
        pages = 0;
        while (report.getNextLines(kPage, *display, refs)) ++pages;
    }
    if (pages != kBoxes / kPage) state.SkipWithError("the report has the wrong number of pages");
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void append_field(std::string& line, std::string_view value, int32_t width) {
    const std::size_t start = line.size();
    line.append(2, ' ');
    line.append(value.substr(0, static_cast<std::size_t>(width - 2)));
    line.resize(start + static_cast<std::size_t>(width), ' ');
}

void append_real(std::string& line, float value, int32_t width) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    append_field(line, std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())), width);
}

// One entry's line and reference text, read as the report reads them.
void plain_entry(const std::array<int32_t, 2>& reference, std::vector<std::string>& lines,
                 std::vector<std::string>& texts) {
    krv::DGOTO(reference);
    float length = 0;
    krv::DGETR(kXlen, length);
    float width = 0;
    krv::DGETR(kYlen, width);
    std::array<int32_t, 120> codes{};
    int32_t count = static_cast<int32_t>(codes.size());
    krv::DGETA(kDesc, codes, count);
    std::string desc(codes.begin(), codes.begin() + std::max(count, 0));
    std::string line;
    append_real(line, length, kWidths[0]);
    append_real(line, width, kWidths[1]);
    append_field(line, desc, kWidths[2]);
    lines.push_back(std::move(line));
    texts.push_back("=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]));
}

// Every entry's line, each page of the size (0: all at once) given to hand
// as it is made.
template <class Hand>
void plain_pass(int32_t page, std::vector<std::string>& lines, std::vector<std::string>& texts, Hand hand) {
    lines.clear();
    texts.clear();
    for (const auto& reference : references()) {
        if (page > 0 && static_cast<int32_t>(lines.size()) == page) {
            hand();
            lines.clear();
            texts.clear();
        }
        plain_entry(reference, lines, texts);
    }
    hand();
}

void plain_loop(benchmark::State& state, int32_t page) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    std::vector<std::string> lines;
    std::vector<std::string> texts;
    for (auto _ : state) {
        plain_pass(page, lines, texts, [&] { benchmark::DoNotOptimize(lines.data()); });
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void PlainResults(benchmark::State& state) { plain_loop(state, 0); }
void PlainPages(benchmark::State& state) { plain_loop(state, kPage); }

// The same lines and reference texts handed as the report hands them: each
// page empties the two ARRAYs and appends one STRING a line to each.
void plain_arrays(benchmark::State& state, int32_t page) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    krv::ZEKVariable* display = krv::zek_new_variable("ARRAY");
    krv::ZEKVariable* refs = krv::zek_new_variable("ARRAY");
    std::vector<std::string> lines;
    std::vector<std::string> texts;
    const auto hand_over = [&] {
        display->clearAllArrayElements();
        refs->clearAllArrayElements();
        for (const std::string& line : lines) krv::zek_append_string(*display, line);
        for (const std::string& text : texts) krv::zek_append_string(*refs, text);
    };
    for (auto _ : state) plain_pass(page, lines, texts, hand_over);
    if (display->numberOfElements() != (page > 0 ? page : kBoxes)) {
        state.SkipWithError("the plain arrays have the wrong number of lines");
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void PlainResultsArrays(benchmark::State& state) { plain_arrays(state, 0); }
void PlainPagesArrays(benchmark::State& state) { plain_arrays(state, kPage); }

// The report of the global !!REPORT, made by a macro and given the report
// of a million entries; null when it is not there.
krv::ZEKReport* macro_report() {
    static krv::ZEKReport* made = [] {
        krv::bench::run_macro({"!!REPORT = OBJECT REPORT()", "!!D = OBJECT ARRAY()"});
        const int32_t token = krv::ZEKGTK("REPORT", 6, true);
        krv::ZEKVariable* variable = token != 0 ? krv::zek_current_store().variableOfTokenChecked(token) : nullptr;
        auto* report = variable != nullptr ? dynamic_cast<krv::ZEKReport*>(variable->getObject()) : nullptr;
        if (report != nullptr) report->assign(report_of(kRepeats));
        return report;
    }();
    return made;
}

std::vector<std::string> macro_lines(int64_t passes, bool method) {
    return {"DO !i FROM 1 TO " + std::to_string(passes),
            method ? "!more = !!REPORT.NEXTENTRIES(1, !!D)" : "!more = !i",
            "ENDDO",
            "!!AT = !!REPORT.NEXTENTRIESINDEX()"};
}

void macro_loop(benchmark::State& state, bool method) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    krv::ZEKReport* report = macro_report();
    if (report == nullptr) return state.SkipWithError("the macro's report could not be made");
    const std::vector<std::string> lines = macro_lines(state.range(0), method);
    for (auto _ : state) {
        state.PauseTiming();
        report->initialise();
        state.ResumeTiming();
        krv::bench::run_macro(lines);
    }
    const double expected = method ? static_cast<double>(state.range(0) + 1) : 1.0;
    if (krv::bench::global_real("AT") != expected) state.SkipWithError("the report's reading stands elsewhere");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MacroNextEntries(benchmark::State& state) { macro_loop(state, true); }
void MacroPlainAssignments(benchmark::State& state) { macro_loop(state, false); }

// The same with each real's text made on a query level of its own, as
// before the texts were made without one.
void MacroNextEntriesThroughLevels(benchmark::State& state) {
    krv::set_query_own_level_texts(false);
    macro_loop(state, true);
    krv::set_query_own_level_texts(true);
}

// The million texts the other two languages walk: the display lines of the
// macro's report, one field of each box's length.
std::vector<std::string> entry_texts(int64_t passes) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(passes));
    for (int64_t i = 0; i < passes; ++i) {
        const int32_t box = static_cast<int32_t>(i % kBoxes);
        std::string line;
        append_real(line, krv::bench::generated_length(box), kWidths[0]);
        append_real(line, krv::bench::generated_width(box), kWidths[1]);
        append_field(line, krv::bench::generated_description(box), kWidths[2]);
        texts.push_back(std::move(line));
    }
    return texts;
}

constexpr const char* kLuaLoop = R"(
local texts = ...
local d = {}
local at = 1
for i = 1, #texts do
  d = {texts[at]}
  at = at + 1
end
return at
)";

void LuaEntries(benchmark::State& state) {
    const std::vector<std::string> texts = entry_texts(state.range(0));
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_createtable(lua, static_cast<int>(texts.size()), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lua_pushlstring(lua, texts[i].data(), texts[i].size());
        lua_rawseti(lua, -2, static_cast<lua_Integer>(i + 1));
    }
    const int table = lua_gettop(lua);
    lua_Integer at = 0;
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaLoop) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushvalue(lua, table);
        if (lua_pcall(lua, 1, 1, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        at = lua_tointeger(lua, -1);
        lua_pop(lua, 1);
    }
    lua_close(lua);
    if (at != state.range(0) + 1) state.SkipWithError("the Lua loop stands elsewhere");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A procedure, so that Tcl compiles its body once.
constexpr const char* kTclLoop = R"(
proc entries {texts} {
  set at 0
  set n [llength $texts]
  for {set i 0} {$i < $n} {incr i} {
    set d [list [lindex $texts $at]]
    incr at
  }
  return [expr {$at + 1}]
}
)";

void TclEntries(benchmark::State& state) {
    const std::vector<std::string> texts = entry_texts(state.range(0));
    Tcl_Interp* tcl = Tcl_CreateInterp();
    if (Tcl_Eval(tcl, kTclLoop) != TCL_OK) {
        Tcl_DeleteInterp(tcl);
        return state.SkipWithError("the Tcl program did not compile");
    }
    Tcl_Obj* list = Tcl_NewListObj(0, nullptr);
    for (const std::string& text : texts) {
        Tcl_ListObjAppendElement(tcl, list, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
    }
    Tcl_SetVar2Ex(tcl, "texts", nullptr, list, 0);
    long at = 0;
    for (auto _ : state) {
        if (Tcl_Eval(tcl, "entries $texts") != TCL_OK ||
            Tcl_GetLongFromObj(tcl, Tcl_GetObjResult(tcl), &at) != TCL_OK) {
            state.SkipWithError("the Tcl program failed");
            break;
        }
    }
    Tcl_DeleteInterp(tcl);
    if (at != state.range(0) + 1) state.SkipWithError("the Tcl loop stands elsewhere");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PlainResults)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportResults)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPages)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainResultsArrays)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPagesArrays)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportPages)->Unit(benchmark::kMillisecond);
BENCHMARK(MacroNextEntries)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MacroNextEntriesThroughLevels)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MacroPlainAssignments)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaEntries)->Arg(kPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(TclEntries)->Arg(kPasses)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
