// A macro loop through the whole engine (line processing, scanner, graphs,
// control blocks, expression actions and methods) beside the same program in
// Lua 5.4 and in Tcl 8.6 (at global scope, and inside a procedure, which Tcl
// compiles with its variables in slots) through their C APIs: a million
// passes of four body lines and ENDDO. The goal is at most 8 times Lua's
// time; the moonshot, Tcl's at global scope. Every program checks its
// results: the sum 250000250000, element 1000 'B999999' and element 500
// 'B999499'.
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

}  // namespace

BENCHMARK(MacroLoop)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaLoop)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TclLoop)->Args({1'000'000, 0})->Args({1'000'000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
