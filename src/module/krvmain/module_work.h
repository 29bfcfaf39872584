#pragma once
// The module's memory areas and work elements, made by the module start-up
// and kept for the process.
#include <array>
#include <cstdint>

namespace krv {

// The module's work (a shared record): the areas by their tags and the
// handles of the work elements, each read by the list it belongs to.
struct ModuleWorkRecord {
    int32_t general_area = 0;  // "KORVAL general"
    int32_t export_area = 0;   // "Export exclude"
    int32_t bolting_area = 0;  // "Bolting items"
    int32_t bolt_list = 0;
    int32_t path_list = 0;
    int32_t add_list = 0;
    int32_t walk_list = 0;  // the draw list's walk queue
    int32_t change_list = 0;
    int32_t marker_list = 0;
    int32_t clip_list = 0;
    // Part numbering's part, branch and joint lists; its eight group lists
    // and its extra-item list.
    std::array<int32_t, 3> numbering_lists{};
    std::array<int32_t, 9> spool_lists{};
    int32_t scratch_element = 0;
    std::array<int32_t, 3> router_lists{};
};
ModuleWorkRecord& module_work();

}  // namespace krv
