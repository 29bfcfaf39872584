// The insertion of a section between two nodes or compound joints, with a
// fitting made on each and the section's ends referring to them.
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/structures/section_insertion.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace insert_section {

namespace names = section_names;
using Vec = std::array<float, 3>;

namespace {

constexpr int32_t kInsertModule = 73;
constexpr int32_t kInsertWrongType = 3;
constexpr int32_t kNotApplicable = name_code("NA");
// The status or last error of BCREAT at which make_fitting records the fitting for later instead
// of reporting an error.
constexpr int32_t kReadOnly = 91;
constexpr std::size_t kNameRoom = 121;

// Gathered over several calls of STRIN and used up by step 3. Index 0 of the two arrays is the
// section's start and index 1 its end, and an element and its type share the same index.
struct InsertRecord {
    ElementRef element{};
    int32_t type = 0;
    std::array<int32_t, kNameRoom> name{};
    int32_t name_length = 0;
    int32_t word = 0;
    std::array<ElementRef, 2> ends{};
    std::array<int32_t, 2> end_types{};
};

InsertRecord& insert_section_command_record() {
    static InsertRecord state;
    return state;
}

// The element types a section may be inserted between; fitting_type relies on no others getting
// through.
bool end_type(int32_t type) {
    return type == names::kSecondaryCompoundJoint || type == names::kPrimaryCompoundJoint ||
           type == names::kPrimaryNode || type == names::kSecondaryNode;
}

float insert_dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A vector no longer than 1e-5 is left unchanged and reported as false, so each caller needs its
// own answer for coinciding points or parallel lines.
bool normalise(Vec& v) {
    const float l = std::sqrt(insert_dot(v, v));
    if (l <= 1e-5F) return false;
    for (float& c : v) c /= l;
    return true;
}

// Takes the element identified for one end, 0 for the start and 1 for the end. A refused or failed
// identification leaves the record's slot as it was.
void identify(int32_t which) {
    InsertRecord& state = insert_section_command_record();
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    // The second end may not be the same element as the first, which is why the start has to be
    // identified before the end.
    if (!end_type(type) || (which == 1 && element == state.ends[0])) return refuse_command(kInsertModule, kInsertWrongType);
    state.ends[static_cast<std::size_t>(which)] = element;
    state.end_types[static_cast<std::size_t>(which)] = type;
}

// An end element's point and, for a secondary node, its section's direction,
// both in the new section's frame; the transform used.
struct EndPoint {
    Vec point{};
    Vec along{};
    bool on_section = false;
    std::array<float, 12> transform{};
};

EndPoint end_point(std::span<const int32_t, 2> section, std::size_t which) {
    const InsertRecord& state = insert_section_command_record();
    EndPoint out;
    const DB_StackGuard kept;
    // The result is then all zeros; make_fitting visits the same element and makes nothing when it
    // cannot be reached.
    if (!go_to_reference(state.ends[which])) return out;
    const int32_t type = state.end_types[which];
    int32_t status = 0;
    if (type == names::kPrimaryNode) {
        frame_reads::three_reals(names::kNodePosition, out.point);
    } else if (type == names::kSecondaryNode) {
        PISNPS(state.ends[which], out.point, status);
        out.on_section = true;
        // A secondary node is owned by the section it stands on, so the owner's start and end give
        // the direction. The guard returns to the node afterwards.
        const DB_StackGuard at_owner;
        if (frame_reads::go_to_owner()) {
            Vec from{};
            Vec to{};
            frame_reads::three_reals(names::kStartPosition, from);
            frame_reads::three_reals(names::kEndPosition, to);
            out.along = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
            // If that section has no length the direction stays next to zero, and end_direction
            // then falls back to the new section's own direction.
            normalise(out.along);
        }
    } else {
        PICOPS(out.point, status);
    }
    db_clear_error();
    out.transform = frame_reads::identity_transform();
    GSTRAM(section, names::kSection, state.ends[which], type, out.transform, status);
    db_clear_error();
    Vec moved{};
    TRAVEC(moved, out.transform, out.point);
    out.point = moved;
    std::array<float, 12> turn = out.transform;
    // The last three numbers are the shift. A direction must only be turned: with a shift of
    // (100,0,0) left in, (0,0,1) would come out as (100,0,1).
    turn[9] = turn[10] = turn[11] = 0.0F;
    TRAVEC(moved, turn, out.along);
    out.along = moved;
    return out;
}

// The direction of an end: along the section, or across the section the
// end stands on, in the plane of both.
Vec end_direction(const Vec& u, const EndPoint& end) {
    if (!end.on_section) return u;
    // Two cross products leave the part of u that is square to the other section. With u
    // (0.6,0,0.8) and along (0,0,1), t becomes (0,-1,0) and the result is (1,0,0).
    Vec t = cross(u, end.along);
    // Parallel sections span no plane, so the direction along the new section is kept.
    if (!normalise(t)) return u;
    return cross(end.along, t);
}

int32_t fitting_type(int32_t end_type) {
    if (end_type == names::kPrimaryNode) return names::kPrimaryJoint;
    if (end_type == names::kSecondaryNode) return names::kSecondaryJoint;
    // Both kinds of compound joint come here, as end_type lets nothing else through.
    return names::kSubJoint;
}

// The fitting made on the end element; null when none could be made.
ElementRef make_fitting(std::span<const int32_t, 2> section, std::size_t which, const EndPoint& end,
                        const Vec& direction, bool& warned) {
    const InsertRecord& state = insert_section_command_record();
    const DB_StackGuard kept;
    if (!go_to_reference(state.ends[which])) return {};
    Vec local{};
    // The first nine numbers of the transform turn from the end element into the section; their
    // transpose turns the direction back into the end element's axes, in which the fitting stores
    // it.
    MVMLTI(local, std::span<const float, 9>(end.transform.data(), 9), direction);
    const int32_t type = fitting_type(state.end_types[which]);
    int32_t status = 0;
    BCREAT(names::kFirstMember, type, status);
    if (status != 0 || db_last_error() != 0) {
        // An end element that is not open for writing gets its fitting recorded as a deferred
        // creation, with the side it belongs to. The flag is shared by both ends, so the message
        // appears once even when both are read-only.
        if (db_last_error() == kReadOnly || status == kReadOnly) {
            db_clear_error();
            if (!warned) MSSAGE(7, 31, true);
            warned = true;
            record_member_creation(state.ends[which], section, type, local,
                                   which == 0 ? names::kStartSide : names::kEndSide);
        } else {
            KERR();
        }
        db_clear_error();
        return {};
    }
    // The new fitting is the current element after its creation, and the writes below go to it.
    const ElementRef fitting = current_reference();
    DPUTRA(names::kCuttingDirection, local, 3);
    DPUTI(names::kJointLine, kNotApplicable);
    if (type == names::kSecondaryJoint) DPUTI(names::kPositionLine, kNotApplicable);
    if (type == names::kPrimaryJoint) DPUTRA(names::kOpeningDirection, local, 3);
    db_clear_error();
    return fitting;
}

}  // namespace
}  // namespace insert_section

// Steps 4, 5, 6, 1 and 2 fill the record and step 3 makes the section from it. Step 4 has to come
// first because it clears everything, the ends included.
void STRIN(int32_t& step) {
    const structures::Trace trace("structures/STRIN");
    namespace is = insert_section;
    is::InsertRecord& state = is::insert_section_command_record();
    switch (step) {
        case 4:
            state = is::InsertRecord{};
            state.element = current_reference();
            state.type = current_element_type();
            return;
        case 5: state.name_length = TKNAMA(state.name); return;
        case 6: state.word = TKWRD6(); return;
        case 1: return is::identify(0);
        case 2: return is::identify(1);
        case 3: break;
        default: return;
    }
    bool done = false;
    CRNOUN(is::names::kSection, is::names::kNextMember, state.name, state.name_length, done);
    if (!done) {
        // Returns to the element that was current at step 4 before aborting, since the failed
        // creation may have left another one current.
        go_to_reference(state.element);
        return LABORT();
    }
    const ElementRef section = current_reference();
    // The section has to exist by now, because both end points are worked out in its frame.
    const is::EndPoint first = is::end_point(section, 0);
    const is::EndPoint second = is::end_point(section, 1);
    is::Vec u{second.point[0] - first.point[0], second.point[1] - first.point[1], second.point[2] - first.point[2]};
    // Ends at the same point give no direction, so the first axis stands in for it.
    if (!is::normalise(u)) u = {1.0F, 0.0F, 0.0F};
    // Each end's direction points towards the other end: for points (0,0,0) and (0,0,3000) the
    // start gets (0,0,1) and the end (0,0,-1), unless an end stands on another section.
    const is::Vec reversed{-u[0], -u[1], -u[2]};
    const is::Vec start_direction = is::end_direction(u, first);
    const is::Vec end_direction = is::end_direction(reversed, second);
    {
        const DB_StackGuard kept;
        if (go_to_reference(section)) {
            DPUTRA(is::names::kStartPosition, first.point, 3);
            DPUTRA(is::names::kEndPosition, second.point, 3);
            DPUTRA(is::names::kStartDirection, start_direction, 3);
            DPUTRA(is::names::kEndDirection, end_direction, 3);
            db_clear_error();
        }
    }
    bool warned = false;
    const ElementRef start_fitting = is::make_fitting(section, 0, first, start_direction, warned);
    const ElementRef end_fitting = is::make_fitting(section, 1, second, end_direction, warned);
    // Making the fittings moves the current element about, so the section is made current again
    // before it is announced as the new one.
    go_to_reference(section);
    NEWCE2(section, is::names::kSection);
    bool ok = false;
    SETREF(section, is::names::kSection, start_fitting, is::names::kStartJoint, 0, 0, ok);
    SETREF(section, is::names::kSection, end_fitting, is::names::kEndJoint, 0, 0, ok);
    BPUTW(is::names::kJointLine, is::kNotApplicable, section, is::names::kSection, ok);
    // A word of 0 means that none was given, and the attribute is then left alone.
    if (state.word != 0) BPUTW(name_code("GTYP"), state.word, section, is::names::kSection, ok);
}

}  // namespace krv
