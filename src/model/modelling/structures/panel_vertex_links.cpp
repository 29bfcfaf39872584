// The link variants the link command executes: each checks that its
// operands may be linked (no group holds two vertices of one panel or
// joint) and prints why not, then links them or makes panel vertices that
// follow them.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/panel_vertex_links.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_reads.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace panel_vertex_links {

using structures::kNullRef;
using structures::same_reference;

// Operands are judged by the panel or joint above them, found through vertex_owner, before
// anything is changed. The first five routines then pass accepted pairs to MKLINK, and two of
// these, LKPVPV and LKPEPE, first replace the target by the leader of its group. The three LKPA
// routines call ADDVER instead, which makes a new panel vertex after the given loop position and
// moves the position on, so repeated calls lay vertices down in order. The outcome travels in
// status, and a second or later change is tried only while it is kLinkDone.
constexpr int32_t kLinksModule = 73;
constexpr int32_t kPanelVertexKind = 1;

ElementRef vertex_owner(VertexRef element, int32_t type) {
    ElementRef found{};
    GTOWN(element, type, found);
    return found;
}

// Two vertices that both lack a panel would compare equal as null references; the null test keeps
// such a pair from being refused.
bool share_panel(VertexRef a, VertexRef b) {
    const ElementRef p = vertex_owner(a, kPanelType);
    return p != kNullRef && p == vertex_owner(b, kPanelType);
}

// The vertex that leads the group of the vertex: itself when it leads.
bool group_leader(VertexRef vertex, ElementRef& leader) {
    if (ISMVER(vertex)) {
        leader = {vertex[0], vertex[1]};
        return true;
    }
    // A null leader is the failure answer, and LKPEPE relies on it to tell which of its two
    // lookups failed.
    leader = structures::leader_of(vertex);
    return leader != kNullRef;
}

void say(int32_t number, VertexRef first, VertexRef second) {
    MRSREF(1, first);
    MRSREF(2, second);
    PRMESS(kLinksModule, number);
}

void say(int32_t number, VertexRef first) {
    MRSREF(1, first);
    PRMESS(kLinksModule, number);
}

// An edge is four words: words 0 and 1 are the first vertex, words 2 and 3 the second.
VertexRef first_of(std::span<const int32_t, 4> edge) { return edge.first<2>(); }
VertexRef second_of(std::span<const int32_t, 4> edge) { return edge.last<2>(); }

}  // namespace panel_vertex_links

void LKPVPV(VertexRef target, VertexRef vertex, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKPVPV");
    ElementRef leader{};
    if (!group_leader(target, leader)) {
        say(315, target);
        status = kLinkNoLeader;
        return;
    }
    // The leader is tested, not target, because the leader is what vertex gets linked to and it
    // may belong to another panel than target does.
    if (share_panel(leader, vertex)) {
        say(316, target, vertex_owner(vertex, kPanelType));
        status = kLinkSameOwner;
        return;
    }
    MKLINK(leader, vertex, status);
}

void LPVLJV(VertexRef target, VertexRef vertex, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LPVLJV");
    // No leader is looked up here: the link goes straight to target, so target itself is tested.
    if (share_panel(target, vertex)) {
        say(323, vertex, target);
        status = kLinkSameOwner;
        return;
    }
    MKLINK(target, vertex, status);
}

void LKLJVS(VertexRef target, VertexRef vertex, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKLJVS");
    // Both owner types must match for a refusal, and unlike in share_panel two nulls count as a
    // match. Two vertices of one panel joint with no section joint above them are therefore
    // refused, while vertices of different panel joints already differ in the first comparison.
    if (vertex_owner(target, kPanelJoint) == vertex_owner(vertex, kPanelJoint) &&
        vertex_owner(target, kSectionJoint) == vertex_owner(vertex, kSectionJoint)) {
        say(325, target, vertex);
        status = kLinkSameOwner;
        return;
    }
    MKLINK(target, vertex, status);
}

void LKPEPE(std::span<const int32_t, 4> target, std::span<const int32_t, 4> edge, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKPEPE");
    // Only the first vertices are compared, so each edge is expected to have both its vertices in
    // one panel.
    if (share_panel(first_of(edge), first_of(target))) {
        say(324, first_of(edge), first_of(target));
        status = kLinkSameOwner;
        return;
    }
    ElementRef first{};
    ElementRef second{};
    // Both leaders are found before the first link is made, so a missing leader leaves neither
    // vertex linked.
    if (!group_leader(first_of(target), first) || !group_leader(second_of(target), second)) {
        say(315, first == kNullRef ? first_of(target) : second_of(target));
        status = kLinkNoLeader;
        return;
    }
    MKLINK(first, first_of(edge), status);
    if (status == kLinkDone) MKLINK(second, second_of(edge), status);
}

void LEDLJV(std::span<const int32_t, 4> target, std::span<const int32_t, 4> edge, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LEDLJV");
    if (share_panel(first_of(edge), first_of(target))) {
        say(324, first_of(edge), first_of(target));
        status = kLinkSameOwner;
        return;
    }
    // Vertices pair up by order, first with first and second with second, so the caller must give
    // both edges in matching directions.
    MKLINK(first_of(target), first_of(edge), status);
    if (status == kLinkDone) MKLINK(second_of(target), second_of(edge), status);
}

void LKPAVE(VertexRef vertex, VertexRef panel, int32_t& position, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKPAVE");
    int32_t kind = 0;
    ElementRef referred{};
    GTVTTP(vertex, kind, referred);
    if (kind == kPanelVertexKind && vertex_owner(referred, kPanelType) == ElementRef{panel[0], panel[1]}) {
        say(317, panel, referred);
        status = kLinkSameOwner;
        return;
    }
    ADDVER(panel, position, vertex, status);
    if (status != kLinkDone) PRMESS(kLinksModule, 327);
}

void LKPAED(std::span<const int32_t, 4> edge, VertexRef panel, int32_t& position, int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKPAED");
    if (vertex_owner(first_of(edge), kPanelType) == ElementRef{panel[0], panel[1]}) {
        say(326, first_of(edge), panel);
        status = kLinkSameOwner;
        return;
    }
    ADDVER(panel, position, first_of(edge), status);
    // ADDVER has moved position on, so the second vertex lands after the first: from position 2
    // they become members 3 and 4, and position ends at 4.
    if (status == kLinkDone) ADDVER(panel, position, second_of(edge), status);
    if (status != kLinkDone) PRMESS(kLinksModule, 327);
}

void LKPALJ(VertexRef joint, VertexRef panel, VertexRef start, VertexRef end, int32_t& position, int32_t side,
            int32_t& status) {
    using namespace panel_vertex_links;
    const structures::Trace trace("structures/LKPALJ");
    const ElementRef joint_panel = vertex_owner(joint, kPanelType);
    if (joint_panel == ElementRef{panel[0], panel[1]}) {
        say(318, panel, joint_panel);
        status = kLinkSameOwner;
        return;
    }
    const std::vector<ElementRef> vertices = structures::members_of(joint);
    std::size_t at = 0;
    while (at < vertices.size() && !same_reference(vertices[at], start)) ++at;
    // Reached for an empty joint as well as for a start it does not hold. The status keeps the
    // loop below from indexing past the list.
    if (at == vertices.size()) status = kLinkJointUnreachable;
    // Walks from the start, round the end of the member list at most once,
    // until the end vertex has its follower too.
    const bool forwards = side != kWalkBackwards;
    int wraps = 0;
    // Status is tested before this routine has set it on the normal path, so the caller must pass
    // it in as kLinkDone or no vertex is made.
    while (status == kLinkDone) {
        ADDVER(panel, position, vertices[at], status);
        if (status != kLinkDone) break;
        // The index is unsigned, so the backward walk has to test for 0 before it subtracts.
        if (forwards ? at + 1 == vertices.size() : at == 0) {
            // A second wrap means a full round has passed without meeting the end vertex; stopping
            // here keeps the walk finite.
            if (++wraps == 2) {
                status = kLinkJointWrapped;
                break;
            }
            at = forwards ? 0 : vertices.size() - 1;
        } else {
            at = forwards ? at + 1 : at - 1;
        }
        // With four members, start at index 2 and end at index 0, the forward walk follows 2 and
        // 3, wraps to 0, finds the end there, follows it and stops: three new vertices.
        if (same_reference(vertices[at], end)) {
            ADDVER(panel, position, vertices[at], status);
            break;
        }
    }
    if (status != kLinkDone) PRMESS(kLinksModule, 327);
}

}  // namespace krv
