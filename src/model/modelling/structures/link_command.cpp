// LINK: vertices, edges, a panel, a linear joint and the options collected
// step by step, then vertices linked to a target vertex, edges to a target
// edge, panel vertices made to follow a joint, a vertex or an edge, or
// links undone. What an executing step changes is journalled and undone
// when it fails; a refused operand abandons the command.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/list_tops.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "model/modelling/structures/panel_vertex_links.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace link_command {

using structures::kNullRef;

constexpr int32_t kLinkModule = 73;
// Bound shared by the vertex list and the edge list. With ten entries held, an eleventh is refused
// with message 301 or 303 and the ten stay as they are.
constexpr std::size_t kListLimit = 10;
// The values of LinkState::mode that link_listed_vertices and link_listed_edges demand before they
// touch anything. Steps 40 and 60 set 8, steps 50 and 70 set 11.
constexpr int32_t kLinkVertices = 8;
constexpr int32_t kLinkEdges = 11;

using Edge = std::array<int32_t, 4>;

// The command's state, kept across steps and commands: step 1 clears the
// lists and the slots it names, the others keep their values until a step
// sets them again.
struct LinkState {
    std::vector<ElementRef> vertices;
    std::vector<Edge> edges;
    // Working slots of steps 8 and 9. An edge enters the list only once append_edge has checked
    // the pair.
    ElementRef edge_start{};
    ElementRef edge_end{};
    ElementRef panel{};
    ElementRef first_panel_vertex{};
    ElementRef second_panel_vertex{};
    ElementRef joint{};
    ElementRef joint_start{};
    ElementRef joint_end{};
    ElementRef single{};
    ElementRef target{};
    // Four words, the start reference and then the end reference. Steps 50 and 71 replace the
    // first two words, steps 51 and 72 check the pair and store it whole.
    Edge target_edge{};
    int32_t side = kWalkForwards;
    int32_t insertion = kInsertAtStart;
    // Zero until a step chooses a mode, so both listed-link steps refuse until then.
    int32_t mode = 0;
    ElementRef unlink{};
};

// Built at the first call and kept for the life of the process, so each step finds what earlier
// steps stored. There is one state only, and two LINK commands cannot be collected side by side.
LinkState& state() {
    static LinkState s;
    return s;
}

Edge edge_of(const ElementRef& a, const ElementRef& b) { return {a[0], a[1], b[0], b[1]}; }

void refuse_operand(int32_t number) {
    PRMESS(kLinkModule, number);
    LABORT();
}
void refuse_operand(int32_t number, const ElementRef& first) {
    MRSREF(1, first);
    refuse_operand(number);
}
// The references go into message slots 2 and 1 before the innermost overload prints, since the
// message text is filled from those slots.
void refuse_operand(int32_t number, const ElementRef& first, const ElementRef& second) {
    MRSREF(2, second);
    refuse_operand(number, first);
}
// Unlike refuse_operand this does not call LABORT, so the command goes on and the caller merely
// leaves its slot unset.
void warn(int32_t number, const ElementRef& first, const ElementRef& second) {
    MRSREF(1, first);
    MRSREF(2, second);
    PRMESS(kLinkModule, number);
}

// The element identified, with its type; false after the identification
// error was printed and the command abandoned (or, quiet, without either).
bool identify_operand(ElementRef& element, int32_t& type, bool quiet = false) {
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) return true;
    if (!quiet) {
        MOLMES(status);
        LABORT();
    }
    return false;
}

bool is_link_vertex_type(int32_t type) { return type == kPanelVertex || type == kSectionVertex; }

// Quiet silences a failed identification only. An element that was identified but is not a link
// vertex is still refused with message 302 and abandons the command.
bool identify_vertex(ElementRef& vertex, bool quiet = false) {
    int32_t type = 0;
    if (!identify_operand(vertex, type, quiet)) return false;
    if (is_link_vertex_type(type)) return true;
    refuse_operand(302, vertex);
    return false;
}

ElementRef link_owner(const ElementRef& element, int32_t type) {
    ElementRef found{};
    GTOWN(element, type, found);
    return found;
}

int32_t vertex_kind(const ElementRef& vertex) {
    // The starting value 5 lies outside the kinds the link rules accept (1 and 2 to 4), so a
    // vertex whose kind is not filled in ends in the refusal branch.
    int32_t kind = 5;
    ElementRef referred{};
    GTVTTP(vertex, kind, referred);
    return kind;
}

int32_t edge_kind(const Edge& edge) {
    int32_t kind = 4;
    // Only the first two words, the start vertex, are passed, so the end vertex has no part in the
    // kind. The starting value 4 matches neither kind the edge rules accept.
    GTEDTP(std::span<const int32_t, 2>(edge.data(), 2), kind);
    return kind;
}

// A vertex owned by the joint: under a panel joint for a panel vertex,
// under a section joint otherwise.
bool identify_joint_vertex(ElementRef& vertex, bool abandon) {
    int32_t type = 0;
    if (!identify_operand(vertex, type)) return false;
    if (!is_link_vertex_type(type)) {
        refuse_operand(302, vertex);
        return false;
    }
    // The joint must have been stored by step 12 or 65 before this test can succeed. The vertex
    // type decides which kind of owner is looked up for the comparison.
    if (link_owner(vertex, type == kPanelVertex ? kPanelJoint : kSectionJoint) == state().joint) return true;
    // Step 16 abandons the command on a vertex of another joint. Steps 18, 20 and 21 only warn,
    // which leaves joint_end at its earlier value.
    if (abandon) {
        refuse_operand(306, state().joint, vertex);
    } else {
        warn(306, state().joint, vertex);
    }
    return false;
}

// A panel vertex of the command's panel: of the panel's vertex type only
// (strict), or of either type, a section joint's vertex having no panel.
bool identify_panel_vertex(ElementRef& vertex, bool strict, bool by_kind, bool abandon) {
    int32_t type = 0;
    if (!identify_operand(vertex, type)) return false;
    if (strict ? type != kPanelVertex : !is_link_vertex_type(type)) {
        refuse_operand(302, vertex);
        return false;
    }
    ElementRef panel{};
    // By kind, a panel is looked up only for a vertex of kind 1, whichever of the two types it
    // has. Otherwise the element type alone decides. A vertex that gets no lookup keeps a null
    // panel and fails the test below.
    if (by_kind) {
        if (vertex_kind(vertex) == 1) panel = link_owner(vertex, kPanelType);
    } else if (type == kPanelVertex) {
        panel = link_owner(vertex, kPanelType);
    }
    // Step 1 sets the command's panel to null. Without the null test a vertex that has no panel
    // would then compare equal and be accepted.
    if (panel != kNullRef && panel == state().panel) return true;
    if (abandon) {
        refuse_operand(307, state().panel, vertex);
    } else {
        warn(307, state().panel, vertex);
    }
    return false;
}

bool identify_panel(ElementRef& panel) {
    int32_t type = 0;
    if (!identify_operand(panel, type)) return false;
    if (type == kPanelType) return true;
    refuse_operand(304, panel);
    return false;
}

// Relies on LJSAVE having been called at the start of the step. LJREST undoes everything in the
// journal, so entries left from an earlier step would be undone as well.
void undo_when_failed(int32_t status) {
    if (status != kLinkDone) LJREST();
}

// Each listed vertex is linked to the one target by the routine that fits the two kinds. The first
// failure ends the loop, and the links already made in this run are then undone, so the list is
// linked whole or not at all.
void link_listed_vertices() {
    LinkState& s = state();
    if (s.mode != kLinkVertices) return refuse_operand(330);
    // Empties the journal, so a later undo reaches back to this point and no further.
    LJSAVE();
    int32_t status = kLinkDone;
    const int32_t target_kind = vertex_kind(s.target);
    for (const ElementRef& v : s.vertices) {
        const int32_t kind = vertex_kind(v);
        const bool target_joint = target_kind >= 2 && target_kind <= 4;
        if (kind == 1 && target_kind == 1) {
            LKPVPV(s.target, v, status);
        } else if (kind == 1 && target_joint) {
            LPVLJV(s.target, v, status);
        } else if (kind >= 2 && kind <= 4 && target_joint) {
            LKLJVS(s.target, v, status);
        } else {
            // With a target of kind 1, a vertex of kind 3 comes here and prints 312, while a
            // vertex of kind 5 prints 320.
            PRMESS(kLinkModule, kind >= 2 && kind <= 4 ? 312 : 320);
            // Any status other than kLinkDone serves here: it stops the loop and triggers the
            // undo. The message has already been printed.
            status = kLinkSameOwner;
        }
        if (status != kLinkDone) break;
    }
    undo_when_failed(status);
}

// The same all-or-nothing scheme as for vertices, with the target edge's kind read once before the
// loop.
void link_listed_edges() {
    LinkState& s = state();
    if (s.mode != kLinkEdges) return refuse_operand(336);
    LJSAVE();
    int32_t status = kLinkDone;
    const int32_t target_kind = edge_kind(s.target_edge);
    for (const Edge& e : s.edges) {
        const int32_t kind = edge_kind(e);
        if (kind == 1 && target_kind == 1) {
            LKPEPE(s.target_edge, e, status);
        } else if ((kind == 1 || kind == 2) && target_kind == 2) {
            LEDLJV(s.target_edge, e, status);
        } else {
            PRMESS(kLinkModule, 310);
            status = kLinkSameOwner;
        }
        if (status != kLinkDone) break;
    }
    undo_when_failed(status);
}

// The place in the panel's loop the new vertices go after.
bool insertion_place(int32_t& position, int32_t& status) {
    const LinkState& s = state();
    ElementRef place{};
    // Both panel vertices are passed whatever the insertion mode is. The place itself is dropped,
    // and callers use only the position and the status.
    GTPAVT(s.panel, s.insertion, s.first_panel_vertex, s.second_panel_vertex, place, position, status);
    return status == kLinkDone;
}

void unlink_listed() {
    LinkState& s = state();
    LJSAVE();
    int32_t status = kLinkDone;
    // UNLNK takes the leader first and the follower second, the order in which the journal keeps
    // its pairs. This test decides once, for the whole list, on which side the picked vertex
    // stands.
    const bool leads = ISMVER(s.unlink);
    for (const ElementRef& v : s.vertices) {
        if (leads) {
            UNLNK(s.unlink, v, true, status);
        } else {
            UNLNK(v, s.unlink, true, status);
        }
        if (status != kLinkDone) break;
    }
    undo_when_failed(status);
}

void append_edge() {
    LinkState& s = state();
    // Tested before the limit, so a pair that is no edge is reported as such even when the list is
    // full.
    if (!ISEDGE(s.edge_start, s.edge_end)) return refuse_operand(321, s.edge_start, s.edge_end);
    if (s.edges.size() == kListLimit) return refuse_operand(303);
    s.edges.push_back(edge_of(s.edge_start, s.edge_end));
}

void set_target_edge_end() {
    LinkState& s = state();
    ElementRef second{};
    if (!identify_vertex(second)) return;
    // The start comes from the first two words of target_edge, so step 50 or 71 must run first. On
    // a refusal target_edge is left unchanged.
    const ElementRef first{s.target_edge[0], s.target_edge[1]};
    if (!ISEDGE(first, second)) return refuse_operand(321, first, second);
    s.target_edge = edge_of(first, second);
}

void joint_end_from(int32_t which, ElementRef& slot) {
    GTJTVT(state().joint, which, slot);
}

}  // namespace link_command

// Runs one step of the command per call, and the steps meet only through LinkState. Linking
// vertices, for example, takes step 1 to clear, step 7 for each vertex, step 60 for the mode, step
// 63 for the target and step 66 to execute. An unknown step prints 331 and changes nothing.
void GRLINK(int32_t& step) {
    using namespace link_command;
    const structures::Trace trace("structures/GRLINK");
    LinkState& s = state();
    switch (step) {
        case 1:
            s.vertices.clear();
            s.edges.clear();
            // The joint, its ends, the target, the insertion, the side and the mode are not reset
            // here and carry over from the previous command.
            s.panel = s.single = s.first_panel_vertex = s.second_panel_vertex = kNullRef;
            break;
        case 4:
        case 5:
        case 6: break;
        case 7:
        case 102: {
            ElementRef v{};
            // Step 102 is the quiet form of step 7: when nothing is identified the list stays as
            // it is and the command continues.
            if (!identify_vertex(v, step == 102)) break;
            if (s.vertices.size() == kListLimit) {
                refuse_operand(301);
                break;
            }
            s.vertices.push_back(v);
            break;
        }
        case 8: identify_vertex(s.edge_start); break;
        case 9:
            if (identify_vertex(s.edge_end)) append_edge();
            break;
        case 10: identify_panel(s.panel); break;
        case 64: {
            // Step 64 identifies into a local, so it checks that a panel was picked without
            // replacing the command's panel.
            ElementRef panel{};
            identify_panel(panel);
            break;
        }
        case 12:
        case 65: {
            ElementRef joint{};
            int32_t type = 0;
            if (!identify_operand(joint, type)) break;
            if (type != kPanelJoint && type != kSectionJoint) {
                refuse_operand(305, joint);
                break;
            }
            s.joint = joint;
            break;
        }
        case 13:
            joint_end_from(1, s.joint_start);
            joint_end_from(2, s.joint_end);
            break;
        case 14: joint_end_from(1, s.joint_start); break;
        case 15: joint_end_from(2, s.joint_start); break;
        case 16: {
            ElementRef v{};
            // A local receives the vertex and is copied only after the owner check, so a rejected
            // pick cannot overwrite the stored start.
            if (identify_joint_vertex(v, true)) s.joint_start = v;
            break;
        }
        case 17:
        case 23: joint_end_from(2, s.joint_end); break;
        case 19:
        case 22: joint_end_from(1, s.joint_end); break;
        case 18:
        case 20:
        case 21: {
            ElementRef v{};
            if (identify_joint_vertex(v, false)) s.joint_end = v;
            break;
        }
        case 24: s.side = kWalkBackwards; break;
        case 25: s.side = kWalkForwards; break;
        case 26:
        case 42:
        case 52: s.insertion = kInsertAfter; break;
        case 27:
        case 43:
        case 53: s.insertion = kInsertBefore; break;
        case 28:
        case 44:
        case 54: s.insertion = kInsertBetween; break;
        case 29:
        case 45:
        case 55: s.insertion = kInsertAtStart; break;
        case 30:
        case 46: {
            ElementRef v{};
            if (identify_panel_vertex(v, true, false, true)) s.first_panel_vertex = v;
            break;
        }
        case 57:
        case 58: {
            ElementRef v{};
            // A vertex of another panel abandons the command at step 57 but only warns at step 58.
            // A wrong element type abandons it at either step.
            if (identify_panel_vertex(v, false, false, step == 57)) {
                (step == 57 ? s.first_panel_vertex : s.second_panel_vertex) = v;
            }
            break;
        }
        case 31:
        case 47:
        case 56: {
            ElementRef v{};
            if (identify_panel_vertex(v, false, true, true)) s.first_panel_vertex = v;
            break;
        }
        case 32:
        case 48: {
            ElementRef v{};
            if (identify_panel_vertex(v, false, true, true)) s.second_panel_vertex = v;
            break;
        }
        case 33: {
            LJSAVE();
            int32_t position = 0;
            int32_t status = kLinkDone;
            // When no place is found nothing is linked, and the failed status still leads to the
            // undo below.
            if (insertion_place(position, status)) {
                LKPALJ(s.joint, s.panel, s.joint_start, s.joint_end, position, s.side, status);
            }
            undo_when_failed(status);
            break;
        }
        case 40:
        case 60: s.mode = 8; break;
        case 61: s.mode = 9; break;
        case 11:
        case 62: s.mode = 10; break;
        case 70: s.mode = 11; break;
        case 41: identify_vertex(s.single); break;
        case 49: {
            int32_t position = 0;
            int32_t status = kLinkDone;
            if (insertion_place(position, status)) LKPAVE(s.single, s.panel, position, status);
            break;
        }
        case 50:
        case 71: {
            // Step 50 selects edge linking itself, while step 71 leaves the mode alone and depends
            // on step 70 for it.
            if (step == 50) s.mode = 11;
            ElementRef first{};
            // The end words are carried over unchanged, so the pair is not a checked edge until
            // step 51 or 72 has run.
            if (identify_vertex(first)) s.target_edge = edge_of(first, ElementRef{s.target_edge[2], s.target_edge[3]});
            break;
        }
        case 51:
        case 72: set_target_edge_end(); break;
        case 59: {
            LJSAVE();
            int32_t position = 0;
            int32_t status = kLinkDone;
            if (insertion_place(position, status)) LKPAED(s.target_edge, s.panel, position, status);
            undo_when_failed(status);
            break;
        }
        case 63: identify_vertex(s.target); break;
        case 66: link_listed_vertices(); break;
        case 73: link_listed_edges(); break;
        case 101: identify_vertex(s.unlink); break;
        case 100: {
            // Takes the current element instead of an identified one. It stays in the slot, so a
            // later step 103 uses it unless step 101 replaces it.
            s.unlink = current_reference();
            LJSAVE();
            int32_t status = kLinkDone;
            UNLALL(s.unlink, status);
            undo_when_failed(status);
            break;
        }
        case 103: unlink_listed(); break;
        default: PRMESS(kLinkModule, 331); break;
    }
}

}  // namespace krv
