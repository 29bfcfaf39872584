// Panel vertices made to follow another vertex: where in the panel's loop
// the new vertex goes, and the vertex itself, with the source's attributes,
// leader and link, journalled so that a failed command deletes it again.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/structures/panel_vertex_links.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_reads.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace panel_vertices {

using structures::kNullRef;
using structures::same_reference;

// Finds or makes a panel's loop, turns a request such as before or between into a loop position,
// and makes vertices at such a position. GTPAVT and ADDVER count alike, members from 1 and 0 for
// the start, so the position from one can be given to the other. Both reach the loop through
// go_to_panel_loop, which moves the current element, and so both take a DB_StackGuard first.
// ADDVER journals a new vertex before it fills it in, then copies, sets the leader and links,
// going on only while each step succeeds.
constexpr int32_t kPositionAttribute = name_code("POS");
constexpr int32_t kJointKind = 4;  // a vertex of a section's joint: its place is a section point


}  // namespace panel_vertices

// Visits the members by stepping down, testing the type and going back up before the next one. On
// success the loop is left current; on failure the current element has usually moved, so callers
// must not count on it.
bool go_to_panel_loop(VertexRef panel) {
    if (!go_to_reference(panel) || !move_down(kDbDirectionFromStart, 1)) return false;
    do {
        if (current_element_type() == kPanelLoop) return true;
        return_up();
    } while (move_down(kDbDirectionForward, 1));
    return false;
}

void GTPAVT(VertexRef panel, int32_t mode, VertexRef a, VertexRef b, std::span<int32_t, 2> place_vertex,
            int32_t& position, int32_t& status) {
    using namespace panel_vertices;
    const structures::Trace trace("structures/GTPAVT");
    const DB_StackGuard keep;
    status = kLinkDone;
    position = 0;
    std::copy(kNullRef.begin(), kNullRef.end(), place_vertex.begin());
    if (!go_to_panel_loop(panel)) {
        // Going to the panel again separates the two reasons for the failure: an unreachable panel
        // is an error, a panel without a loop gets one. It also makes the panel current, which is
        // where BCREAT has to create the loop.
        if (!go_to_reference(panel)) {
            status = kLinkNotFound;
            return;
        }
        int32_t made = 0;
        BCREAT(section_names::kFirstMember, kPanelLoop, made);
        if (made != 0 || db_last_error() != 0) {
            db_clear_error();
            status = kLinkLoopFailed;
            PRMESS(73, 319);
        }
        // A loop just made is empty, so position 0 and the null place vertex set above are already
        // the answer, whatever the mode.
        return;
    }
    int32_t at = 0;
    int32_t at_a = 0;
    int32_t at_b = 0;
    // Every member is counted, whatever its type, because ADDVER steps down to the same count. A
    // place left at 0 means the vertex was not met.
    for (const ElementRef& here : structures::members_of_current()) {
        ++at;
        if (same_reference(here, a)) at_a = at;
        if (same_reference(here, b)) at_b = at;
    }
    if ((mode != kInsertAtStart && at_a == 0) || (mode == kInsertBetween && at_b == 0)) {
        status = kLinkNotFound;
        return;
    }
    switch (mode) {
        case kInsertAfter:
            std::copy(a.begin(), a.end(), place_vertex.begin());
            position = at_a;
            break;
        // With a as member 3 the position is 2, so the new vertex becomes member 3 and a moves to
        // 4.
        case kInsertBefore: position = std::max(at_a - 1, 0); break;
        case kInsertBetween: {
            // The two vertices may come in either order: with a at 4 and b at 3 the position is 3
            // and the place vertex is b.
            const bool a_first = at_a <= at_b;
            position = a_first ? at_a : at_b;
            const VertexRef first = a_first ? a : b;
            std::copy(first.begin(), first.end(), place_vertex.begin());
            break;
        }
        default: position = 0; break;
    }
}

void ADDVER(VertexRef panel, int32_t& position, VertexRef source, int32_t& status) {
    using namespace panel_vertices;
    const structures::Trace trace("structures/ADDVER");
    const DB_StackGuard keep;
    status = kLinkDone;
    if (!go_to_panel_loop(panel)) {
        db_clear_error();
        status = kLinkVertexCopyFailed;
        return;
    }
    // Back at the loop, its list stands at member position: the new vertex
    // goes next to it.
    if (position > 0 && (!move_down(kDbDirectionFromStart, position) || !return_up())) {
        status = kLinkVertexCopyFailed;
        return;
    }
    int32_t made = 0;
    // Position 0 makes the new vertex the first member; position 2 makes it member 3.
    BCREAT(position == 0 ? section_names::kFirstMember : section_names::kNextMember, kPanelVertex, made);
    if (made != 0 || db_last_error() != 0) {
        db_clear_error();
        status = kLinkVertexCopyFailed;
        return;
    }
    const ElementRef vertex = current_reference();
    int32_t journalled = 0;
    RECVER(kJournalAppend, vertex, panel, journalled);
    if (journalled != kLinkDone) {
        // DDELET removes the current element, so the new vertex must be current again first; if it
        // cannot be reached, nothing is deleted.
        if (go_to_reference(vertex)) DDELET();
        db_clear_error();
        status = kLinkListFull;
        return;
    }
    int32_t source_type = 0;
    ElementRef leader{};
    if (go_to_reference(source)) {
        source_type = current_element_type();
        leader = structures::leader_of(source);
    }
    int32_t copied = 0;
    COPELE(source, source_type, vertex, kPanelVertex, 0, 0, copied);
    if (copied != 0) {
        status = kLinkVertexCopyFailed;
    } else if (!structures::put_leader(vertex, leader)) {
        status = kLinkPutFailed;
    } else {
        MKLINK(source, vertex, status);
    }
    int32_t kind = 0;
    ElementRef referred{};
    GTVTTP(source, kind, referred);
    // A joint vertex has its place as a point of the section, so the point is computed by GTSEPS,
    // carried over by the transform between source and panel, and written over whatever position
    // the copy gave.
    if (status == kLinkDone && kind == kJointKind) {
        std::array<float, 3> point{};
        int32_t found = 0;
        GTSEPS(source, source_type, point, found);
        std::array<float, 12> transform{};
        int32_t related = 0;
        if (found == 0) CSTRAM(transform, panel, source, related);
        if (found != 0 || related != 0) {
            status = kLinkFrameFailed;
        } else {
            std::array<float, 3> placed{};
            TRAVEC(placed, transform, point);
            bool ok = false;
            APUTRA(kPositionAttribute, placed, 3, vertex, kPanelVertex, ok);
            if (!ok) status = kLinkPutFailed;
        }
    }
    // The position moves only on full success, so a caller adding several vertices has a true
    // place for the next one.
    if (status == kLinkDone) ++position;
    db_clear_error();
}

}  // namespace krv
