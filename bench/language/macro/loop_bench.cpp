// A macro loop through the whole engine (line processing, scanner, graphs,
// control blocks, expression actions and methods) beside the same program in
// Lua 5.4 through its C API: a million passes of four body lines and ENDDO.
// The goal is at most 35 times Lua's time. Both check their results: the
// sum 250000250000, element 1000 'B999999' and element 500 'B999499'.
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

#include "bench/language/macro/run_macro.h"
#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace {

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

std::string global_text(std::string_view name) {
    const int32_t token = krv::ZEKGTK(name, static_cast<int32_t>(name.size()), true);
    std::vector<int32_t> words(64);
    int32_t count = 0;
    if (token == 0 || !krv::ZEKGSV(token, words, static_cast<int32_t>(words.size()), count)) return {};
    return std::string(words.begin(), words.begin() + count);
}

double global_real(std::string_view name) {
    const int32_t token = krv::ZEKGTK(name, static_cast<int32_t>(name.size()), true);
    double value = 0.0;
    if (token != 0) krv::ZEKGRV(token, value);
    return value;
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

}  // namespace

BENCHMARK(MacroLoop)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaLoop)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
