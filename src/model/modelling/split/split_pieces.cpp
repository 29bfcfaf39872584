// The operation list of a split applied record by record: a vertex kept
// stays where it is in the panel's loop; a vertex of another piece moves to
// the end of that piece's loop; cut vertices are made before the panel's
// next unplaced vertex or at the end of another piece's loop, whose panel is
// made the first time a record names it.
#include <array>
#include <vector>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/modelling/split/split_names.h"
#include "model/modelling/split/split_pieces.h"
#include "model/modelling/structures/panel_vertex_links.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace split_pieces {

using namespace split_names;

// Names the attribute NEWPNL reads to learn which type the new panel is to be created as.
constexpr int32_t kCreationType = name_code("SOFTYP");



// Vertex into the end of the loop; it stays where it is when the loop
// cannot be reached or the move is refused.
void move_to_end(const ElementRef& vertex, const ElementRef& loop) {
    const DB_StackGuard keep;
    if (!go_to_reference(loop)) {
        db_clear_error();
        return;
    }
    int32_t status = 0;
    INCLUD(vertex, kPanelVertex, name_code("LAST"), status);
    db_clear_error();
}

// Gives a vertex its place in the panel's plane, with height 0, and its radius. The outcome of the
// two guarded writes is not passed on to DOOPER.
void put_place(const ElementRef& vertex, float x, float y, float radius) {
    const std::array<float, 3> place{x, y, 0.0F};
    bool ok = false;
    BPUTRA(kPosition, place, 3, vertex, kPanelVertex, ok);
    BPUTR(kRadius, radius, vertex, kPanelVertex, ok);
    db_clear_error();
}

}  // namespace split_pieces

// The vertex is made at the current position in the current element, so the caller must go to the
// list and set its position first, as make_vertex and place_in do. On success the new vertex is
// left as the current element; on failure vertex is null.
void NEWVER(std::span<const int32_t, 2> loop, float x, float y, float radius, int32_t placement,
            ElementRef& vertex) {
    const structures::Trace trace("split/NEWVER");
    vertex = {};
    MDCREA(placement, kPanelVertex);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    vertex = current_reference();
    SCCREA(vertex, kPanelVertex);
    const std::array<float, 3> place{x, y, 0.0F};
    DPUTRA(split_names::kPosition, place, 3);
    DPUTR(split_names::kRadius, radius);
    db_clear_error();
    static_cast<void>(loop);
}

// Makes the new panel directly after the old one under the same owner, copies the old panel onto
// it, then makes a loop in it and copies the old loop onto that. Both results start null and are
// set as each element is made, so a null new_loop tells the caller there is nowhere to put
// vertices.
void NEWPNL(std::span<const int32_t, 2> panel, ElementRef& new_panel, ElementRef& new_loop) {
    using namespace split_pieces;
    const structures::Trace trace("split/NEWPNL");
    const DB_StackGuard keep;
    new_panel = {};
    new_loop = {};
    if (!go_to_reference(panel)) return;
    const ElementRef owner = current_owner();
    int32_t type = kPanelType;
    if (!go_to_reference(owner)) return;
    // The owner's list is set at the old panel, both to read its creation type and to fix the
    // place where the new panel goes. If the type cannot be read, the plain panel type is used.
    DFINDF(kDbDirectionFromStart, kOwnAttribute, panel);
    if (db_last_error() != 0 || !read_integer(kCreationType, type)) type = kPanelType;
    db_clear_error();
    return_up();
    MDCREA(kDbDirectionForward, type);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    new_panel = current_reference();
    SCCREA(new_panel, kPanelType);
    int32_t status = 0;
    COPELE(panel, kPanelType, new_panel, kPanelType, 0, kTrue, status);
    if (!go_to_panel_loop(panel)) {
        db_clear_error();
        return;
    }
    const ElementRef loop = current_reference();
    if (!go_to_reference(new_panel)) return;
    MDCREA(kDbDirectionForward, kPanelLoop);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    new_loop = current_reference();
    SCCREA(new_loop, kPanelLoop);
    COPELE(loop, kPanelLoop, new_loop, kPanelLoop, 0, kTrue, status);
    db_clear_error();
}

// loops, counts and pieces run in step, one slot for each piece, and slot 0 is the original panel.
// counts holds the place, from 1, of the piece's next vertex. The outline is listed before
// anything moves, and k walks that list while the records are applied in order; status 1 means the
// panel has no loop to split.
void DOOPER(std::span<const int32_t, 2> panel, int32_t operations, int32_t words, std::vector<ElementRef>& pieces,
            std::vector<CutEdge>& cut_edges, int32_t& status) {
    using namespace split_pieces;
    const structures::Trace trace("split/DOOPER");
    const DB_StackGuard keep;
    status = 0;
    pieces.assign(1, ElementRef{panel[0], panel[1]});
    cut_edges.clear();
    std::vector<ElementRef> loops(1);
    std::vector<int32_t> counts(1, 1);
    if (!go_to_panel_loop(panel)) {
        status = 1;
        return;
    }
    loops[0] = current_reference();
    const std::vector<ElementRef> outline = members_of(loops[0]);
    // The outline's vertices are put at height 0 before the split, matching the vertices NEWVER
    // makes.
    for (const ElementRef& v : outline) {
        std::array<float, 3> p{};
        int32_t count = 3;
        if (!go_to_reference(v)) continue;
        DGETRA(kPosition, p, count);
        db_clear_error();
        p[2] = 0.0F;
        bool ok = false;
        BPUTRA(kPosition, p, 3, v, kPanelVertex, ok);
        db_clear_error();
    }
    std::size_t k = 0;  // the next outline vertex to place
    bool left_side = true;
    bool pending = false;
    CutEdge edge;
    // Gives the slot of a piece and lengthens the three lists together when it is new. If piece 3
    // is named while there is one slot, slots 1 and 2 are added with null references and counts of
    // 1.
    const auto piece_slot = [&](int32_t piece) {
        const auto at = static_cast<std::size_t>(piece - 1);
        if (loops.size() <= at) {
            loops.resize(at + 1);
            counts.resize(at + 1, 1);
            pieces.resize(at + 1);
        }
        return at;
    };
    // The cut or arc vertex at the place the piece's next vertex goes.
    const auto make_vertex = [&](int32_t piece, float x, float y, float radius) {
        const std::size_t at = piece_slot(piece);
        // The piece's panel and loop are made at its first cut or arc vertex; a later record finds
        // the loop and adds to it.
        if (is_null(loops[at])) NEWPNL(panel, pieces[at], loops[at]);
        ElementRef made{};
        if (is_null(loops[at]) || !go_to_reference(loops[at])) return made;
        const std::vector<ElementRef> members = members_of(loops[at]);
        go_to_reference(loops[at]);
        int32_t placement = kDbDirectionFromStart;
        if (!members.empty()) {
            // In piece 1, vertices not yet handed over still stand after the placed ones. With a
            // and b kept and c waiting, the count is 3 and the cut vertex goes before c. In
            // another piece the count is past the members, so the vertex goes after the last.
            const bool at_end = counts[at] > static_cast<int32_t>(members.size());
            move_down(kDbDirectionFromStart, at_end ? static_cast<int32_t>(members.size()) : counts[at]);
            return_up();
            placement = !at_end && piece == 1 ? kDbDirectionBackward : kDbDirectionForward;
        }
        NEWVER(loops[at], x, y, radius, placement, made);
        ++counts[at];
        return made;
    };
    // k may equal the outline's length, so that records following the last vertex are still
    // applied. For a, b, c, d cut on b-c and d-a, the second pair of cut vertices comes after d,
    // when k is already 4.
    for (int32_t i = 1; i <= words && k <= outline.size();) {
        const int32_t code = HGETI1(operations, i);
        const int32_t piece = HGETI1(operations, i + 1);
        if (piece < 1) break;
        const std::size_t at = piece_slot(piece);
        if (code == 1) {
            if (k < outline.size()) {
                // The first kept vertex after a pair of cut vertices is the far end of the cut
                // edge, which completes it. Otherwise the vertex is remembered as the near end, in
                // case a cut comes next.
                if (pending) {
                    edge.after = outline[k];
                    cut_edges.push_back(edge);
                    edge = CutEdge{};
                    pending = false;
                } else {
                    edge.before = outline[k];
                }
                if (piece != 1) move_to_end(outline[k], loops[at]);
            }
            ++counts[at];
            ++k;
            i += 2;
            continue;
        }
        // Records other than a kept vertex carry a point and a radius, five words in total.
        const float x = HGETRF(operations, i + 2);
        const float y = HGETRF(operations, i + 3);
        const float radius = HGETRF(operations, i + 4);
        i += 5;
        if (code == 2) {
            pending = true;
            // Cut vertices come in pairs: the first is stored as the edge's left vertex and the
            // second as the one entered. The flag turns even when no vertex could be made, which
            // keeps later pairs in step.
            const bool first_of_pair = left_side;
            left_side = !left_side;
            const ElementRef made = make_vertex(piece, x, y, 0.0F);
            (first_of_pair ? edge.left : edge.entered) = made;
        } else if (code == 3) {
            make_vertex(piece, x, y, radius);
        } else if (code == 4 && k < outline.size()) {
            // This record takes the next outline vertex, as a kept one does, but also gives it a
            // new place and radius. It is moved into its piece first and then rewritten.
            if (piece != 1) move_to_end(outline[k], loops[at]);
            put_place(outline[k], x, y, radius);
            ++counts[at];
            ++k;
        }
    }
    // A cut on the closing edge ends at the first outline vertex.
    if (pending && !outline.empty()) {
        edge.after = outline.front();
        cut_edges.push_back(edge);
    }
    for (CutEdge& e : cut_edges) {
        if (is_null(e.after) && !outline.empty()) e.after = outline.front();
    }
    db_clear_error();
}

}  // namespace krv
