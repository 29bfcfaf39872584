// Making and breaking the links of vertices.
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "model/modelling/structures/vertex_reads.h"

namespace krv {
namespace {

using structures::same_reference;

// The owner of the type at or above the vertex.
ElementRef owner_of(std::span<const int32_t, 2> vertex, int32_t type) {
    ElementRef owner{};
    GTOWN(vertex, type, owner);
    return owner;
}

bool same_owner(std::span<const int32_t, 2> owner, std::span<const int32_t, 2> other) {
    // Without the null test, two vertices that both lack such an owner would compare equal and
    // count as sharing one.
    return !is_null_reference(owner) && same_reference(owner, other);
}

ElementRef first_partner(std::span<const int32_t, 2> vertex) {
    ElementRef partner{};
    int32_t status = 0;
    GTLNRF(vertex, 1, partner, status);
    return partner;
}

// Whether a follower of b shares a panel or a section joint with the vertex
// that would lead them.
bool conflicts(std::span<const int32_t, 2> b, std::span<const int32_t, 2> leader) {
    const ElementRef panel = owner_of(leader, kPanelType);
    const ElementRef joint = owner_of(leader, kSectionJoint);
    ElementRef partner{};
    int32_t status = 0;
    for (GTLNRF(b, 1, partner, status); !is_null_reference(partner); GTLNRF(b, 2, partner, status)) {
        // The leader can itself be a follower of b, and would then conflict with its own panel or
        // joint.
        if (same_reference(partner, leader)) continue;
        if (same_owner(owner_of(partner, kPanelType), panel) || same_owner(owner_of(partner, kSectionJoint), joint)) {
            return true;
        }
    }
    return false;
}

// Journals the link and makes it, the follower's leader the leader.
void make_link(std::span<const int32_t, 2> leader, std::span<const int32_t, 2> follower, int32_t& status) {
    RECLNK(kJournalAppend, leader, follower, status);
    if (status != kLinkDone) return;
    CRLINK(leader, follower, structures::link_type(leader), structures::link_type(follower), status);
    if (status != kLinkDone) return;
    if (!structures::put_leader(follower, leader)) status = kLinkPutFailed;
}

}  // namespace

void MKLINK(VertexRef a, VertexRef b, int32_t& status) {
    const structures::Trace trace("structures/MKLINK");
    const DB_StackGuard keep;
    status = kLinkDone;
    // A vertex is never its own partner.
    if (same_reference(a, b)) {
        status = kLinkSameOwner;
        return;
    }
    const ElementRef a_leader = structures::leader_of(a);
    // a's group is led by a's leader, or by a itself when a leads. When a follows b, a takes over
    // the lead. Say b leads a and c: b-a is unlinked, c moves from b to a, and then b is linked
    // under a.
    const ElementRef leader = !is_null_reference(a_leader) && !same_reference(a_leader, b)
                                  ? a_leader
                                  : ElementRef{a[0], a[1]};
    const ElementRef b_leader = structures::leader_of(b);
    if (is_null_reference(b_leader)) {
        if (conflicts(b, leader)) {
            status = kLinkOwnerConflict;
            return;
        }
        // b's followers move over to the leader one by one; the list shrinks
        // with each, so it holds at most its limit of them.
        for (int32_t moved = 0; moved <= kLinkListLimit; ++moved) {
            // The first partner is fetched afresh on each pass, because UNLNK has just taken the
            // previous one out of b's list.
            const ElementRef follower = first_partner(b);
            if (is_null_reference(follower)) break;
            UNLNK(b, follower, true, status);
            // A follower that is the new leader is only unlinked, since linking it would make it
            // its own partner.
            if (status == kLinkDone && !same_reference(follower, leader)) make_link(leader, follower, status);
            if (status != kLinkDone) return;
        }
    } else {
        // b follows another vertex, so b alone changes group; the others stay with their old
        // leader.
        UNLNK(b_leader, b, true, status);
        if (status != kLinkDone) return;
    }
    make_link(leader, b, status);
    if (status == kLinkDone && !structures::put_leader(leader, structures::kNullRef)) status = kLinkPutFailed;
}

// The order of the arguments matters: p is the leading side and q the following one, as only q's
// leader is set to null.
void UNLNK(VertexRef p, VertexRef q, bool journal, int32_t& status) {
    const structures::Trace trace("structures/UNLNK");
    const DB_StackGuard keep;
    status = kLinkDone;
    if (journal) {
        RECULK(kJournalAppend, p, q, status);
        if (status != kLinkDone) return;
    }
    DLLINK(p, q, status);
    if (status != kLinkDone) {
        // Whatever status DLLINK gave is replaced, so callers see this single value for a failed
        // removal.
        status = kLinkUnlinkFailed;
        return;
    }
    if (!structures::put_leader(q, structures::kNullRef)) status = kLinkPutFailed;
}

void CRLINK(VertexRef a, VertexRef b, int32_t type_a, int32_t type_b, int32_t& status) {
    const structures::Trace trace("structures/CRLINK");
    PTLNRF(a, type_a, b, status);
    // b's list is written only once a's has been, each under the type of the vertex that owns the
    // list.
    if (status == kLinkDone) PTLNRF(b, type_b, a, status);
}

void DLLINK(VertexRef a, VertexRef b, int32_t& status) {
    const structures::Trace trace("structures/DLLINK");
    const DB_StackGuard keep;
    // This stands as the answer if the vertex cannot be reached, since that return sets no status
    // of its own.
    status = kLinkListPutFailed;
    if (!go_to_reference(a)) return;
    DLLNRF(b, status);
    if (status != kLinkDone) return;
    // Set again because the first removal has overwritten it with kLinkDone.
    status = kLinkListPutFailed;
    if (go_to_reference(b)) DLLNRF(a, status);
}

}  // namespace krv
