// What a form or report macro does: 10,000 equipment of one zone (generated
// in the sample project ABC) walked with DO !e VALUES, three attributes of
// each read, a text built of them and appended to an array; beside it the
// same work in Lua 5.4 over a table of the same values. Goal: at most 10
// times Lua's time. Both check their results: 10,000 texts, the last
// '/VE10000 Equipment 10000 Pump'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "bench/language/macro/run_macro.h"
#include "bench/module/sample_session.h"
#include "database/access/getattlib/kept_text_reads.h"
#include "database/kernel/databases/descriptor_index.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kept_leaves.h"
#include "system/text/name_codes.h"
#include "language/expressions/attribute_shortcuts.h"
#include "module/library_start.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"

namespace {

using krv::bench::global_real;
using krv::bench::global_text;

constexpr std::string_view kPassword = "Bench-values-5";
constexpr int kEquipment = 10'000;
constexpr std::string_view kLast = "/VE10000 Equipment 10000 Pump";

// The zone and the global array of its equipment, made once.
struct Zone {
    krv::bench::SampleSession session{"krv-values-walk-bench-", kPassword, false};
    bool ready = false;

    Zone() {
        if (!session.ready) return;
        // The macro language's object types and element values (a DBREF's
        // attributes), as the module's start brings them up.
        krv::LIBINI();
        std::string lines = "/*\nNEW SITE /VALUESSITE\nNEW ZONE /VALUESZONE\n";
        for (int e = 1; e <= kEquipment; ++e) {
            const std::string n = std::to_string(e);
            lines += "NEW EQUI /VE" + n + "\nDESC 'Equipment " + n + "'\nFUNC 'Pump'\n/VALUESZONE\n";
        }
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return;
        std::vector<std::string> list{"!!LIST = ARRAY()"};
        for (int e = 1; e <= kEquipment; ++e) list.push_back("!!LIST[" + std::to_string(e) + "] = /VE" + std::to_string(e));
        krv::bench::run_macro(list);
        // The references of the equipment, for the walk in Lua that reads
        // the elements.
        for (int e = 1; e <= kEquipment; ++e) {
            const std::string line = "/VE" + std::to_string(e);
            if (krv::ZEKDO1(line, static_cast<int32_t>(line.size())) != 0) return;
            std::array<int32_t, 2> reference{};
            krv::DGETF(krv::kDbSettingReference, reference);
            if (krv::db_last_error() != 0) return;
            references.push_back(reference);
        }
        ready = true;
    }

    std::vector<std::array<int32_t, 2>> references;
};

Zone& zone() {
    static Zone made;
    return made;
}

const std::vector<std::string>& walk_lines() {
    static const std::vector<std::string> lines{"!out = ARRAY()",
                                                "DO !e VALUES !!LIST",
                                                "!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC",
                                                "!out.APPEND(!t)",
                                                "ENDDO",
                                                "!!WALKCOUNT = !out.SIZE()",
                                                "!!WALKLAST = !out[" + std::to_string(kEquipment) + "]"};
    return lines;
}

// The walk with some of its lines left out, to show what each line's pass
// costs beside the whole: the loop alone, the APPEND of a text as long as the
// walk's last, made before the loop, and the assignment alone.
const std::vector<std::string>& part_lines(std::string_view part) {
    static const std::vector<std::string> loop{"!out = ARRAY()", "DO !e VALUES !!LIST", "ENDDO",
                                               "!!WALKCOUNT = !out.SIZE()"};
    static const std::vector<std::string> append{"!out = ARRAY()", "!t = '/VE10000 Equipment 10000 Pump'", "DO !e VALUES !!LIST",
                                                 "!out.APPEND(!t)", "ENDDO", "!!WALKCOUNT = !out.SIZE()"};
    static const std::vector<std::string> assignment{"!out = ARRAY()", "DO !e VALUES !!LIST",
                                                     "!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC", "ENDDO",
                                                     "!!WALKCOUNT = !out.SIZE()"};
    if (part == "loop") return loop;
    if (part == "append") return append;
    return assignment;
}

void run_walk(benchmark::State& state, bool shortcuts, bool compiled, const std::vector<std::string>& lines,
              bool kept_texts = true) {
    krv::set_attribute_shortcuts(shortcuts);
    krv::set_getter_kept_texts(kept_texts);
    krv::ZekRunState& run = krv::zek_run_state();
    const bool compiling = run.compile_lines;
    run.compile_lines = compiled;
    for (auto _ : state) krv::bench::run_macro(lines);
    run.compile_lines = compiling;
    krv::set_attribute_shortcuts(true);
    krv::set_getter_kept_texts(true);
    state.SetItemsProcessed(state.iterations() * kEquipment);
}

void walk(benchmark::State& state, bool shortcuts, bool compiled = true, bool kept_texts = true) {
    if (!zone().ready) {
        state.SkipWithError("the sample zone could not be made");
        return;
    }
    run_walk(state, shortcuts, compiled, walk_lines(), kept_texts);
    if (global_real("WALKCOUNT") != kEquipment || global_text("WALKLAST") != kLast) {
        state.SkipWithError("the macro's results are wrong");
    }
}

void walk_part(benchmark::State& state, std::string_view part) {
    if (!zone().ready) {
        state.SkipWithError("the sample zone could not be made");
        return;
    }
    run_walk(state, true, true, part_lines(part));
    if (global_real("WALKCOUNT") != (part == "append" ? kEquipment : 0)) {
        state.SkipWithError("the macro's results are wrong");
    }
}

void MacroValuesWalk(benchmark::State& state) { walk(state, true); }

// The same the long way: every attribute word resolved through the
// dictionary again and the handle's reference copied by its assignment.
void MacroValuesWalkLongWay(benchmark::State& state) { walk(state, false); }

// The same with the short ways but without the kept lines' compiled work:
// every read makes its attribute handle.
void MacroValuesWalkUncompiled(benchmark::State& state) { walk(state, true, false); }

// The same compiled, every text read asking the dictionary again and a name
// refused as a plain text first.
void MacroValuesWalkTextsUnkept(benchmark::State& state) { walk(state, true, true, false); }

// The same with the kernel's descriptors searched in their definitions and
// every value's words worked out again, as before their index.
void MacroValuesWalkDescriptorsSearched(benchmark::State& state) {
    krv::db2_set_descriptor_index(false);
    krv::db4_set_words_kept(false);
    walk(state, true);
    krv::db2_set_descriptor_index(true);
    krv::db4_set_words_kept(true);
}

// The same with every look-up of the index table walking down from its
// root, as before the leaf a look-up reached was kept.
void MacroValuesWalkIndexWalked(benchmark::State& state) {
    // The module's start, which the zone's session makes, sets the way from
    // the environment: the zone comes first.
    zone();
    krv::db3_set_lookups_kept(false);
    walk(state, true);
    krv::db3_set_lookups_kept(true);
}

void MacroValuesWalkLoopAlone(benchmark::State& state) { walk_part(state, "loop"); }
void MacroValuesWalkAppendAlone(benchmark::State& state) { walk_part(state, "append"); }
void MacroValuesWalkAssignmentAlone(benchmark::State& state) { walk_part(state, "assignment"); }

constexpr const char* kLuaWalk = R"(
local list = ...
local out = {}
for _, e in ipairs(list) do
  local t = e.name .. ' ' .. e.desc .. ' ' .. e.func
  out[#out + 1] = t
end
return #out, out[#out]
)";

void LuaValuesWalk(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    // The table of the same values, made before the timing as the zone is.
    lua_createtable(lua, kEquipment, 0);
    for (int e = 1; e <= kEquipment; ++e) {
        const std::string n = std::to_string(e);
        lua_createtable(lua, 0, 3);
        lua_pushstring(lua, ("/VE" + n).c_str());
        lua_setfield(lua, -2, "name");
        lua_pushstring(lua, ("Equipment " + n).c_str());
        lua_setfield(lua, -2, "desc");
        lua_pushstring(lua, "Pump");
        lua_setfield(lua, -2, "func");
        lua_rawseti(lua, -2, e);
    }
    const int list = lua_gettop(lua);
    bool right = true;
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaWalk) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushvalue(lua, list);
        if (lua_pcall(lua, 1, 2, 0) != LUA_OK) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        right = lua_tointeger(lua, -2) == kEquipment && std::string_view(lua_tostring(lua, -1)) == kLast;
        lua_pop(lua, 2);
    }
    lua_close(lua);
    if (!right) state.SkipWithError("the Lua program's results are wrong");
    state.SetItemsProcessed(state.iterations() * kEquipment);
}

// Lua's walk over the same elements read from the database as the macro's
// reads must read them: each element made current by its reference, its
// name read from the name table and its two texts from its record, through
// a function of Lua's C API; the current element saved before the walk and
// restored after it. What this adds to LuaValuesWalk is the database's own
// work for each element, which the macro pays and a table of values does not.
int read_element(lua_State* lua) {
    const std::array<int32_t, 2> reference{static_cast<int32_t>(lua_tointeger(lua, 1)),
                                           static_cast<int32_t>(lua_tointeger(lua, 2))};
    krv::DGOTO(reference);
    std::array<int32_t, 128> words{};
    const auto push = [&](int32_t length) {
        std::string text(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 128)), ' ');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(words[i]);
        lua_pushlstring(lua, text.data(), text.size());
    };
    int32_t length = static_cast<int32_t>(words.size());
    krv::DGTNTA(krv::name_code("NAME"), words, length);
    push(length);
    length = static_cast<int32_t>(words.size());
    krv::DGETA(krv::name_code("DESC"), words, length);
    push(length);
    length = static_cast<int32_t>(words.size());
    krv::DGETA(krv::name_code("FUNC"), words, length);
    push(length);
    if (krv::db_last_error() != 0) return luaL_error(lua, "an element could not be read");
    return 3;
}

constexpr const char* kLuaReadingWalk = R"(
local list, read = ...
local out = {}
for _, e in ipairs(list) do
  local name, desc, func = read(e[1], e[2])
  local t = name .. ' ' .. desc .. ' ' .. func
  out[#out + 1] = t
end
return #out, out[#out]
)";

void LuaValuesWalkReadingElements(benchmark::State& state) {
    if (!zone().ready) {
        state.SkipWithError("the sample zone could not be made");
        return;
    }
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_createtable(lua, kEquipment, 0);
    int index = 0;
    for (const std::array<int32_t, 2>& reference : zone().references) {
        lua_createtable(lua, 2, 0);
        lua_pushinteger(lua, reference[0]);
        lua_rawseti(lua, -2, 1);
        lua_pushinteger(lua, reference[1]);
        lua_rawseti(lua, -2, 2);
        lua_rawseti(lua, -2, ++index);
    }
    const int list = lua_gettop(lua);
    bool right = true;
    for (auto _ : state) {
        int32_t saved = 0;
        krv::DSAVE(saved);
        if (luaL_loadstring(lua, kLuaReadingWalk) != LUA_OK) {
            state.SkipWithError("the Lua program did not compile");
            break;
        }
        lua_pushvalue(lua, list);
        lua_pushcfunction(lua, read_element);
        const bool ran = lua_pcall(lua, 2, 2, 0) == LUA_OK;
        krv::DRESTO(saved);
        if (!ran) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        right = lua_tointeger(lua, -2) == kEquipment && std::string_view(lua_tostring(lua, -1)) == kLast;
        lua_pop(lua, 2);
    }
    lua_close(lua);
    if (!right) state.SkipWithError("the Lua program's results are wrong");
    state.SetItemsProcessed(state.iterations() * kEquipment);
}

}  // namespace

BENCHMARK(MacroValuesWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkLongWay)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkUncompiled)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkTextsUnkept)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkDescriptorsSearched)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkIndexWalked)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkLoopAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkAppendAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MacroValuesWalkAssignmentAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LuaValuesWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(LuaValuesWalkReadingElements)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
