#pragma once
// What the geometry objects' checks in a child on ABC share: the value types
// defined as the module's start defines them, and macro lines run with each
// line written before it, so that what it reports stands under it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/objects/geometry_objects.h"
#include "module/library_start.h"
#include "project_commands_fixture.h"

namespace krv::testing {

inline void start_geometry_types() {
    install_plant_value_services();
    register_geometry_methods();
    CXINI();
    zek_take_pending_error();
}

inline void run_macro_line(std::string_view text) {
    check_output_line(std::string("> ") + std::string(text));
    ZEKDO1(text, static_cast<int32_t>(text.size()));
}

inline void run_macro_lines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view text : lines) run_macro_line(text);
}

// !o the world's origin and !ori its orientation, for objects in the world
// plane.
inline void define_world_plane() {
    run_macro_lines({
        "!o = E 0 N 0 U 0",
        "!pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)",
        "!ori = !pl.ORIENTATION",
        "!ori.ALPHA = 0",
        "!ori.BETA = 0",
        "!ori.GAMMA = 0",
    });
}

}  // namespace krv::testing
