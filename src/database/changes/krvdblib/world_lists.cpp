/*
 * Finds top-level elements across the databases of an MDB that share the current world's database
 * type. Both entry points repeat find_once, each find starting from the element the last one
 * reached, and differ in the end: find_across_mdb stays on the element found, while
 * each_across_mdb comes back to the world.
 */
#include "database/changes/krvdblib/world_lists.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_search.h"

namespace krv {
namespace {

// One find across the MDB from the current element; false, the element
// before it current again, when there is no further one.
bool find_once(int32_t direction, int32_t database_type, int32_t type) {
    if (type == 0) {
        MDFIND(direction, database_type);
    } else {
        MDFINW(direction, database_type, kTypeWordAttribute, type, type);
    }
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// The direction that goes on from an element found with the given one.
int32_t onwards(int32_t direction) {
    // The directions from an end apply to the first find alone; repeated, they would give the same
    // element each time. The third from the start is thus one find from the start and two forward.
    if (direction == kDbDirectionFromStart) return kDbDirectionForward;
    if (direction == kDbDirectionFromEnd) return kDbDirectionBackward;
    return direction;
}

}  // namespace

bool find_across_mdb(int32_t direction, int32_t n, int32_t type) {
    // Read before any move, while the world is still current.
    const int32_t database_type = MDBTYP(current_reference());
    db_clear_error();
    // A negative count turns forward and backward round: -2 forward becomes 2 backward.
    if (n < 0) {
        n = -n;
        if (direction == kDbDirectionForward) {
            direction = kDbDirectionBackward;
        } else if (direction == kDbDirectionBackward) {
            direction = kDbDirectionForward;
        }
    }
    int32_t saved = 0;
    // Finds that succeed move the current element even when a later one fails: asked for the third
    // of two elements, the loop has left the world by then, and only the saved stack leads back.
    DSAVE(saved);
    const bool kept = db_last_error() == 0;
    db_clear_error();
    bool found = true;
    for (int32_t i = 0; i < n && found; ++i) {
        found = find_once(direction, database_type, type);
        direction = onwards(direction);
    }
    if (kept) {
        if (found) {
            DDEST(saved);
        } else {
            DRESTO(saved);
        }
    }
    db_clear_error();
    return found;
}

void each_across_mdb(bool backwards, int32_t type,
                     const std::function<void(std::span<const int32_t, 2>, int32_t)>& visit) {
    const DB_StackGuard guard;
    const int32_t database_type = MDBTYP(current_reference());
    db_clear_error();
    // The next find starts from the element visited, so visit must leave it current.
    for (int32_t direction = backwards ? kDbDirectionFromEnd : kDbDirectionFromStart;
         find_once(direction, database_type, type); direction = onwards(direction)) {
        visit(current_reference(), current_element_type());
    }
}

}  // namespace krv
