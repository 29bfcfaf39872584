#pragma once
// Router rules made on the sample in a child on the project and put into
// the module's working rule list, which governs an element when the rule
// hierarchy is off.
#include <string_view>
#include <utility>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "module/krvmain/router_state.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {

// The module's working rule list, in a memory area of its own: the child
// does not start the module's work elements.
inline void make_working_list() {
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 1, 0, list);
    router_settings().work_elements = {list, 0};
}

// The working rule list of (rule, priority) entries.
inline void set_working(const std::vector<std::pair<std::string_view, int32_t>>& entries) {
    const int32_t list = RTRLST();
    HLENIR(list, 1);
    HPUTI1(list, 1, static_cast<int32_t>(entries.size()));
    for (const auto& [rule, priority] : entries) {
        const ElementRef r = sample_element(rule);
        HPUTI1(list, 0, r[0]);
        HPUTI1(list, 0, r[1]);
        HPUTI1(list, 0, priority);
    }
}

// A new rule of that name at the end of the rule list.
inline void make_rule(std::string_view list, std::string_view name) {
    go_to_reference(sample_element(list));
    const std::vector<int32_t> letters(name.begin(), name.end());
    bool done = false;
    CRNOUN(name_code("RRUL"), kDbDirectionFromEnd, letters, static_cast<int32_t>(letters.size()), done);
    db_clear_error();
}

}  // namespace krv::testing
