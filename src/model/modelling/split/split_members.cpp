// Members of a split panel follow the pieces their boxes meet. A member of
// a plate fitting's kind is boxed with its whole hierarchy and represented
// in further pieces by a reference member pointing back at it; any other is
// copied whole into each further piece.
#include <array>
#include <vector>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/bridges/database_bridges.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/element_boxes.h"
#include "geometry/backend/loop_vertices.h"
#include "model/modelling/split/split_names.h"
#include "model/modelling/split/kcurves.h"
#include "model/modelling/split/split_joints.h"
#include "model/modelling/split/split_members.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace split_members {

using namespace split_names;

constexpr int32_t kPlateFitting = name_code("PFIT");
constexpr int32_t kCompoundFitting = name_code("CMPF");
constexpr int32_t kWorld = name_code("WORL");
constexpr int32_t kClaimCheckProperty = kDbAccessProperty;  // 1: a multiwrite database
// The limit counts references. Each takes two words, so the buffer in register_back_reference
// holds twenty.
constexpr int32_t kBackReferenceLimit = 10;

using Box = std::array<float, 6>;
// The nine numbers of an identity matrix followed by a zero offset.
constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// These types are boxed by BOXALL, and further pieces receive a reference member in place of a
// copy. Both rectangle_of and TRAMEM branch on this test, so a type added here changes its boxing
// and its transfer together.
bool whole_hierarchy(int32_t type) { return type == kPlateFitting || type == kCompoundFitting; }

// The member's box and the rectangle that stands for it in the panel's
// plane; false when it could not be worked out (the member then goes to
// every piece).
bool rectangle_of(const ElementRef& panel, const ElementRef& member, int32_t type, std::array<float, 4>& rectangle,
                  bool& skip) {
    // skip separates two kinds of false: with it set, TRAMEM leaves the member where it is;
    // without it, the member is treated as meeting each piece.
    skip = false;
    Box box{-1e9F, -1e9F, -1e9F, 1e9F, 1e9F, 1e9F};
    std::array<float, 12> t = kIdentity;
    int32_t status = 0;
    if (whole_hierarchy(type)) {
        BOXALL(member, box, status);
        if (status != 0) return false;
        ElementRef world{};
        int32_t found = 0;
        go_to_reference(member);
        CGETEL(kWorld, found, world);
        std::array<float, 12> t2{};
        // BOXALL's box is taken as world coordinates and brought into the panel's frame; found is
        // reused here as the status of the transform.
        CSTRAM(t2, panel, world, found);
        if (found != 0) return false;
        std::array<float, 3> low{}, high{};
        TRAVEC(low, t2, std::array<float, 3>{box[0], box[1], box[2]});
        TRAVEC(high, t2, std::array<float, 3>{box[3], box[4], box[5]});
        // A turned panel can bring the high corner below the low one: a quarter turn takes (0,0)
        // and (10,5) to (0,0) and (-5,10). INSID puts the sides in order, so they are passed on as
        // they come.
        rectangle = {low[0], low[1], high[0], high[1]};
        return true;
    }
    ElementRef boxed{member[0], member[1]};
    ElementRef frame{member[0], member[1]};
    // A reference member is judged by the box of the element it refers to, placed in the frame of
    // that element's owner. If the reference is null or cannot be followed there is nothing to
    // box, and the member is skipped.
    if (type == kReferenceMember) {
        if (!go_to_reference(member) || !read_reference(kReferred, boxed) || is_null(boxed) ||
            !go_to_reference(boxed)) {
            skip = true;
            return false;
        }
        frame = current_owner();
    }
    CSTRAM(t, panel, frame, status);
    if (status != 0 || !go_to_reference(boxed)) return false;
    std::array<int32_t, 3> flags{};
    BOXELE(current_element_type(), t, box, flags, status);
    db_clear_error();
    if (status != 0) return false;
    // Entries 2 and 5 are the box's heights off the panel's plane and play no part in the choice
    // of pieces.
    rectangle = {box[0], box[1], box[3], box[4]};
    return true;
}

// The new reference member entered in the first free back reference of the
// element it refers to.
void register_back_reference(const ElementRef& member, const ElementRef& referred, bool check_claims) {
    if (!go_to_reference(referred)) {
        db_clear_error();
        return;
    }
    if (check_claims) static_cast<void>(BTSELE(-3, false));
    std::array<int32_t, 2 * kBackReferenceLimit> words{};
    int32_t count = kBackReferenceLimit;
    DGETFA(kBackReferences, words, count);
    // An attribute that cannot be read is treated as an empty list, so the new reference becomes
    // its first entry.
    if (db_last_error() != 0) {
        db_clear_error();
        count = 0;
    }
    for (int32_t i = 0; i < kBackReferenceLimit; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        // A gap inside the list is filled before the list grows. With three entries and the second
        // null, the second is written and the count stays 3; with three in use, the fourth is
        // written and the count becomes 4. When the ten are taken, nothing is stored.
        if (i < count && (words[at] != 0 || words[at + 1] != 0)) continue;
        words[at] = member[0];
        words[at + 1] = member[1];
        DPUTFA(kBackReferences, words, std::max(count, i + 1));
        db_clear_error();
        return;
    }
}

}  // namespace split_members

// First the k-curves are refilled from the pieces' present outlines, then the panel's members are
// listed, and then each is tested against the curves and transferred. The pieces' loops must
// therefore be complete before the call.
void TRAMEM(const std::vector<ElementRef>& pieces, std::span<const int32_t> kcurves) {
    using namespace split_members;
    const structures::Trace trace("split/TRAMEM");
    const DB_StackGuard keep;
    if (pieces.empty()) return;
    int32_t property = 0;
    int32_t flag = 0;
    MQDB(0, kClaimCheckProperty, property, flag);
    const bool check_claims = flag == 0 && property == 1;
    // The pieces' outlines as clockwise k-curves.
    const std::size_t n = std::min(pieces.size(), kcurves.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!go_to_reference(pieces[i])) continue;
        int32_t loop = 0;
        HCRTEL(split_work_area(), 0, 0, loop);
        int32_t vertices = 0, type = 0, nw = 0;
        bool have_normal = false;
        std::array<float, 3> normal{};
        FILOOP(loop, vertices, type, nw, have_normal, normal);
        int32_t spans = 0;
        bool coincident = false;
        ATOKCU(loop, vertices, kcurves[i], spans, coincident);
        bool clockwise = true;
        int32_t status = 0;
        POLSNS(loop, vertices, clockwise, status);
        // The curve is turned round when its loop is known to run anticlockwise; if the sense
        // cannot be found it stays as built.
        if (status == 0 && !clockwise) REVKCU(kcurves[i]);
        HDLTEL(loop);
    }
    const ElementRef panel = pieces[0];
    // The list is taken before any transfer, because moving members out changes the panel's own
    // list. Joints and the loop are left out, as they are split vertex by vertex elsewhere.
    std::vector<std::pair<ElementRef, int32_t>> members;
    for (const ElementRef& member : members_of(panel)) {
        const int32_t type = go_to_reference(member) ? current_element_type() : 0;
        if (type != 0 && type != kPanelJoint && type != kPanelLoop && members.size() < kTransferredMembers) {
            members.emplace_back(member, type);
        }
    }
    for (const auto& [member, type] : members) {
        std::array<float, 4> rectangle{};
        bool skip = false;
        const bool boxed = rectangle_of(panel, member, type, rectangle, skip);
        if (skip) continue;
        std::vector<std::size_t> in;
        for (std::size_t m = 0; m < n; ++m) {
            // INSID reorders the rectangle it is given, so each test gets its own copy.
            std::array<float, 4> r = rectangle;
            if (!boxed || INSID(kcurves[m], r)) in.push_back(m);
        }
        // A member that meets no piece stays in the panel.
        if (in.empty()) continue;
        const DB_StackGuard keep_member;
        // in holds slots in rising order, so a front of 0 means the member stays in the panel. For
        // slots 1 and 2 the member itself moves into pieces[1], and pieces[2] gets the copy or
        // reference.
        if (in.front() != 0 && go_to_reference(pieces[in.front()])) {
            int32_t status = 0;
            INCLUD(member, type, kDbDirectionForward, status);
            db_clear_error();
        }
        ElementRef referred{};
        if (type == kReferenceMember && go_to_reference(member)) read_reference(kReferred, referred);
        for (std::size_t k = 1; k < in.size(); ++k) {
            if (!go_to_reference(pieces[in[k]])) continue;
            const int32_t made_type = whole_hierarchy(type) ? kReferenceMember : type;
            MDCREA(kDbDirectionForward, made_type);
            if (db_last_error() != 0) {
                db_clear_error();
                continue;
            }
            const ElementRef made = current_reference();
            SCCREA(made, made_type);
            ElementRef points_at = referred;
            if (whole_hierarchy(type)) {
                DPUTF(kReferred, member);
                // The element to be told of the new reference is the member itself here; for a
                // copied reference member it is the element the original refers to.
                points_at = member;
            } else {
                int32_t status = 0;
                COPALL(member, type, made, type, kTrue, 0, kTrue, {}, 0, {}, 0, status);
                // The reference is stored again after the copy, so the new member points at the
                // same element as the original.
                if (type == kReferenceMember && go_to_reference(made)) DPUTF(kReferred, referred);
            }
            db_clear_error();
            if (made_type == kReferenceMember) register_back_reference(made, points_at, check_claims);
        }
    }
    db_clear_error();
}

}  // namespace krv
