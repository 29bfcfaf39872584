#pragma once
// What the geometry objects' checks in a child on ABC share: the value types
// defined as the module's start defines them, and macro lines run with each
// line written before it, so that what it reports stands under it.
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

}  // namespace krv::testing
