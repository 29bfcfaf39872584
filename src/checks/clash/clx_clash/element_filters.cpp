// What takes part in a clash check: the map class of a type, and the walk
// through containers to the elements checked below a group.
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

// The elements that the walk of the last start of CLCGRP found, in order,
// and how many of them were handed out.
struct GroupWalk {
    std::vector<std::array<int32_t, 3>> found;
    std::size_t next = 0;
};

GroupWalk& group_walk() {
    static GroupWalk walk;
    return walk;
}

}  // namespace

void CLCTYP(int32_t type, bool tube_form, bool& item, bool& group) {
    if (tube_form) {
        item = true;
        group = false;
        return;
    }
    const int32_t kind = map_class(type);
    item = kind == 1 || kind == 5 || kind == 7;
    group = kind != 0 && type != clash_codes::kTubeType;
}

bool clash_container_type(int32_t type) {
    return type == clash_codes::kZoneType || type == clash_codes::kPipeType;
}

bool CLCGRP(bool start, std::span<int32_t, 2> reference, int32_t& type) {
    GroupWalk& walk = group_walk();
    if (start) {
        walk = GroupWalk{};
        walk_members([&walk](int32_t member_type) {
            if (clash_container_type(member_type)) return WalkStep::descend;
            const ElementRef at = current_reference();
            walk.found.push_back({at[0], at[1], member_type});
            return WalkStep::skip;
        });
    }
    while (walk.next < walk.found.size()) {
        const std::array<int32_t, 3>& found = walk.found[walk.next++];
        const std::array<int32_t, 2> at{found[0], found[1]};
        // An element deleted since the start is passed over.
        if (!go_to_reference(at)) {
            db_clear_error();
            continue;
        }
        reference[0] = at[0];
        reference[1] = at[1];
        type = found[2];
        return true;
    }
    return false;
}

}  // namespace krv
