// Linear joints across a split. A joint owned by the panel is walked vertex
// by vertex like the outline, each vertex given to the piece that holds it
// and a cut vertex made where consecutive vertices lie in different pieces;
// a joint elsewhere gains a vertex where a cut edge's two ends follow two of
// its neighbouring vertices.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/split/split_names.h"
#include "model/modelling/split/kcurves.h"
#include "model/modelling/split/split_geometry.h"
#include "model/modelling/split/split_joints.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "model/modelling/structures/vertex_reads.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace split_joints {

using namespace split_names;




// Appends one record at at, a word position counted from 1, and leaves at one past the last word
// written. A kept vertex takes two words and a cut vertex, with its three reals, takes five;
// DOOPR1 steps through the list by the same lengths, so the two must change together.
void put_record(int32_t operations, int32_t& at, int32_t code, int32_t piece,
                std::initializer_list<float> reals = {}) {
    HPUTI1(operations, at++, code);
    HPUTI1(operations, at++, piece);
    for (const float r : reals) HPUTR1(operations, at++, r);
}

// Positions the joint's list at the member at position (or its last) and
// returns the placement a new member takes there, as the panel's loop does.
int32_t place_in(const ElementRef& joint, int32_t position, bool first_piece) {
    const std::vector<ElementRef> members = members_of(joint);
    go_to_reference(joint);
    // An empty joint has no member to stand beside, so the new one is placed from the start.
    if (members.empty()) return kDbDirectionFromStart;
    // With four members, position 5 is past the end: the list is set at the fourth and the new
    // member goes after it. Position 3 in the first piece sets it at the third and places the new
    // member before it, because that joint still holds later vertices which have not yet been
    // moved out.
    const bool at_end = position > static_cast<int32_t>(members.size());
    move_down(kDbDirectionFromStart, at_end ? static_cast<int32_t>(members.size()) : position);
    return_up();
    return !at_end && first_piece ? kDbDirectionBackward : kDbDirectionForward;
}

// The joint of a piece other than the first, made in the piece's panel
// without the joint's attributes.
ElementRef new_joint(const ElementRef& panel) {
    const DB_StackGuard keep;
    if (!go_to_reference(panel)) return {};
    MDCREA(kDbDirectionForward, kPanelJoint);
    // A failed creation gives a null reference, which DOOPR1 tests before it places anything in
    // the joint.
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    const ElementRef made = current_reference();
    SCCREA(made, kPanelJoint);
    return made;
}

}  // namespace split_joints

// The answer comes from a set operation: the k-curve's region and the rectangle are loaded as two
// objects, intersected, and the loops of the result counted. Each loading step runs while status
// is still 0, so the first failure stops the rest.
bool INSID(int32_t kcurve, std::span<float, 4> rectangle) {
    using namespace split_joints;
    if (rectangle[2] < rectangle[0]) std::swap(rectangle[0], rectangle[2]);
    if (rectangle[3] < rectangle[1]) std::swap(rectangle[1], rectangle[3]);
    RSTGM2();
    int32_t status = 0;
    SPLZ2Q(kcurve, 0, status);
    if (status == 0) NOBGM2(status);
    if (status == 0) NKCGM2(status);
    // The first corner is repeated to close the outline. With the sides already in order the
    // corners run clockwise, the sense TRAMEM also gives its k-curves.
    const std::array<std::array<double, 2>, 5> corners{{{rectangle[0], rectangle[1]},
                                                        {rectangle[0], rectangle[3]},
                                                        {rectangle[2], rectangle[3]},
                                                        {rectangle[2], rectangle[1]},
                                                        {rectangle[0], rectangle[1]}}};
    for (const auto& c : corners) {
        if (status != 0) break;
        double x = c[0];
        double y = c[1];
        NSPGM2(x, y, 0.0, status);
    }
    if (status == 0) EKCGM2(status);
    if (status == 0) EOBGM2(status);
    // A failure counts as a meeting. TRAMEM then gives the member to this piece as well, and
    // CONTLP ends its search here.
    if (status != 0) return true;
    DOPGM2(kIntersection, status);
    int32_t loops = 0;
    if (status == 0) OOBGM2(0, loops, status);
    // No common loop gives false, and so does a result of two or more loops.
    return status != 0 || loops == 1;
}

// The set operation compares regions, so the point is tested as a small square around it. A size
// of 2000 gives a half side of 0.002 and a square 0.004 wide. The pieces are tried in order and
// the first match wins, which settles a point near the cut whose square meets two pieces.
int32_t CONTLP(std::span<const int32_t> pieces, std::span<const float, 2> point, float size) {
    const float half = size * 1e-6F;
    for (std::size_t b = 0; b < pieces.size(); ++b) {
        std::array<float, 4> square{point[0] - half, point[1] - half, point[0] + half, point[1] + half};
        if (INSID(pieces[b], square)) return static_cast<int32_t>(b) + 1;
    }
    return 0;
}

// Works on the joint that is the current element, in two passes: the vertices are read first, then
// each is assigned to a piece by CONTLP and the records are written. words stays 0 until the last
// vertex has been dealt with, so a joint left unsplit reports status 1 and no words, even if some
// records were already written.
void PROPLJ(std::span<const float, 2> point, std::span<const float, 2> direction, float size,
            std::span<const int32_t> pieces, int32_t operations, int32_t& words, int32_t& status) {
    using namespace split_joints;
    const structures::Trace trace("split/PROPLJ");
    status = 0;
    words = 0;
    const ElementRef joint = current_reference();
    std::vector<SplitPoint> vertices;
    for (const ElementRef& m : members_of(joint)) {
        if (!go_to_reference(m) || current_element_type() != kPanelVertex) continue;
        std::array<float, 3> p{};
        int32_t count = 3;
        float radius = 0.0F;
        DGETRA(kPosition, p, count);
        DGETR(kRadius, radius);
        db_clear_error();
        // A vertex with a radius leaves the whole joint unsplit, since the spans tested below are
        // built as straight ones.
        if (radius != 0.0F) {
            status = 1;
            // Reading the vertices moved the current element, so the joint is made current again
            // before returning.
            go_to_reference(joint);
            return;
        }
        vertices.push_back({p[0], p[1]});
    }
    go_to_reference(joint);
    HLENIR(operations, 0);
    int32_t at = 1;
    int32_t last = 0;
    SplitPoint previous{};
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const int32_t piece = CONTLP(pieces, vertices[v], size);
        if (piece == 0) {
            status = 1;
            return;
        }
        // The joint is an open path: the last vertex is not compared with the first, unlike the
        // outline, whose closing edge can be cut.
        if (v > 0 && piece != last) {
            const std::array<float, 5> span{previous[0], previous[1], 0.0F, vertices[v][0], vertices[v][1]};
            std::array<SplitPoint, 2> points{};
            int count = 0;
            int kind = 0;
            bool collinear = false;
            // The vertices lie in different pieces, yet the line does not cross the span between
            // them; there is no point to cut at, so the joint is given up.
            if (!INTSEC(point, direction, span, points, size, count, kind, collinear)) {
                status = 1;
                return;
            }
            // The same point is written twice, first for the piece being left and then for the
            // piece entered. For (0,0) in piece 1 and (10,0) in piece 2, cut at x = 4, the list is
            // 1 1, 2 1 4 0 0, 2 2 4 0 0, 1 2: fourteen words, with at ending at 15.
            put_record(operations, at, 2, last, {points[0][0], points[0][1], 0.0F});
            put_record(operations, at, 2, piece, {points[0][0], points[0][1], 0.0F});
        }
        put_record(operations, at, 1, piece);
        previous = vertices[v];
        last = piece;
    }
    words = at - 1;
}

// joints and counts run in step, one slot for each piece; slot 0 is the joint being split, and the
// others are filled when a record first needs them. counts holds the place, from 1, where the
// piece's next vertex goes. next walks the joint's original members, read before any of them is
// moved.
void DOOPR1(std::span<const int32_t, 2> joint, int32_t operations, int32_t words,
            const std::vector<ElementRef>& pieces) {
    using namespace split_joints;
    const structures::Trace trace("split/DOOPR1");
    const DB_StackGuard keep;
    std::vector<ElementRef> joints(std::max<std::size_t>(pieces.size(), 1));
    std::vector<int32_t> counts(joints.size(), 1);
    joints[0] = {joint[0], joint[1]};
    const std::vector<ElementRef> members = members_of(joints[0]);
    if (members.empty()) return;
    std::size_t next = 0;
    bool first_of_pair = true;
    for (int32_t i = 1; i <= words;) {
        const int32_t code = HGETI1(operations, i);
        const int32_t piece = HGETI1(operations, i + 1);
        if (piece < 1 || piece > static_cast<int32_t>(joints.size())) break;
        const auto at = static_cast<std::size_t>(piece - 1);
        // A kept vertex of piece 1 is already in the right joint and is just counted. One of
        // another piece is moved behind the vertices placed there so far.
        if (code == 1) {
            i += 2;
            if (next >= members.size()) break;
            if (piece != 1) {
                if (is_null(joints[at])) joints[at] = new_joint(pieces[at]);
                if (!is_null(joints[at])) {
                    const DB_StackGuard keep_member;
                    place_in(joints[at], counts[at], false);
                    int32_t status = 0;
                    INCLUD(members[next], kPanelVertex, kDbDirectionForward, status);
                    db_clear_error();
                }
            }
            ++counts[at];
            ++next;
            continue;
        }
        const float x = HGETRF(operations, i + 2);
        const float y = HGETRF(operations, i + 3);
        i += 5;
        // The first record of a pair names the piece the path is leaving, whose joint was needed
        // by an earlier vertex, so a joint is made just for the second. The flag is turned before
        // the null test below, so a skipped record does not upset the pairing.
        if (!first_of_pair && is_null(joints[at])) joints[at] = new_joint(pieces[at]);
        first_of_pair = !first_of_pair;
        if (is_null(joints[at])) continue;
        // With A kept in piece 1 and B still to move to piece 2, counts[0] is 2 and the cut vertex
        // goes in before B. The second cut vertex starts the new joint, and B then follows it.
        const int32_t placement = place_in(joints[at], counts[at], piece == 1);
        ElementRef made{};
        NEWVER(joints[at], x, y, 0.0F, placement, made);
        ++counts[at];
    }
    db_clear_error();
}

// Each cut edge is handled on its own, and one that does not fit is passed over. The leaders of
// the edge's two old ends must be neighbours in one joint; the new vertex goes between them and is
// linked to the cut vertices of both pieces.
void ANALJT(const std::vector<CutEdge>& cut_edges) {
    using namespace split_joints;
    const structures::Trace trace("split/ANALJT");
    const DB_StackGuard keep;
    for (const CutEdge& e : cut_edges) {
        if (is_null(e.before) || is_null(e.after)) continue;
        const ElementRef q = structures::leader_of(e.before);
        const ElementRef r = structures::leader_of(e.after);
        if (is_null(q) || is_null(r)) continue;
        if (!go_to_reference(q)) continue;
        const ElementRef joint = current_owner();
        if (!go_to_reference(r) || current_owner() != joint || is_null(joint)) continue;
        std::array<float, 3> cut{};
        int32_t count = 3;
        if (!go_to_reference(e.left)) continue;
        DGETRA(kPosition, cut, count);
        db_clear_error();
        ElementRef panel{};
        GTOWN(e.left, kPanelType, panel);
        // Where r stands beside q in the joint, round its ends once.
        const std::vector<ElementRef> members = members_of(joint);
        std::size_t qi = 0;
        while (qi < members.size() && members[qi] != q) ++qi;
        if (qi == members.size()) continue;
        const std::size_t n = members.size();
        // Neighbours are sought round the ends of the list. With four members, q at index 3 and r
        // at index 0 are neighbours, and wrapped records that the gap lies between the last member
        // and the first.
        bool wrapped = qi + 1 == n;
        const bool follows = members[(qi + 1) % n] == r;
        if (!follows) {
            wrapped = qi == 0;
            if (members[(qi + n - 1) % n] != r) continue;
        }
        if (!go_to_reference(joint)) continue;
        const int32_t joint_type = current_element_type();
        const int32_t vertex_type = joint_type == kPanelJoint     ? kPanelVertex
                                    : joint_type == kSectionJoint ? kSectionVertex
                                                                  : 0;
        if (vertex_type == 0) continue;
        // A wrapped gap is filled by adding the vertex after the joint's last member.
        int32_t placement = name_code("LAST");
        if (!wrapped) {
            // Both directions end between q and r. With q at index 1 and r at index 2, the list is
            // set at the third member and the vertex goes before it; with r at index 0, it is set
            // at the first and the vertex goes after it.
            const std::size_t ri = follows ? (qi + 1) % n : (qi + n - 1) % n;
            move_down(kDbDirectionFromStart, static_cast<int32_t>(ri) + 1);
            return_up();
            placement = follows ? kDbDirectionBackward : kDbDirectionForward;
        }
        MDCREA(placement, vertex_type);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        const ElementRef t = current_reference();
        SCCREA(t, vertex_type);
        if (vertex_type == kPanelVertex) {
            std::array<float, 12> transform{};
            int32_t status = 0;
            // The cut was read in the panel's coordinates, while the new vertex keeps its position
            // in its own joint's frame, so the point is carried over before it is stored.
            CSTRAM(transform, t, panel, status);
            if (status != 0) continue;
            std::array<float, 3> placed{};
            TRAVEC(placed, transform, cut);
            go_to_reference(t);
            DPUTRA(kPosition, placed, 3);
            db_clear_error();
        }
        for (const ElementRef& follower : {e.left, e.entered}) {
            int32_t status = 0;
            MKLINK(t, follower, status);
            // A link that fails is reported and the other one is still tried.
            if (status != 0) PRMESS(73, status);
        }
    }
    db_clear_error();
}

}  // namespace krv
