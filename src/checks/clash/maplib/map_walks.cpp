// The MDB's databases of a type, a type's map class and the depth-first walk
// below an element.
#include "checks/clash/maplib/map_walks.h"

#include "checks/clash/clash_name_codes.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"

namespace krv {
namespace {

// False once a visit ended the walk.
bool walk_level(const std::function<WalkStep(int32_t)>& visit, int32_t depth) {
    DBEFOR();
    // An element that owns no members has nothing below it.
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    while (move_down(kDbDirectionForward, 1)) {
        const WalkStep step = visit(current_element_type());
        const bool going_on =
            step != WalkStep::stop && (step == WalkStep::skip || depth >= kMaxOwnerSteps || walk_level(visit, depth + 1));
        if (!return_up() || !going_on) return going_on;
    }
    db_clear_error();
    return true;
}

}  // namespace

std::vector<int32_t> mdb_databases_of_type(int32_t type) {
    std::vector<int32_t> numbers;
    for (int32_t at = mdb_usable_from(1, 1, type); at != 0; at = mdb_usable_from(at + 1, 1, type)) {
        numbers.push_back(MDBINO(at));
    }
    return numbers;
}

bool map_class_known(int32_t type, int32_t& value) {
    int32_t status = 0;
    value = 0;
    ATNINT(type, clash_codes::kMapClass, value, status);
    if (status != 0) value = 0;
    return status == 0;
}

int32_t map_class(int32_t type) {
    int32_t value = 0;
    map_class_known(type, value);
    return value;
}

void walk_members(const std::function<WalkStep(int32_t type)>& visit) { walk_level(visit, 0); }

bool go_to_world_here() {
    ElementRef at = current_reference();
    if (is_null_reference(at)) {
        // Just switched to: the database's world by its name.
        db_clear_error();
        GCWORL();
        const bool there = db_last_error() == 0 && current_element_type() == clash_codes::kWorldType;
        db_clear_error();
        return there;
    }
    for (int32_t step = 0; step < kMaxOwnerSteps && !is_null_reference(at); ++step) {
        if (!go_to_reference(at)) return false;
        if (current_element_type() == clash_codes::kWorldType) return true;
        at = current_owner();
    }
    return false;
}

}  // namespace krv
