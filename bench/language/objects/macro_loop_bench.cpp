// A macro loop writing a million formatted lines through FILE and FORMAT,
// beside the same loop with a plain assignment in its body (what the engine
// costs without the methods) and beside Lua 5.4 (string.format, file:write)
// and Tcl 8.6 (format, puts) through their C APIs. The goal is the methods'
// own share, the first loop minus the second, at most 1.5 microseconds a
// pass. Every loop's file is checked: a million lines, the last "500000.00".
// MacroFormatWriteThroughEntries reads the FORMAT's members and the values'
// types the long way, through the variable entries, for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "platform/os/files.h"
#include "runtime/output/routing.h"

namespace {

constexpr int64_t kPasses = 1'000'000;

std::string scratch_file(const std::string& name) {
    static const std::string folder = [] {
        const std::string path = os::temporary_directory() + "/krv-macro-loop-bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder + "/" + name;
}

// Whether the file holds the passes' lines, the last of them the last value.
bool written_right(const std::string& file, int64_t passes) {
    std::ifstream in(file);
    std::string line;
    std::string last;
    int64_t lines = 0;
    while (std::getline(in, line)) {
        // The file layer ends its records with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        last = line;
        ++lines;
    }
    return lines == passes && last == std::to_string(passes / 2) + ".00";
}

std::vector<std::string> macro_lines(int64_t passes, const std::string& file, bool methods) {
    return {"!fmt = OBJECT FORMAT()",
            "!fmt.DP = 2",
            "!f = OBJECT FILE('" + file + "')",
            "!f.OPEN('OVERWRITE')",
            "DO !i FROM 1 TO " + std::to_string(passes),
            "!v = !i * 0.5",
            methods ? "!f.WRITERECORD(!v.STRING(!fmt))" : "!s = !v",
            "ENDDO",
            "!f.CLOSE()"};
}

bool engine_ready() {
    static const bool ready = [] {
        // The methods' errors and reports need the output streams.
        krv::RIOSET();
        krv::CISCIN();
        krv::CISMOD(krv::KRVSYN, krv::KRVACT);
        int32_t status = -1;
        krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
        krv::TXFINI();
        krv::DTOINI();
        krv::FOINI();
        krv::install_plant_value_services();
        krv::PXINIT();
        krv::CXINI();
        return status == 0;
    }();
    return ready;
}

void macro_loop(benchmark::State& state, bool methods, bool direct_reads = true) {
    if (!engine_ready()) {
        state.SkipWithError("the attribute data file did not open");
        return;
    }
    const std::string file = scratch_file("macro.txt");
    const std::vector<std::string> lines = macro_lines(state.range(0), file, methods);
    krv::set_px_direct_member_reads(direct_reads);
    for (auto _ : state) krv::bench::run_macro(lines);
    krv::set_px_direct_member_reads(true);
    if (methods && !written_right(file, state.range(0))) state.SkipWithError("the macro's file is wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MacroFormatWrite(benchmark::State& state) { macro_loop(state, true); }
void MacroFormatWriteThroughEntries(benchmark::State& state) { macro_loop(state, true, false); }
void MacroPlainAssignment(benchmark::State& state) { macro_loop(state, false); }

constexpr const char* kLuaLoop = R"(
local passes, name = ...
local f = io.open(name, 'w')
for i = 1, passes do
  f:write(string.format('%.2f', i * 0.5), '\n')
end
f:close()
)";

void LuaFormatWrite(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    const std::string file = scratch_file("lua.txt");
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaLoop) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushinteger(lua, state.range(0));
        lua_pushstring(lua, file.c_str());
        if (lua_pcall(lua, 2, 0, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
    }
    lua_close(lua);
    if (!written_right(file, state.range(0))) state.SkipWithError("the Lua program's file is wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The loop is a procedure, so that Tcl compiles its body once.
constexpr const char* kTclLoop = R"(
proc loop {passes name} {
  set f [open $name w]
  for {set i 1} {$i <= $passes} {incr i} {
    puts $f [format %.2f [expr {$i * 0.5}]]
  }
  close $f
}
)";

void TclFormatWrite(benchmark::State& state) {
    Tcl_Interp* tcl = Tcl_CreateInterp();
    const std::string file = scratch_file("tcl.txt");
    if (Tcl_Eval(tcl, kTclLoop) != TCL_OK) {
        Tcl_DeleteInterp(tcl);
        return state.SkipWithError("the Tcl program did not compile");
    }
    const std::string call = "loop " + std::to_string(state.range(0)) + " {" + file + "}";
    for (auto _ : state) {
        if (Tcl_Eval(tcl, call.c_str()) != TCL_OK) {
            state.SkipWithError("the Tcl program failed");
            break;
        }
    }
    Tcl_DeleteInterp(tcl);
    if (!written_right(file, state.range(0))) state.SkipWithError("the Tcl program's file is wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(MacroFormatWrite)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MacroFormatWriteThroughEntries)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MacroPlainAssignment)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaFormatWrite)->Arg(kPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(TclFormatWrite)->Arg(kPasses)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
