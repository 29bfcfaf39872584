// The check of a section: its length and end directions, the line between
// the joints at its ends against its own axis, the joints at its ends
// against the section, and the section against what it is attached to.
#include <array>
#include <cmath>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_checks.h"
#include "checks/consistency/structure_geometry.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv {

// Named, not anonymous: the checks' library is built in batches of files,
// and the other structural checks have helpers of the same names.
namespace section_check {

using namespace datacon;

constexpr float kShortest = 0.00001F;
constexpr int32_t kPlineNotFound = 9;
constexpr int32_t kStoredPositionNode = name_code("PNOD");
constexpr int32_t kSpecificationComponent = name_code("SPCO");

// One end of the section with the joint there.
struct SectionEnd {
    int32_t joint_attribute;
    int32_t direction_attribute;
    int32_t connection_attribute;
    bool start;
    CheckReference joint{};
    Vector point{};
    Vector direction{};
    int32_t connection = 0;
    Vector pline_point{};
    bool pline_point_usable = false;
};

// The report of a section whose line stays open for a length.
void report_length(StructuralCheck& check, float length) {
    check.report(kCheckModule, -152);
    if (error_list().varMode) return;
    QADDST(length);
    QADNL();
}

// Step 4: the point of the end: its joint's node carried into the section's
// frame, or the section's own end. False (after its report) when the check
// ends.
bool end_point(StructuralCheck& check, SectionEnd& end, const Vector& own) {
    end.point = own;
    if (is_null(end.joint)) return true;
    CheckReference node{};
    if (!go_to(end.joint) || !read_owner(node) || !go_to(node)) {
        check.back();
        return true;
    }
    int32_t node_type = 0;
    read_type(node_type);
    Vector point{};
    if (node_type == kStoredPositionNode) {
        read_three(name_code("NPOS"), point);
    } else {
        int32_t status = 0;
        PISNPS(node, point, status);
        kernel_ok();
        if (status != 0) {
            check.back();
            check.report(73, status);
            return false;
        }
    }
    CheckReference node_frame{};
    const bool have_node_frame = frame_element(node_frame);
    check.back();
    CheckReference section_frame{};
    const bool have_section_frame = frame_element(section_frame);
    std::array<float, 12> transform{};
    if (have_node_frame && have_section_frame && transform_between(transform, section_frame, node_frame)) {
        end.point = carried_point(transform, point);
    } else {
        end.point = point;
        check.report(73, 216);
    }
    return true;
}

// Step 6 for one end: the joint names the section back, the angles agree,
// and the element whose connection type must match the section's end does.
// False when the check ends.
bool check_end_joint(StructuralCheck& check, const SectionEnd& end, int32_t section_angle) {
    MRSREF(2, end.joint);
    CheckReference hangs{};
    int32_t joint_angle = 0;
    CheckReference matching{};
    if (go_to(end.joint)) {
        read_reference(name_code("CREF"), hangs);
        read_word(name_code("BANG"), joint_angle);
        read_reference(name_code("SPRE"), matching);
    }
    check.back();
    if (hangs != CheckReference{check.element()[0], check.element()[1]}) check.report(kCheckModule, 164);
    if (!angles_agree((end.start ? -joint_angle : joint_angle) + section_angle)) check.report(kCheckModule, 167);
    if (is_null(matching)) {
        MRSREF(1, end.joint);
        check.report(kCheckModule, 151);
        MRSREF(1, check.element());
        return true;
    }
    int32_t connection = 0;
    if (!go_to(matching)) {
        check.back();
        check.report(kCheckModule, 231);
        return false;
    }
    int32_t matching_type = 0;
    read_type(matching_type);
    if (matching_type == kSpecificationComponent) {
        CheckReference attached{};
        read_reference(name_code("CATR"), attached);
        if (!is_null(attached) && go_to(attached)) read_word(kStructuralConnection, connection);
    } else {
        read_word(kStructuralConnection, connection);
    }
    check.back();
    if (connection != end.connection) check.report(kCheckModule, 163);
    return true;
}

// Step 8 for one end: the joint there in the section's frame.
void check_joint_geometry(StructuralCheck& check, const SectionEnd& end, const Vector& section_end,
                          const Vector& axis, const StructureLimits& limits, int32_t key) {
    MRSREF(2, end.joint);
    CheckReference joint_frame{};
    bool have_joint_frame = false;
    Vector direction{};
    int32_t joint_key = 0;
    int32_t joint_type = 0;
    if (go_to(end.joint)) {
        have_joint_frame = frame_element(joint_frame);
        read_three(name_code("CUTP"), direction);
        read_word(name_code("JLIN"), joint_key);
        read_type(joint_type);
    }
    check.back();
    CheckReference section_frame{};
    const bool have_section_frame = frame_element(section_frame);
    std::array<float, 12> transform{};
    if (!have_joint_frame || !have_section_frame || !transform_between(transform, section_frame, joint_frame)) {
        return check.report(73, 216);
    }
    Vector joint_pline_end{};
    bool joint_pline_end_usable = false;
    if (joint_key <= 0) {
        MRSREF(1, end.joint);
        check.report(kCheckModule, 171);
        MRSREF(1, check.element());
    } else {
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
        int32_t status = 0;
        int32_t read_status = 0;
        if (go_to(end.joint)) {
            PIPLID(joint_key, pline, set, status);
            kernel_ok();
            if (status == 0 && !is_null(pline)) {
                PIPLEN(pline, joint_pline_end, read_status);
                kernel_ok();
            }
        }
        check.back();
        if (status != 0 || is_null(pline)) {
            MRSHSH(1, joint_key);
            MRSREF(1, end.joint);
            check.report(kCheckModule, 160);
            MRSREF(1, check.element());
        } else if (read_status != 0) {
            check.report(73, read_status);
        } else {
            joint_pline_end_usable = true;
        }
    }
    std::array<float, 18> points{};
    int32_t code = 0;
    PISTPT(end.joint, joint_type, points, code);
    kernel_ok();
    check.back();
    if (code != 0) {
        check.report(73, code);
    } else if (distance(carried_point(transform, Vector{points[15], points[16], points[17]}), section_end) >
               check_options().eccDistTol) {
        check.report(kCheckModule, 154);
    }
    const Vector carried = carried_direction(transform, direction);
    if (!limits.parallel_pair(carried, end.direction)) {
        MRSHSH(1, end.direction_attribute);
        MRSHSH(2, name_code("CUTP"));
        check.report(kCheckModule, 158);
    }
    if (limits.perpendicular_pair(carried, axis)) {
        MRSREF(1, end.joint);
        MRSREF(2, check.element());
        MRSHSH(1, name_code("CUTP"));
        check.report(kCheckModule, 156);
        MRSREF(1, check.element());
    }
    if (joint_pline_end_usable && end.pline_point_usable &&
        distance(carried_point(transform, joint_pline_end), end.pline_point) > GETTOL()) {
        MRSHSH(1, key);
        MRSHSH(2, joint_key);
        MRSREF(2, end.joint);
        check.report(kCheckModule, 153);
    }
}

}  // namespace section_check

using namespace section_check;

void CHSECT(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHSECT");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type) || (own_type != kSection && own_type != kGenericSection)) return;
    const StructureLimits limits = structure_limits();
    Vector start{};
    Vector end{};
    Vector start_direction{};
    Vector end_direction{};
    read_three(name_code("POSS"), start);
    read_three(name_code("POSE"), end);
    read_three(name_code("DRNS"), start_direction);
    read_three(name_code("DRNE"), end_direction);

    // Steps 1 to 3: the axis, the length, the end directions.
    Vector axis = difference(end, start);
    const float span = length(axis);
    if (span > section_check::kShortest) axis = {axis[0] / span, axis[1] / span, axis[2] / span};
    if (span < section_check::kShortest) {
        section_check::report_length(check, span);
        axis = start_direction;
    } else if (!LENGOK(own_type, span)) {
        section_check::report_length(check, span);
    }
    const auto perpendicular = [&](int32_t attribute) {
        MRSREF(2, check.element());
        MRSHSH(1, attribute);
        check.report(kCheckModule, 156);
    };
    if (span >= section_check::kShortest && limits.perpendicular_pair(start_direction, axis)) perpendicular(name_code("DRNS"));
    if (limits.perpendicular_pair(end_direction, axis)) perpendicular(name_code("DRNE"));
    if (span >= section_check::kShortest && dot(axis, start_direction) <= section_check::kShortest) {
        MRSHSH(1, name_code("DRNS"));
        check.report(kCheckModule, 170);
    }
    if (dot(axis, end_direction) >= section_check::kShortest) {
        MRSHSH(1, name_code("DRNE"));
        check.report(kCheckModule, 170);
    }

    // Steps 4 and 5: the line between the end points against the axis.
    std::array<section_check::SectionEnd, 2> ends{{
        {name_code("JOIS"), name_code("DRNS"), name_code("CTYS"), true},
        {name_code("JOIE"), name_code("DRNE"), name_code("CTYE"), false},
    }};
    ends[0].direction = start_direction;
    ends[1].direction = end_direction;
    for (section_check::SectionEnd& e : ends) {
        read_reference(e.joint_attribute, e.joint);
        read_word(e.connection_attribute, e.connection);
    }
    if (!section_check::end_point(check, ends[0], start) || !section_check::end_point(check, ends[1], end)) return;
    if (is_null(ends[0].joint) && is_null(ends[1].joint)) check.report(kCheckModule, 165);
    const Vector line = difference(ends[1].point, ends[0].point);
    const float line_length = length(line);
    if (line_length <= section_check::kShortest) {
        check.report(kCheckModule, 172);
    } else if (SACOS(dot(axis, line) / line_length) > check_options().eccAngleTol) {
        check.report(kCheckModule, 155);
    }

    // Step 6: the joints at the ends.
    int32_t section_angle = 0;
    read_word(name_code("BANG"), section_angle);
    for (const section_check::SectionEnd& e : ends) {
        if (!is_null(e.joint) && !section_check::check_end_joint(check, e, section_angle)) return;
    }

    // Step 7: the element the section is attached to, and its p-line.
    CheckReference attached{};
    int32_t status = 0;
    GATRF1(check.element(), own_type, name_code("CATR"), attached, status);
    if (!kernel_ok() || status != 0) return check.report(73, 211);
    if (is_null(attached)) return check.report(kCheckModule, 151);
    int32_t theirs = 0;
    if (!go_to(attached)) {
        check.back();
        return check.report(kCheckModule, 231);
    }
    theirs = shared_value(attached);
    check.back();
    int32_t mine = 0;
    mine = shared_value(check.element());
    if (shared_values_differ(mine, theirs)) {
        MRSHSH(1, mine);
        MRSHSH(2, theirs);
        check.report(kCheckModule, 166);
    }
    {
        int32_t own_key = 0;
        std::array<int32_t, 2> own_pline{};
        std::array<int32_t, 2> own_set{};
        int32_t code = 0;
        PINAID(own_key, own_pline, own_set, code);
        kernel_ok();
        check.back();
        if (code == 0 && is_null(own_pline)) code = section_check::kPlineNotFound;
        if (code == section_check::kPlineNotFound) {
            MRSHSH(1, own_key);
            check.report(kCheckModule, 160);
        }
    }
    int32_t key = 0;
    read_word(name_code("JLIN"), key);
    if (key <= 0) return check.report(kCheckModule, 171);
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    int32_t found = 0;
    PIPLID(key, pline, set, found);
    kernel_ok();
    check.back();
    if (found == section_check::kPlineNotFound || (found == 0 && is_null(pline))) {
        MRSHSH(1, key);
        return check.report(kCheckModule, 160);
    }
    if (found == 0) {
        int32_t code = 0;
        PIPLST(pline, ends[0].pline_point, code);
        kernel_ok();
        check.back();
        if (code != 0) {
            check.report(73, code);
        } else {
            ends[0].pline_point_usable = true;
        }
        code = 0;
        PIPLEN(pline, ends[1].pline_point, code);
        kernel_ok();
        check.back();
        if (code != 0) {
            check.report(73, code);
        } else {
            ends[1].pline_point_usable = true;
        }
    }

    // Step 8: the joints at the ends in the section's frame.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (is_null(ends[i].joint)) continue;
        section_check::check_joint_geometry(check, ends[i], i == 0 ? start : end, axis, limits, key);
    }
}

}  // namespace krv
