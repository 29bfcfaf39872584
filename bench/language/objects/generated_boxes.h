#pragma once
// The boxes the report-object benchmarks run on, made through the kernel
// under one new EQUI of the open design database: XLEN from a short cycle,
// so that a YLEN column breaks many ties, and a DESC of a longer one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace krv::bench {

inline float generated_length(int32_t box) { return static_cast<float>((box * 7919) % 500 + 1); }
inline float generated_width(int32_t box) { return static_cast<float>((box * 104729) % 997 + 1); }
inline std::string generated_description(int32_t box) { return "box " + std::to_string(box % 997); }

// The references of the boxes made, in order; false when the model could not
// be made.
inline bool make_generated_boxes(int32_t count, std::vector<std::array<int32_t, 2>>& references) {
    const std::string lines = "/*\nNEW SITE /TS\nNEW ZONE\nNEW EQUI\n";
    if (ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return false;
    SWOVWR();
    db_clear_error();
    for (int32_t b = 0; b < count; ++b) {
        DCREAT(kDbDirectionFromEnd, name_code("BOX"));
        DPUTR(name_code("XLEN"), generated_length(b));
        DPUTR(name_code("YLEN"), generated_width(b));
        int32_t stored = 0;
        DPUTS(name_code("DESC"), generated_description(b), stored);
        std::array<int32_t, 2> here{};
        DGETF(name_code("REF"), here);
        references.push_back(here);
        DRETUR();
    }
    const bool made = db_last_error() == 0;
    db_clear_error();
    return made;
}

}  // namespace krv::bench
