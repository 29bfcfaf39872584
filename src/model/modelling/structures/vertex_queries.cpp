// Questions about vertices and their owners.
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "model/modelling/structures/vertex_reads.h"

namespace krv {
namespace {

// The kind whose first and last members ISEDGE also takes as neighbours.
constexpr int32_t kLoopKind = 1;
// ISEDGE answers false for this kind, even when both vertices have it.
constexpr int32_t kNoKind = 5;

// The member number of the element in the owner's list, and the number of
// members; false when either cannot be found.
bool member_place(std::span<const int32_t, 2> owner, std::span<const int32_t, 2> element, int32_t& place,
                  int32_t& members) {
    const DB_StackGuard keep;
    if (!go_to_reference(owner)) return false;
    DFINDF(kDbDirectionFromStart, kDbSettingReference, element);
    int32_t state = 0;
    // Going down to the element and back up leaves the owner's list position at that member, which
    // DLOCN then reads as its place.
    if (db_last_error() == 0 && return_up()) DLOCN(state, place);
    // Taken before DAFTER and the second DLOCN, which overwrite the state and may change the
    // error.
    const bool found = db_last_error() == 0 && state == 0;
    // With the position after the last member, DLOCN gives the member count instead of a place.
    DAFTER();
    DLOCN(state, members);
    const bool counted = db_last_error() == 0;
    db_clear_error();
    return found && counted;
}

}  // namespace

void GTOWN(VertexRef element, int32_t type, std::span<int32_t, 2> owner) {
    const structures::Trace trace("structures/GTOWN");
    const DB_StackGuard keep;
    // Cleared first so that each early return answers null. The owner words must therefore not
    // overlap the element's, which are read afterwards.
    owner[0] = 0;
    owner[1] = 0;
    if (!go_to_reference(element)) return;
    int32_t status = 0;
    CLIMB(type, status);
    // A climb that finds nothing is an ordinary answer here, so its error must not reach the
    // caller; the local status decides.
    db_clear_error();
    if (status != 0) return;
    const ElementRef found = current_reference();
    owner[0] = found[0];
    owner[1] = found[1];
}

void GTJTVT(VertexRef joint, int32_t which, std::span<int32_t, 2> vertex) {
    const structures::Trace trace("structures/GTJTVT");
    const DB_StackGuard keep;
    vertex[0] = 0;
    vertex[1] = 0;
    // Any value of which other than 1 takes the last vertex. A joint without members fails the
    // step down and leaves the vertex null.
    if (!go_to_reference(joint) || !move_down(which == 1 ? kDbDirectionFromStart : kDbDirectionFromEnd, 1)) return;
    const ElementRef found = current_reference();
    vertex[0] = found[0];
    vertex[1] = found[1];
}

bool ISMVER(VertexRef vertex) {
    const structures::Trace trace("structures/ISMVER");
    // leader_of also gives null for a vertex it cannot read, so such a vertex counts as leading.
    return is_null_reference(structures::leader_of(vertex));
}

bool ISEDGE(VertexRef x, VertexRef y) {
    const structures::Trace trace("structures/ISEDGE");
    if (structures::same_reference(x, y)) return false;
    int32_t kind_x = 0;
    int32_t kind_y = 0;
    ElementRef owner_x{};
    ElementRef owner_y{};
    GTVTTP(x, kind_x, owner_x);
    GTVTTP(y, kind_y, owner_y);
    // Places can be compared only within one member list, hence the same kind and the same owner.
    if (kind_x != kind_y || kind_x == kNoKind || !structures::same_reference(owner_x, owner_y)) return false;
    int32_t place_x = 0;
    int32_t place_y = 0;
    int32_t members = 0;
    if (!member_place(owner_x, x, place_x, members) || !member_place(owner_x, y, place_y, members)) return false;
    if (place_x - place_y == 1 || place_y - place_x == 1) return true;
    // A loop closes on itself: with 5 members, places 1 and 5 are neighbours, while in other kinds
    // they are not.
    return kind_x == kLoopKind && ((place_x == 1 && place_y == members) || (place_y == 1 && place_x == members));
}

}  // namespace krv
