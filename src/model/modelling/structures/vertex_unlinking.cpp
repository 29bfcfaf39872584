// Unlinking a vertex from all its partners, every vertex under a panel or a
// joint, and a vertex that is being deleted.
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

bool is_vertex_type(int32_t type) { return type == kPanelVertex || type == kSectionVertex; }

// Stops at the first failure, with the vertices before it already unlinked. An empty list leaves
// the status untouched, so the caller must have set it.
void unlink_each(const std::vector<ElementRef>& vertices, int32_t& status) {
    for (const ElementRef& vertex : vertices) {
        UNLVER(vertex, true, status);
        if (status != kLinkDone) return;
    }
}

}  // namespace

void UNLVER(VertexRef vertex, bool journal, int32_t& status) {
    const structures::Trace trace("structures/UNLVER");
    status = kLinkDone;
    {
        const DB_StackGuard keep;
        // An element that is unreachable or not a vertex has nothing to unlink and counts as done.
        if (!go_to_reference(vertex) || !is_vertex_type(current_element_type())) return;
    }
    // Each pass removes one partner; a list gives up no more than its limit.
    for (int32_t pass = 0; pass <= kLinkListLimit && status == kLinkDone; ++pass) {
        ElementRef partner{};
        int32_t walk = 0;
        GTLNRF(vertex, 1, partner, walk);
        if (is_null_reference(partner)) return;
        // UNLNK clears the leader of its second argument, so the leading vertex must go first. A
        // leader with 3 followers uses three passes to free them, and the fourth finds no partner
        // and returns. A follower has its leader cleared by its first pass, so this is asked anew
        // each time.
        if (ISMVER(vertex)) {
            UNLNK(vertex, partner, journal, status);
        } else {
            UNLNK(partner, vertex, journal, status);
        }
    }
}

void UNLALL(VertexRef element, int32_t& status) {
    const structures::Trace trace("structures/UNLALL");
    const DB_StackGuard keep;
    status = kLinkDone;
    if (!go_to_reference(element)) return;
    const int32_t type = current_element_type();
    if (type == kPanelType) {
        // A panel's vertices are members of its loop, not of the panel, so the kernel must first
        // go down to the loop.
        DFINDI(kDbDirectionFromStart, kTypeAttribute, kPanelLoop, kPanelLoop);
        if (db_last_error() != 0) {
            db_clear_error();
            // A panel without a loop has no vertices to unlink, and the status stays done.
            return;
        }
        // The members are collected before the first unlinking, so moves made while unlinking
        // cannot disturb the walk.
        unlink_each(structures::members_of_current(), status);
    } else if (type == kPanelJoint || type == kSectionJoint) {
        unlink_each(structures::members_of_current(), status);
    } else if (is_vertex_type(type)) {
        UNLVER(element, true, status);
    } else {
        // Only the message tells of an unsuitable type; the status remains kLinkDone.
        MSSAGE(73, 320, true);
    }
}

void DELVTX(VertexRef vertex) {
    const structures::Trace trace("structures/DELVTX");
    int32_t status = 0;
    // Not journalled, so LJREST will not try to restore links to a vertex that is gone.
    UNLVER(vertex, false, status);
    if (status != kLinkDone) MSSAGE(73, 337, true);
}

}  // namespace krv
