// The macro loop of the geometry objects on the sample project ABC: a
// million passes measuring DISTANCE between two positions and moving one by
// OFFSET, beside the same loop with two plain assignments in its body (what
// the engine costs without the methods) and beside Lua 5.4 and Tcl 8.6 doing
// it with tables or lists and functions through their C APIs. The goal is
// the methods' own share, the first loop minus the second, at most 1.5
// microseconds a pass (unpacking two positions, one result each). Each loop's
// last distance, one short of the passes, is checked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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
#include "bench/module/sample_session.h"
#include "language/expressions/expression_start.h"
#include "language/objects/geometry_objects.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "module/library_start.h"

namespace {

constexpr int64_t kPasses = 1'000'000;
constexpr std::string_view kPassword = "Bench-geometry-1";

// Positions need an open design database: the sample's, once a process.
krv::bench::SampleSession* session() {
    static krv::bench::SampleSession* ready = [] {
        static krv::bench::SampleSession opened("krv-geometry-loop-bench-", kPassword, false);
        if (!opened.ready) return static_cast<krv::bench::SampleSession*>(nullptr);
        // The value types as the library start binds them.
        krv::TXFINI();
        krv::DTOINI();
        krv::FOINI();
        krv::install_plant_value_services();
        krv::register_geometry_methods();
        krv::CXINI();
        return &opened;
    }();
    return ready;
}

// The macro writes its last distance to the file.
std::vector<std::string> macro_lines(int64_t passes, const std::string& file, bool methods) {
    return {"!p = E 0 N 0 U 0",
            "!q = E 0 N 0 U 0",
            "!dir = E",
            "!d = 0",
            "DO !i FROM 1 TO " + std::to_string(passes),
            methods ? "!d = !p.DISTANCE(!q)" : "!d = !i",
            methods ? "!q = !q.OFFSET(!dir, 1)" : "!q = !p",
            "ENDDO",
            "!f = OBJECT FILE('" + file + "')",
            "!f.OPEN('OVERWRITE')",
            "!f.WRITERECORD(!d.STRING())",
            "!f.CLOSE()"};
}

double written_distance(const std::string& file) {
    std::ifstream in(file);
    double distance = -1.0;
    in >> distance;
    return distance;
}

void macro_loop(benchmark::State& state, bool methods) {
    krv::bench::SampleSession* opened = session();
    if (opened == nullptr) return state.SkipWithError("the sample project did not open");
    const std::string file = opened->folder.file("geometry.txt");
    const std::vector<std::string> lines = macro_lines(state.range(0), file, methods);
    for (auto _ : state) krv::bench::run_macro(lines);
    if (methods && written_distance(file) != static_cast<double>(state.range(0) - 1)) {
        state.SkipWithError("the macro's distance is wrong");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void MacroGeometryMethods(benchmark::State& state) { macro_loop(state, true); }
void MacroPlainAssignments(benchmark::State& state) { macro_loop(state, false); }

constexpr const char* kLuaLoop = R"(
local passes = ...
local function distance(a, b)
  local x, y, z = b[1] - a[1], b[2] - a[2], b[3] - a[3]
  return math.sqrt(x * x + y * y + z * z)
end
local function offset(p, dir, length)
  return {p[1] + dir[1] * length, p[2] + dir[2] * length, p[3] + dir[3] * length}
end
local p, q, dir, d = {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0
for i = 1, passes do
  d = distance(p, q)
  q = offset(q, dir, 1)
end
return d
)";

void LuaGeometry(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    double distance = -1.0;
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaLoop) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushinteger(lua, state.range(0));
        if (lua_pcall(lua, 1, 1, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        distance = lua_tonumber(lua, -1);
        lua_pop(lua, 1);
    }
    lua_close(lua);
    if (distance != static_cast<double>(state.range(0) - 1)) state.SkipWithError("the Lua distance is wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The loop is a procedure, so that Tcl compiles its body once.
constexpr const char* kTclLoop = R"(
proc distance {a b} {
  lassign $a ax ay az
  lassign $b bx by bz
  expr {sqrt(($bx - $ax) ** 2 + ($by - $ay) ** 2 + ($bz - $az) ** 2)}
}
proc offset {p dir length} {
  lassign $p x y z
  lassign $dir dx dy dz
  list [expr {$x + $dx * $length}] [expr {$y + $dy * $length}] [expr {$z + $dz * $length}]
}
proc geometry {passes} {
  set p {0.0 0.0 0.0}
  set q {0.0 0.0 0.0}
  set dir {1.0 0.0 0.0}
  set d 0
  for {set i 1} {$i <= $passes} {incr i} {
    set d [distance $p $q]
    set q [offset $q $dir 1]
  }
  return $d
}
)";

void TclGeometry(benchmark::State& state) {
    Tcl_Interp* tcl = Tcl_CreateInterp();
    if (Tcl_Eval(tcl, kTclLoop) != TCL_OK) {
        Tcl_DeleteInterp(tcl);
        return state.SkipWithError("the Tcl program did not compile");
    }
    const std::string call = "geometry " + std::to_string(state.range(0));
    double distance = -1.0;
    for (auto _ : state) {
        if (Tcl_Eval(tcl, call.c_str()) != TCL_OK ||
            Tcl_GetDoubleFromObj(tcl, Tcl_GetObjResult(tcl), &distance) != TCL_OK) {
            state.SkipWithError("the Tcl program failed");
            break;
        }
    }
    Tcl_DeleteInterp(tcl);
    if (distance != static_cast<double>(state.range(0) - 1)) state.SkipWithError("the Tcl distance is wrong");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(MacroGeometryMethods)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MacroPlainAssignments)->Arg(kPasses)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LuaGeometry)->Arg(kPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(TclGeometry)->Arg(kPasses)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
