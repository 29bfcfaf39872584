// The checks of the joints of a structural frame: that a joint and the
// section it hangs from name each other, that their angles, connection
// types, directions and p-lines agree, and that the joint lies where its
// attached element and its own section put it.
#include <array>
#include <cmath>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_checks.h"
#include "checks/consistency/structure_geometry.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/section_frames.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

// Named, not anonymous: the checks' library is built in batches of files,
// and the other structural checks have helpers of the same names.
namespace joint_checks {

using namespace datacon;

// Four entry points run shared steps over a JointWalk that lives for one call. The early steps
// find the attached element and, where the entry needs it, the hanging section, and leave
// references, keys, connection types and points in the walk. The later steps compare what was left
// there, so their order matters. A step that visits another element reads what it needs, calls
// back(), and only then reports. Some findings end the check because later steps would lack their
// input; others are reported and the check goes on.
constexpr int32_t kStartJoint = name_code("JOIS");
constexpr int32_t kEndJoint = name_code("JOIE");
constexpr int32_t kDirection = name_code("CUTP");
constexpr int32_t kSecondDirection = name_code("OPDI");
constexpr int32_t kKey = name_code("JLIN");
constexpr int32_t kSectionKey = name_code("POSL");
constexpr int32_t kStart = name_code("POSS");
constexpr int32_t kEnd = name_code("POSE");
constexpr int32_t kStartDirection = name_code("DRNS");
constexpr int32_t kEndDirection = name_code("DRNE");
constexpr int32_t kStartConnection = name_code("CTYS");
constexpr int32_t kEndConnection = name_code("CTYE");
// PLIDs's answer for a key no p-line has.
constexpr int32_t kNoSuchPline = 9;
// PISTPT's answer when only one section defines the points.
constexpr int32_t kOneSection = 205;

// What the steps of one joint check find and hand on.
struct JointWalk {
    explicit JointWalk(StructuralCheck& c) : check(c) {}
    // Held by reference, so the StructuralCheck must outlive the walk; the entry points declare it
    // first.
    StructuralCheck& check;
    StructureLimits limits = structure_limits();
    CheckReference hanging{};
    // Set when the hanging section names this joint at one of its ends. The comparisons of the two
    // sides are not reached without it.
    bool hangs = false;
    // Chooses which end's attributes and p-line point are read from the hanging section; it has no
    // meaning while hangs is false.
    bool at_start = false;
    int32_t hanging_angle = 0;
    CheckReference attached{};
    // Filled by compare_shared and read by compare_connection, so the first must run before the
    // second.
    int32_t attached_connection = 0;
    int32_t key = 0;
    Vector own_end{};
    // Set only after the end point was fetched without error; the position test needs this flag
    // and its hanging counterpart both true.
    bool own_end_usable = false;
    Vector hanging_end{};
    bool hanging_end_usable = false;
    int32_t hanging_key = 0;
    int32_t hanging_connection = 0;
    Vector hanging_direction{};
    std::array<float, 18> points{};
    // Starts at neither of the two accepted codes, so check_range skips its position test unless
    // check_start_points has filled the points.
    int32_t points_code = -1;

    void report_with_other(std::span<const int32_t, 2> other, int32_t msgno) {
        MRSREF(2, other);
        check.report(kCheckModule, msgno);
    }
    // Puts another element in reference slot 1 for a single message, then restores the joint
    // there, because later reports rely on that slot still naming it.
    void report_about(std::span<const int32_t, 2> first, int32_t msgno) {
        MRSREF(1, first);
        check.report(kCheckModule, msgno);
        MRSREF(1, check.element());
    }
};

// Points are numbered from 1 and packed three floats each, so point 4 is read from indices 9, 10
// and 11. The number must lie in 1 to 6.
Vector point_of(const std::array<float, 18>& points, int number) {
    const auto at = static_cast<std::size_t>(3 * (number - 1));
    return {points[at], points[at + 1], points[at + 2]};
}

// J1: the end of the hanging section that names the joint; J2 then tests
// the angles of both.
void find_hanging_end(JointWalk& walk, bool test_angle) {
    read_reference(kHangsFrom, walk.hanging);
    if (is_null(walk.hanging)) return walk.check.report(kCheckModule, 165);
    // Read before go_to, while the joint is still the current element; afterwards the same read
    // would give the section's angle.
    int32_t own_angle = 0;
    read_word(kBeta, own_angle);
    if (go_to(walk.hanging)) {
        CheckReference start{};
        CheckReference end{};
        read_reference(kStartJoint, start);
        read_reference(kEndJoint, end);
        read_word(kBeta, walk.hanging_angle);
        const CheckReference joint{walk.check.element()[0], walk.check.element()[1]};
        // If both ends name the joint, the start wins, and everything read later from the section
        // is taken from its start.
        walk.at_start = start == joint;
        walk.hangs = walk.at_start || end == joint;
    }
    walk.check.back();
    // A section that cannot be reached also ends here, since hangs is still false; the angles are
    // compared only for a confirmed pair.
    if (!walk.hangs) return walk.report_with_other(walk.hanging, 164);
    // The section's angle is subtracted at its start and added at its end. With 30 on the joint, a
    // section angle of 30 gives 0 at the start, and one of -30 gives 0 at the end.
    if (test_angle && !angles_agree(own_angle + (walk.at_start ? -walk.hanging_angle : walk.hanging_angle))) {
        walk.report_with_other(walk.hanging, 167);
    }
}

// J3: false (after its report) when the check ends.
bool read_attached(JointWalk& walk, int32_t type) {
    int32_t status = 0;
    GATRF1(walk.check.element(), type, kCatalogueReference, walk.attached, status);
    if (!kernel_ok() || status != 0) {
        walk.check.report(73, 211);
        return false;
    }
    // A read can succeed and still yield a null reference, which gets its own message, apart from
    // a failed read.
    if (is_null(walk.attached)) {
        walk.check.report(kCheckModule, 151);
        return false;
    }
    return true;
}

// J4: the joint's origin against its place on the attached section.
void check_start_points(JointWalk& walk, int32_t type, std::size_t entry) {
    // The points and their code stay in the walk because check_range later uses point 4 of the
    // same set.
    PISTPT(walk.check.element(), type, walk.points, walk.points_code);
    kernel_ok();
    walk.check.back();
    if (walk.points_code != 0 && walk.points_code != kOneSection) return walk.check.report(73, walk.points_code);
    // The entry indexes the tolerances by joint kind, in the order that joint_index in
    // option_commands.cpp uses: 0 for primary, 1 for secondary.
    if (distance(point_of(walk.points, 1), point_of(walk.points, 2)) > check_options().eccTypeTol[entry]) {
        walk.check.report(kCheckModule, 154);
    }
}

// J5: the value the joint shares with what it is attached to; false
// (after (15, 231), when reaching it is tested) when the check ends.
bool compare_shared(JointWalk& walk, bool test_reach) {
    // Stays 0 when the attached element cannot be reached and test_reach is off; the comparison
    // below is still made, and the function then always returns true.
    int32_t theirs = 0;
    if (go_to(walk.attached)) {
        theirs = shared_value(walk.attached);
        read_word(kStructuralConnection, walk.attached_connection);
    } else if (test_reach) {
        walk.check.back();
        walk.check.report(kCheckModule, 231);
        return false;
    }
    walk.check.back();
    int32_t mine = 0;
    mine = shared_value(walk.check.element());
    // A difference is reported but does not end the check, as the later steps do not use this
    // value.
    if (shared_values_differ(mine, theirs)) {
        MRSHSH(1, mine);
        MRSHSH(2, theirs);
        walk.check.report(kCheckModule, 166);
    }
    return true;
}

// J6: the joint's own p-line.
void check_own_pline(JointWalk& walk, bool report_error) {
    int32_t key = 0;
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    PINAID(key, pline, set, status);
    kernel_ok();
    walk.check.back();
    // A service error is told apart from a missing p-line: callers passing false drop the error
    // silently, but a missing p-line is reported for all of them.
    if (status != 0 && status != kNoSuchPline) {
        if (report_error) walk.check.report(73, status);
        return;
    }
    if (status == kNoSuchPline || is_null(pline)) {
        MRSHSH(1, key);
        walk.check.report(kCheckModule, 160);
    }
}

// The p-line of the key on the current element; code 0 when found, 9 when
// no p-line has it, else the service's code.
int32_t find_pline(int32_t key, std::array<int32_t, 2>& pline) {
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    PIPLID(key, pline, set, status);
    kernel_ok();
    // A success with a null p-line is folded into the not-found code, so callers have a single
    // value to test for a missing p-line.
    if (status == 0 && is_null(pline)) status = kNoSuchPline;
    return status;
}

// J7: false when the check ends.
bool check_key(JointWalk& walk) {
    read_word(kKey, walk.key);
    // Zero and negative keys both count as unset, and no lookup is tried with them.
    if (walk.key <= 0) {
        walk.check.report(kCheckModule, 171);
        return false;
    }
    std::array<int32_t, 2> pline{};
    const int32_t code = find_pline(walk.key, pline);
    walk.check.back();
    if (code != 0 && code != kNoSuchPline) {
        walk.check.report(73, code);
    } else if (code == kNoSuchPline) {
        MRSHSH(1, walk.key);
        walk.check.report(kCheckModule, 160);
        return false;
    }
    // Ends without a message, because find_hanging_end has already reported why the joint does not
    // hang; there is no second side to compare.
    if (!walk.hangs) return false;
    int32_t status = 0;
    PIPLEN(pline, walk.own_end, status);
    kernel_ok();
    walk.check.back();
    // A failed fetch only leaves own_end_usable false: the connection types and directions can
    // still be compared without the end point.
    if (status != 0) {
        walk.check.report(73, status);
    } else {
        walk.own_end_usable = true;
    }
    return true;
}

// J8: the hanging section's key, p-line end, connection type and direction
// at the end the joint hangs from. False when its key is not set.
bool read_hanging_end(JointWalk& walk) {
    std::array<int32_t, 2> pline{};
    // Begins as not found, so the code counts as success only after a lookup has really been made.
    int32_t code = kNoSuchPline;
    int32_t status = 0;
    if (go_to(walk.hanging)) {
        read_word(kKey, walk.hanging_key);
        // The connection type and direction are read before the key is tested, so callers that
        // ignore a false result can still compare them.
        read_word(walk.at_start ? kStartConnection : kEndConnection, walk.hanging_connection);
        read_three(walk.at_start ? kStartDirection : kEndDirection, walk.hanging_direction);
        if (walk.hanging_key > 0) code = find_pline(walk.hanging_key, pline);
        if (walk.hanging_key > 0 && code == 0) {
            // The p-line's start point is taken when the joint hangs from the section's start, its
            // end point otherwise, matching the attributes read above.
            if (walk.at_start) {
                PIPLST(pline, walk.hanging_end, status);
            } else {
                PIPLEN(pline, walk.hanging_end, status);
            }
            kernel_ok();
        }
    }
    walk.check.back();
    // An unreachable section leaves the key at 0 and is reported here too. Message 171 is about
    // the section, not the joint, hence report_about.
    if (walk.hanging_key <= 0) {
        walk.report_about(walk.hanging, 171);
        return false;
    }
    if (code != 0) {
        MRSHSH(1, walk.hanging_key);
        walk.check.report(kCheckModule, 160);
    } else if (status != 0) {
        walk.check.report(73, status);
    } else {
        walk.hanging_end_usable = true;
    }
    return true;
}

// J9: false when the connection types differ.
bool compare_connection(JointWalk& walk) {
    // CHSUBJ stops on a difference, while CHPJOI and CHSJOI ignore the result and go on to the
    // geometry.
    if (walk.hanging_connection == walk.attached_connection) return true;
    walk.report_with_other(walk.hanging, 163);
    return false;
}

// J11 and J12 by the transform from the hanging section's side.
void compare_direction_and_position(JointWalk& walk, std::span<const float, 12> transform) {
    Vector direction{};
    read_three(kDirection, direction);
    // The section's direction is carried over by the transform first, since the two directions are
    // held in different frames and cannot be compared directly.
    if (!walk.limits.parallel_pair(carried_direction(transform, walk.hanging_direction), direction)) {
        MRSHSH(1, kDirection);
        MRSHSH(2, walk.at_start ? kStartDirection : kEndDirection);
        walk.report_with_other(walk.hanging, 158);
    }
    // Skipped silently when either end point is missing, as the step that failed to get it has
    // already reported. The tolerance here is GETTOL(), not the one for eccentricity.
    if (walk.own_end_usable && walk.hanging_end_usable &&
        distance(carried_point(transform, walk.hanging_end), walk.own_end) > GETTOL()) {
        MRSHSH(1, walk.key);
        MRSHSH(2, walk.hanging_key);
        walk.report_with_other(walk.hanging, 153);
    }
}

// J10 with the frame elements of the hanging section and of the joint; false
// (after (73, 216)) when the transform cannot be formed.
bool transform_by_frames(JointWalk& walk, std::array<float, 12>& transform) {
    CheckReference own_frame{};
    // Taken before go_to, because frame_element works from the current element and must see the
    // joint here and the section below.
    const bool have_own = frame_element(own_frame);
    CheckReference hanging_frame{};
    bool have_hanging = false;
    if (go_to(walk.hanging)) have_hanging = frame_element(hanging_frame);
    walk.check.back();
    // The transform is tried only when both frames were found; a missing frame and a failed
    // transform give the same message.
    if (have_own && have_hanging && transform_between(transform, own_frame, hanging_frame)) return true;
    walk.check.report(73, 216);
    return false;
}

// J13: the joint within the section that owns its owner.
void check_range(JointWalk& walk) {
    int32_t key = 0;
    // Read while the joint is current, though the key is looked up later on the section.
    read_word(kSectionKey, key);
    CheckReference owner{};
    CheckReference section{};
    Vector start{};
    Vector end{};
    bool found = false;
    read_owner(owner);
    // Two steps up: from the joint to its owner, then to that element's owner, which is the
    // section. Each step depends on the one before, so a failure leaves found false.
    if (go_to(owner) && read_owner(section) && go_to(section)) {
        read_three(kStart, start);
        read_three(kEnd, end);
        if (key != 0) {
            std::array<int32_t, 2> pline{};
            found = find_pline(key, pline) == 0;
        }
    }
    walk.check.back();
    if (key == 0) {
        walk.check.report(kCheckModule, 161);
    } else if (!found) {
        walk.report_with_other(section, 162);
    }
    if (walk.points_code != 0 && walk.points_code != kOneSection) return;
    const Vector c = point_of(walk.points, 4);
    // The product is negative when point 4 lies outside the sphere whose diameter runs from start
    // to end. For a section from x = 0 to 10, a point at x = 4 gives 4 * 6 = 24 and passes, one at
    // x = 12 gives 12 * -2 = -24 and is reported, and one exactly on an end gives 0 and passes.
    if (dot(difference(c, start), difference(end, c)) < 0.0F) walk.report_with_other(section, 169);
}

}  // namespace joint_checks

using namespace joint_checks;

void CHPJOI(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHPJOI");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    // The element's own type decides, not the type argument: anything but a primary joint is left
    // without a message.
    if (!check.entered() || !read_type(own_type) || own_type != kPrimaryJoint) return;
    JointWalk walk(check);
    Vector second{};
    Vector direction{};
    read_three(kSecondDirection, second);
    read_three(joint_checks::kDirection, direction);
    // Needs only the joint's own attributes, so it comes before the steps that can end the check.
    if (walk.limits.perpendicular_pair(second, direction)) {
        MRSREF(2, check.element());
        MRSHSH(1, joint_checks::kDirection);
        check.report(kCheckModule, 156);
    }
    find_hanging_end(walk, true);
    if (!read_attached(walk, own_type)) return;
    check_start_points(walk, own_type, 0);
    if (!compare_shared(walk, true)) return;
    check_own_pline(walk, true);
    if (!check_key(walk)) return;
    // The result is ignored on purpose of the flow below: without a usable hanging end only the
    // position test drops out.
    read_hanging_end(walk);
    compare_connection(walk);
    std::array<float, 12> transform{};
    if (!transform_by_frames(walk, transform)) return;
    compare_direction_and_position(walk, transform);
}

// Looks only at the attached side: no hanging section is sought, so directions and connection
// types are not compared.
void CHCJOI(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHCJOI");
    StructuralCheck check(reference, type);
    JointWalk walk(check);
    if (!read_attached(walk, type)) return;
    check_start_points(walk, type, 0);
    compare_shared(walk, false);
    check_own_pline(walk, false);
    // Must follow check_start_points, which supplies the point tested against the section's ends.
    if (type == name_code("SCOJ")) check_range(walk);
}

void CHSUBJ(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHSUBJ");
    StructuralCheck check(reference, type);
    JointWalk walk(check);
    // The angles are not tested for this joint, but the search is still needed to set hangs and
    // at_start.
    find_hanging_end(walk, false);
    if (!read_attached(walk, type)) return;
    compare_shared(walk, false);
    check_own_pline(walk, false);
    read_word(joint_checks::kKey, walk.key);
    if (walk.key <= 0) return check.report(kCheckModule, 171);
    std::array<int32_t, 2> pline{};
    const int32_t code = find_pline(walk.key, pline);
    check.back();
    if (code == kNoSuchPline) {
        MRSHSH(1, walk.key);
        return check.report(kCheckModule, 160);
    }
    if (code != 0) return check.report(kCheckModule, 171);
    if (!walk.hangs) return;
    int32_t status = 0;
    PIPLEN(pline, walk.own_end, status);
    kernel_ok();
    check.back();
    if (status != 0) {
        check.report(73, status);
    } else {
        walk.own_end_usable = true;
    }
    if (!read_hanging_end(walk)) return;
    if (!compare_connection(walk)) return;
    std::array<float, 12> transform{};
    // Formed from the joint and the hanging section themselves, where transform_by_frames goes
    // through their frame elements.
    if (!transform_between(transform, check.element(), walk.hanging)) return check.report(73, 216);
    compare_direction_and_position(walk, transform);
}

void CHSJOI(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHSJOI");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type) || own_type != kSecondaryJoint) return;
    JointWalk walk(check);
    find_hanging_end(walk, true);
    int32_t status = 0;
    GATRF1(check.element(), own_type, kCatalogueReference, walk.attached, status);
    // The outcome is kept and reported only after the direction test below, so that test is made
    // even when the attached reference cannot be read.
    const bool attached_read = kernel_ok() && status == 0;
    Vector direction{};
    read_three(joint_checks::kDirection, direction);
    std::array<float, 9> orientation{};
    int32_t orientation_code = 0;
    PINAOR(orientation, orientation_code);
    kernel_ok();
    check.back();
    if (orientation_code != 0) {
        check.report(73, orientation_code);
    } else if (walk.limits.perpendicular_pair(direction, Vector{orientation[6], orientation[7], orientation[8]})) {
        MRSREF(2, check.element());
        MRSHSH(1, joint_checks::kDirection);
        check.report(kCheckModule, 157);
    }
    if (!attached_read) return check.report(73, 211);
    if (is_null(walk.attached)) return check.report(kCheckModule, 151);
    check_start_points(walk, own_type, 1);
    // Uses the points left by the call above, and runs before compare_shared, which may end the
    // check.
    check_range(walk);
    if (!compare_shared(walk, true)) return;
    check_own_pline(walk, true);
    if (!check_key(walk)) return;
    read_hanging_end(walk);
    compare_connection(walk);
    std::array<float, 12> transform{};
    if (!transform_by_frames(walk, transform)) return;
    compare_direction_and_position(walk, transform);
}

}  // namespace krv
