// A macro loop through the whole engine (line processing, scanner, graphs,
// control blocks, expression actions and methods) beside the same program in
// Lua 5.4 and in Tcl 8.6 (at global scope, and inside a procedure, which Tcl
// compiles with its variables in slots) through their C APIs: a million
// passes of four body lines and ENDDO. The goal is at most 4 times Lua's
// time; the moonshot, Tcl's at global scope. Every program checks its
// results: the sum 250000250000, element 1000 'B999999' and element 500
// 'B999499'. Beside it the anchor loop, as a user writes one (a sum with a
// remainder, an IF that appends a text at every thousandth pass, an array
// store at a computed index): at most 8 times Lua's time, the moonshot 3.
#include <benchmark/benchmark.h>

#include <memory>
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
#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

using krv::bench::global_real;
using krv::bench::global_text;

constexpr double kSum = 250000250000.0;

std::vector<std::string> macro_lines(int64_t passes) {
    return {"!sum = 0",
            "!a = ARRAY()",
            "DO !i FROM 1 TO " + std::to_string(passes),
            "!sum = !sum + !i * 0.5",
            "!name = 'B' & !i",
            "!k = !i - INT(!i / 1000) * 1000 + 1",
            "!a[!k] = !name",
            "ENDDO",
            // The results, for the check, in globals that outlive the macro.
            "!!LOOPSUM = !sum",
            "!!LOOP1000 = !a[1000]",
            "!!LOOP500 = !a[500]"};
}

bool engine_ready() {
    static const bool ready = [] {
        krv::CISCIN();
        krv::CISMOD(krv::KRVSYN, krv::KRVACT);
        int32_t status = -1;
        krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
        return status == 0;
    }();
    return ready;
}

void MacroLoop(benchmark::State& state) {
    if (!engine_ready()) {
        state.SkipWithError("the attribute data file did not open");
        return;
    }
    const std::vector<std::string> lines = macro_lines(state.range(0));
    for (auto _ : state) krv::bench::run_macro(lines);
    if (state.range(0) == 1'000'000 &&
        (global_real("LOOPSUM") != kSum || global_text("LOOP1000") != "B999999" ||
         global_text("LOOP500") != "B999499")) {
        state.SkipWithError("the macro's results are wrong");
    }
    state.counters["lines/pass"] = 5;
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

constexpr const char* kLuaLoop = R"(
local passes = ...
local sum = 0
local a = {}
for i = 1, passes do
  sum = sum + i * 0.5
  local name = 'B' .. i
  local k = i - math.floor(i / 1000) * 1000 + 1
  a[k] = name
end
return sum, a[1000], a[500]
)";

void LuaLoop(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    bool right = true;
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaLoop) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushinteger(lua, state.range(0));
        if (lua_pcall(lua, 1, 3, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        if (state.range(0) == 1'000'000) {
            right = lua_tonumber(lua, -3) == kSum && std::string_view(lua_tostring(lua, -2)) == "B999999" &&
                    std::string_view(lua_tostring(lua, -1)) == "B999499";
        }
        lua_pop(lua, 3);
    }
    lua_close(lua);
    if (!right) state.SkipWithError("the Lua program's results are wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

// The loop's body as Tcl; $passes is set before it runs.
constexpr const char* kTclBody = R"(
set sum 0
for {set i 1} {$i <= $passes} {incr i} {
  set sum [expr {$sum + $i * 0.5}]
  set name "B$i"
  set k [expr {$i - int($i / 1000) * 1000 + 1}]
  set a($k) $name
}
list $sum $a(1000) $a(500)
)";

bool tcl_results_right(Tcl_Interp* tcl) {
    Tcl_Obj* result = Tcl_GetObjResult(tcl);
    Tcl_Obj* sum = nullptr;
    Tcl_Obj* at_1000 = nullptr;
    Tcl_Obj* at_500 = nullptr;
    double value = 0.0;
    return Tcl_ListObjIndex(tcl, result, 0, &sum) == TCL_OK && Tcl_ListObjIndex(tcl, result, 1, &at_1000) == TCL_OK &&
           Tcl_ListObjIndex(tcl, result, 2, &at_500) == TCL_OK && sum != nullptr && at_1000 != nullptr &&
           at_500 != nullptr && Tcl_GetDoubleFromObj(tcl, sum, &value) == TCL_OK && value == kSum &&
           std::string_view(Tcl_GetString(at_1000)) == "B999999" && std::string_view(Tcl_GetString(at_500)) == "B999499";
}

// 0: the body at global scope, 1: inside a procedure.
void TclLoop(benchmark::State& state) {
    const bool in_procedure = state.range(1) == 1;
    Tcl_Interp* tcl = Tcl_CreateInterp();
    const std::string passes = std::to_string(state.range(0));
    const std::string procedure = std::string("proc loop {passes} {") + kTclBody + "}";
    if (in_procedure && Tcl_Eval(tcl, procedure.c_str()) != TCL_OK) {
        Tcl_DeleteInterp(tcl);
        return state.SkipWithError("the Tcl program did not compile");
    }
    const std::string script =
        in_procedure ? "loop " + passes : "set passes " + passes + "\narray unset a\n" + kTclBody;
    bool right = true;
    for (auto _ : state) {
        if (Tcl_Eval(tcl, script.c_str()) != TCL_OK) {
            state.SkipWithError("the Tcl program failed");
            break;
        }
        if (state.range(0) == 1'000'000) right = tcl_results_right(tcl);
    }
    Tcl_DeleteInterp(tcl);
    if (!right) state.SkipWithError("the Tcl program's results are wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

// The anchor loop. Each program checks the sum, the count of texts and the
// last but one, and the array's element at 1000 (index 999 in Lua and Tcl).
double anchor_sum(int64_t passes) {
    double sum = 0.0;
    for (int64_t i = 1; i <= passes; ++i) sum = sum + static_cast<double>(i) * 0.5 - static_cast<double>(i % 7);
    return sum;
}

std::vector<std::string> anchor_lines(int64_t passes) {
    return {"!sum = 0",
            "!parts = ARRAY()",
            "!a = ARRAY()",
            "DO !i FROM 1 TO " + std::to_string(passes),
            "!sum = !sum + !i * 0.5 - (!i - INT(!i / 7) * 7)",
            "IF (!i - INT(!i / 1000) * 1000 EQ 0) THEN",
            "!parts.APPEND('E' & !i & ' ')",
            "ENDIF",
            "!a[!i - INT(!i / 1024) * 1024 + 1] = !sum",
            "ENDDO",
            "!!ANCHORSUM = !sum",
            "!!ANCHORPARTS = !parts.SIZE()",
            "!!ANCHORLAST = !parts[!parts.SIZE() - 1]",
            "!!ANCHORA = !a[1000]"};
}

// The last text but one (the last, a million, the macro writes in its
// exponent form).
std::string last_part(int64_t passes) { return "E" + std::to_string((passes / 1000 - 1) * 1000) + " "; }

// The sum after the pass whose i mod 1024 is 999 last, as the array holds it.
double anchor_element_1000(int64_t passes) {
    int64_t last = 0;
    for (int64_t i = 1; i <= passes; ++i) {
        if (i % 1024 == 999) last = i;
    }
    return anchor_sum(last);
}

void MacroAnchorLoop(benchmark::State& state) {
    if (!engine_ready()) {
        state.SkipWithError("the attribute data file did not open");
        return;
    }
    const int64_t passes = state.range(0);
    const std::vector<std::string> lines = anchor_lines(passes);
    for (auto _ : state) krv::bench::run_macro(lines);
    if (global_real("ANCHORSUM") != anchor_sum(passes) || global_real("ANCHORPARTS") != static_cast<double>(passes / 1000) ||
        global_text("ANCHORLAST") != last_part(passes) ||
        global_real("ANCHORA") != anchor_element_1000(passes)) {
        state.SkipWithError("the macro's results are wrong");
    }
    state.SetItemsProcessed(state.iterations() * passes);
}

constexpr const char* kLuaAnchorLoop = R"(
local passes = ...
local sum = 0
local parts = {}
local a = {}
for i = 1, passes do
  sum = sum + i * 0.5 - (i % 7)
  if i % 1000 == 0 then parts[#parts+1] = "E" .. i .. " " end
  a[i % 1024] = sum
end
return sum, #parts, parts[#parts - 1], a[999]
)";

void LuaAnchorLoop(benchmark::State& state) {
    const int64_t passes = state.range(0);
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    bool right = true;
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaAnchorLoop) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushinteger(lua, passes);
        if (lua_pcall(lua, 1, 4, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        right = lua_tonumber(lua, -4) == anchor_sum(passes) && lua_tointeger(lua, -3) == passes / 1000 &&
                std::string_view(lua_tostring(lua, -2)) == last_part(passes) &&
                lua_tonumber(lua, -1) == anchor_element_1000(passes);
        lua_pop(lua, 4);
    }
    lua_close(lua);
    if (!right) state.SkipWithError("the Lua program's results are wrong");
    state.SetItemsProcessed(state.iterations() * passes);
}

constexpr const char* kTclAnchorBody = R"(
set sum 0
set parts {}
for {set i 1} {$i <= $passes} {incr i} {
  set sum [expr {$sum + $i * 0.5 - ($i % 7)}]
  if {$i % 1000 == 0} { lappend parts "E$i " }
  set a([expr {$i % 1024}]) $sum
}
list $sum [llength $parts] [lindex $parts end-1] $a(999)
)";

// 0: the body at global scope, 1: inside a procedure.
void TclAnchorLoop(benchmark::State& state) {
    const int64_t passes = state.range(0);
    const bool in_procedure = state.range(1) == 1;
    Tcl_Interp* tcl = Tcl_CreateInterp();
    const std::string procedure = std::string("proc anchor {passes} {") + kTclAnchorBody + "}";
    if (in_procedure && Tcl_Eval(tcl, procedure.c_str()) != TCL_OK) {
        Tcl_DeleteInterp(tcl);
        return state.SkipWithError("the Tcl program did not compile");
    }
    const std::string script = in_procedure ? "anchor " + std::to_string(passes)
                                            : "set passes " + std::to_string(passes) + "\narray unset a\n" + kTclAnchorBody;
    bool right = true;
    for (auto _ : state) {
        if (Tcl_Eval(tcl, script.c_str()) != TCL_OK) {
            state.SkipWithError("the Tcl program failed");
            break;
        }
        Tcl_Obj* result = Tcl_GetObjResult(tcl);
        std::vector<Tcl_Obj*> items(4, nullptr);
        double sum = 0.0;
        int count = 0;
        double element = 0.0;
        for (int k = 0; k < 4; ++k) Tcl_ListObjIndex(tcl, result, k, &items[static_cast<std::size_t>(k)]);
        right = items[3] != nullptr && Tcl_GetDoubleFromObj(tcl, items[0], &sum) == TCL_OK &&
                Tcl_GetIntFromObj(tcl, items[1], &count) == TCL_OK &&
                Tcl_GetDoubleFromObj(tcl, items[3], &element) == TCL_OK && sum == anchor_sum(passes) &&
                count == passes / 1000 &&
                std::string_view(Tcl_GetString(items[2])) == last_part(passes) &&
                element == anchor_element_1000(passes);
    }
    Tcl_DeleteInterp(tcl);
    if (!right) state.SkipWithError("the Tcl program's results are wrong");
    state.SetItemsProcessed(state.iterations() * passes);
}

}  // namespace

BENCHMARK(MacroLoop)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaLoop)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TclLoop)->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK(MacroAnchorLoop)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaAnchorLoop)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TclAnchorLoop)->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
