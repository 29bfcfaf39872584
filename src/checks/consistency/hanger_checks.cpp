// The checks of a hanger: its two ends against the fittings they hang from,
// each of its components against its neighbours and the tube that fills a
// gap, and a load element against its fitting.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_geometry.h"
#include "checks/consistency/structure_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv {

// Named, not anonymous: the checks' library is built in batches of files,
// and the other structural checks have helpers of the same names.
namespace hanger_checks {

using namespace datacon;

constexpr int32_t kStructure = name_code("STRU");
constexpr int32_t kTubeDescription = name_code("LSRO");
// Ends closer than this are joined directly.
constexpr float kJoined = 1.0F;

// One end of a hanger as it names its fitting.
struct HangerEnd {
    // These four are the name codes of attributes, not their values. check_hanger_end reads the
    // values from the hanger.
    int32_t fitting;
    int32_t connection;
    int32_t point;
    int32_t bore;
    // The text insert that tells message 183 which end is meant.
    const char* letter;
};
constexpr std::array<HangerEnd, 2> kHangerEnds{{
    {name_code("HREF"), name_code("HCON"), name_code("HPOS"), name_code("HBOR"), "H"},
    {name_code("TREF"), name_code("TCON"), name_code("TPOS"), name_code("TBOR"), "T"},
}};

// Position and direction are in the frame of the element they were read from, so the two ends of a
// gap can only be compared after one has been carried into the other's frame.
struct EndPoint {
    Vector position{};
    Vector direction{};
    float bore = 0.0F;
    int32_t connection = 0;
};

// The bore and connection type of the last tube a component's leave side
// met, kept for the next component's arrive side.
struct KeptTube {
    // Already passed through nominal_bore, unlike the bore of an EndPoint, so it is compared as it
    // stands.
    float bore = 0.0F;
    int32_t connection = 0;
};
// This state outlives a single CHHCOM call: the leave side of one component writes it and the
// arrive side of the next reads it. The components of a hanger therefore have to be checked in
// member order.
KeptTube& kept_tube() {
    static KeptTube tube;
    return tube;
}

bool same_reference(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    return a[0] == b[0] && a[1] == b[1];
}

// A component check's report whose reference insert is another element;
// the checked element is named again afterwards.
void component_report_about(std::span<const int32_t, 2> other, std::span<const int32_t, 2> self, int32_t msgno,
                            int32_t code) {
    MRSREF(1, other);
    COERR(msgno, code);
    MRSREF(1, self);
}

// The transform from b's frame into a's, the unit transform when it cannot
// be formed.
std::array<float, 12> transform_or_unit(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    std::array<float, 12> transform{};
    // With the unit transform a point keeps its coordinates, so the tests go on as if the two
    // frames coincided.
    if (!transform_between(transform, a, b)) transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    return transform;
}

// The p-point of the fitting an end hangs from, for the end's tests; false
// (after its report, or quietly when the fitting offers no p-point) when
// there is none to test.
bool fitting_point(StructuralCheck& check, const HangerEnd& end, std::span<const int32_t, 2> fitting, int32_t type,
                   int32_t connection, float bore, Vector& position) {
    // The fitting must be current, because the arrive and leave numbers are read from it. Wrong
    // connections or bores are reported but still give true, so the position is tested as well.
    Vector direction{};
    float point_bore = 0.0F;
    int32_t point_connection = 0;
    int32_t status = 0;
    // A plain fitting offers its p-point 1. Its connection must be equal to the hanger's, and its
    // bore is not compared.
    if (type == kFitting) {
        CPOIN1(1, direction, position, point_bore, point_connection, true, status);
        if (!kernel_ok() || status != 0) {
            component_report_about(fitting, check.element(), 29, 150);
            return false;
        }
        if (point_connection != connection) {
            MRSREF(2, fitting);
            check.report(kCheckModule, 163);
        }
        return true;
    }
    std::vector<int32_t> list(kConnectionArray);
    int32_t count = static_cast<int32_t>(list.size());
    GATIAR(fitting, type, name_code("PPLS"), list, count, status);
    if (!kernel_ok() || status != 0 || count <= 0) {
        component_report_about(fitting, check.element(), 29, 150);
        return false;
    }
    int32_t arrive = 0;
    int32_t leave = 0;
    read_word(name_code("ARRI"), arrive);
    read_word(name_code("LEAV"), leave);
    // Keeps the end of the search inside the vector if the count comes back larger than its size.
    count = std::min(count, static_cast<int32_t>(list.size()));
    const auto listed = list.begin() + count;
    // The hanger takes the first p-point that is neither the arrive nor the leave point. For a
    // list of 1, 2, 3 with arrive 1 and leave 2, the third entry is chosen.
    const auto chosen =
        std::find_if(list.begin(), listed, [&](int32_t entry) { return entry != arrive && entry != leave; });
    if (chosen == listed) return false;
    // PPOINT is given the one-based place in the list, not the entry found there.
    const auto number = static_cast<int32_t>(chosen - list.begin()) + 1;
    PPOINT(number, position, direction, point_bore, point_connection, 0, status);
    if (!kernel_ok() || status != 0) return false;
    if (incompatible(point_connection, connection)) {
        MRSREF(2, fitting);
        check.report(kCheckModule, 163);
    }
    if (std::abs(nominal_bore(bore) - nominal_bore(point_bore)) > kBoreSlack) {
        MRSNCH(1, end.letter, 1);
        // Message 183 names the fitting in insert 1, so the hanger is put back there straight
        // afterwards.
        MRSREF(1, fitting);
        check.report(kCheckModule, 183);
        MRSREF(1, check.element());
    }
    return true;
}

// The step back comes first because the previous end may have left its fitting current, and all
// four attributes are read from the hanger. An end without a reachable fitting of a known type is
// passed over without a report.
void check_hanger_end(StructuralCheck& check, const HangerEnd& end) {
    check.back();
    CheckReference fitting{};
    int32_t connection = 0;
    Vector point{};
    float bore = 0.0F;
    read_reference(end.fitting, fitting);
    read_word(end.connection, connection);
    read_three(end.point, point);
    read_real(end.bore, bore);
    int32_t type = 0;
    if (is_null(fitting) || !go_to(fitting) || !read_type(type)) return;
    if (type != kFitting && type != kAttachment) return;
    CheckReference hangs{};
    read_reference(kHangsFrom, hangs);
    // The fitting must name this hanger in return. If it does not, comparing connections and
    // positions would mean nothing, so the end is finished here.
    if (!same_reference(hangs, check.element())) {
        MRSREF(2, fitting);
        return check.report(kCheckModule, 164);
    }
    Vector position{};
    if (!fitting_point(check, end, fitting, type, connection, bore, position)) return;

    CheckReference frame = fitting;
    // For these types the position is taken in the frame of the structure above. If the climb
    // fails, the fitting's own frame stays in use.
    if (IFCOMP(type) == 1) {
        const KeptStack kept;
        int32_t status = 0;
        CLIMB(kStructure, status);
        if (status == 0 && kernel_ok()) read_own(frame);
    }
    std::array<float, 12> transform{};
    if (!transform_between(transform, check.element(), frame)) return check.report(73, 216);
    // The fitting's point is carried into the hanger's frame, in which the hanger's own end point
    // is given.
    if (distance(carried_point(transform, position), point) > GETTOL()) {
        MRSREF(2, fitting);
        check.report(kCheckModule, 159);
    }
}

// The member before (step -1) or after (step 1) the component in its
// hanger; the hanger itself at either end.
CheckReference neighbour(const CheckReference& component, const CheckReference& hanger, int step) {
    std::vector<CheckReference> members;
    {
        const KeptStack kept;
        if (!go_to(hanger)) return hanger;
        // Each DRETUR steps back to the hanger, so the next DFIND counts from the same owner
        // again. The walk ends at the first member that cannot be found or read, and at
        // kDeepestWalk at the latest.
        for (int32_t n = 1; n <= kDeepestWalk; ++n) {
            DFIND(kDbDirectionFromStart, n);
            CheckReference member{};
            if (!kernel_ok() || !read_own(member)) break;
            members.push_back(member);
            DRETUR();
            if (!kernel_ok()) break;
        }
    }
    const auto at = std::find(members.begin(), members.end(), component);
    if (at == members.end()) return hanger;
    // With members A, B, C, stepping forward from B gives index 2, which is C. Forward from C
    // gives 3 and back from A gives -1, and both return the hanger, which callers take as the sign
    // of an end.
    const auto index = (at - members.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(members.size())) return hanger;
    return members[static_cast<std::size_t>(index)];
}

// The short-gap report of a component end: in report mode the gap follows
// on the line.
void short_gap(int32_t msgno, float gap) {
    // COERR is called in both modes, but in variable mode there is no report line for the gap to
    // follow.
    COERR(msgno, 400);
    if (error_list().varMode) return;
    QADDST(gap);
    QADNL();
}

void alignment_report(int32_t msgno, int32_t code, const Alignment& fault, float tolerance) {
    if (fault.fault == AlignmentFault::none) return;
    COERR(msgno, code);
    if (!error_list().varMode) write_alignment_explanation(fault, tolerance);
}

// The arrive side of the component: the previous member's leave end, or the
// hanger head, across the gap. False when the check ends there.
bool check_arrive_side(const CheckReference& component, const CheckReference& hanger, float tolerance) {
    // False means that an end could not be read, and CHHCOM then leaves out the leave side too.
    // Misfits are reported and still give true.
    EndPoint arrive;
    int32_t number = 0;
    bool found = false;
    PARRIV(arrive.position, arrive.direction, arrive.bore, arrive.connection, number, found);
    kernel_ok();
    if (!found) {
        COERR(30, 200);
        return false;
    }
    const CheckReference previous = neighbour(component, hanger, -1);
    const bool from_hanger = same_reference(previous, hanger);
    EndPoint left;
    {
        const KeptStack kept;
        if (!go_to(previous)) return false;
        if (from_hanger) {
            IHEAD(left.position, left.direction, left.bore, left.connection, number, found);
        } else {
            PLEAVE(left.position, left.direction, left.bore, left.connection, number, found);
        }
        kernel_ok();
    }
    if (!found) {
        COERR(31, 210);
        return false;
    }
    const float nominal_arrive = nominal_bore(arrive.bore);
    const float nominal_left = nominal_bore(left.bore);
    const std::array<float, 12> transform = transform_or_unit(component, previous);
    const Vector gap_vector = difference(carried_point(transform, left.position), arrive.position);
    const float gap = length(gap_vector);
    // Suppose TUBE gives 50 for this bore. A gap of 0.4 counts as joined, 30 is reported as too
    // short for a tube, and 80 passes. A gap of exactly 1 is not reported as short, but is treated
    // below as filled by a tube.
    if (gap > kJoined && gap < TUBE(left.bore)) short_gap(-179, gap);
    // At the hanger's head only the connection is compared, not the bore.
    if (from_hanger) {
        if (incompatible(left.connection, arrive.connection)) {
            MRSNCH(1, "H", 1);
            COERR(72, 230);
        }
    } else if (gap < kJoined) {
        if (incompatible(left.connection, arrive.connection)) COERR(41, 430);
        if (std::abs(nominal_arrive - nominal_left) > kBoreSlack) COERR(181, 420);
    } else {
        // Across a real gap the component meets the tube and not the previous member, so it is
        // compared with the tube kept by that member's leave side.
        const KeptTube& tube = kept_tube();
        if (incompatible(tube.connection, arrive.connection)) COERR(41, 430);
        if (std::abs(nominal_arrive - tube.bore) > kBoreSlack) COERR(181, 420);
    }
    const Vector carried = carried_direction(transform, left.direction);
    alignment_report(39, 410, alignment(carried, arrive.direction, gap, gap_vector, carried, tolerance), tolerance);
    return true;
}

// The tube that fills the gap after the component: its catalogue end is
// kept for the next component and tested against the leave end.
void check_gap_tube(const CheckReference& component, const EndPoint& leave) {
    // A missing link in the chain from description to catalogue end has its own message and ends
    // the test. The kept tube is written only once APPOIN has succeeded.
    CheckReference tube{};
    read_reference(kTubeDescription, tube);
    if (is_null(tube)) return COERR(184, 500);
    CheckReference catalogue{};
    {
        const KeptStack kept;
        if (!go_to(tube)) return COERR(185, 510);
        read_reference(kCatalogueReference, catalogue);
    }
    if (is_null(catalogue)) return COERR(186, 520);
    EndPoint end;
    int32_t status = 0;
    APPOIN(tube, 1, end.position, end.direction, end.bore, end.connection, 0, status);
    if (!kernel_ok() || status != 0) return COERR(187, 550);
    KeptTube& kept = kept_tube();
    // Stored before the two comparisons, so the next component is tested against this tube even
    // when it does not fit the leave end here.
    kept.bore = nominal_bore(end.bore);
    kept.connection = end.connection;
    if (incompatible(kept.connection, leave.connection)) COERR(188, 610);
    if (std::abs(kept.bore - nominal_bore(leave.bore)) > kBoreSlack) COERR(189, 600);
    go_to(component);
}

// Only the last component has its gap and alignment tested here, against the hanger's tail.
// Between two members that is left to the arrive side of the next one, which avoids reporting the
// same gap twice.
void check_leave_side(const CheckReference& component, const CheckReference& hanger, float tolerance) {
    EndPoint leave;
    int32_t number = 0;
    bool found = false;
    PLEAVE(leave.position, leave.direction, leave.bore, leave.connection, number, found);
    kernel_ok();
    if (!found) return COERR(31, 210);
    const float nominal_leave = nominal_bore(leave.bore);
    const CheckReference next = neighbour(component, hanger, 1);
    if (same_reference(next, hanger)) {
        EndPoint tail;
        {
            const KeptStack kept;
            if (!go_to(hanger)) return;
            TAIL(tail.position, tail.direction, tail.bore, tail.connection, number, found);
            kernel_ok();
        }
        const std::array<float, 12> transform = transform_or_unit(component, hanger);
        const Vector gap_vector = difference(leave.position, carried_point(transform, tail.position));
        const float gap = length(gap_vector);
        if (gap > kJoined && gap < TUBE(leave.bore)) short_gap(-180, gap);
        if (incompatible(leave.connection, tail.connection)) {
            MRSNCH(1, "T", 1);
            COERR(72, 230);
        }
        // The tail's bore is compared, which check_arrive_side does not do at the head.
        if (std::abs(nominal_bore(tail.bore) - nominal_leave) > kBoreSlack) COERR(182, 420);
        const Vector carried = carried_direction(transform, tail.direction);
        return alignment_report(51, 710, alignment(carried, leave.direction, gap, gap_vector, leave.direction, tolerance),
                                tolerance);
    }
    EndPoint arrive;
    {
        const KeptStack kept;
        if (!go_to(next)) return;
        PARRIV(arrive.position, arrive.direction, arrive.bore, arrive.connection, number, found);
        kernel_ok();
    }
    // No report is needed, since the next component reports its missing arrive point (30, 200) in
    // its own check.
    if (!found) return;
    const std::array<float, 12> transform = transform_or_unit(component, next);
    // The limit is the same as in check_arrive_side: below 1 the members touch and no tube is
    // looked up, and from 1 upwards the next component expects a kept tube.
    if (length(difference(leave.position, carried_point(transform, arrive.position))) < kJoined) return;
    check_gap_tube(component, leave);
}

}  // namespace hanger_checks

using namespace hanger_checks;

void CHHANG(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHHANG");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type) || own_type != kHanger) return;
    // Component reports name the hanger, not whatever element went before.
    check_state().curRef = {reference[0], reference[1]};
    // Both ends are checked whatever the first one finds.
    for (const HangerEnd& end : hanger_checks::kHangerEnds) hanger_checks::check_hanger_end(check, end);
    check.back();
}

// The load element and its fitting must name each other, and the fitting's origin must fall on the
// origin of the load's frame.
void CHLOAP(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHLOAP");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    if (!check.entered() || !read_type(own_type) || own_type != hanger_checks::kLoad) return;
    CheckReference fitting{};
    read_reference(hanger_checks::kHangsFrom, fitting);
    if (is_null(fitting)) return check.report(kCheckModule, 165);
    int32_t fitting_type = 0;
    if (!go_to(fitting) || !read_type(fitting_type)) return check.back();
    CheckReference hangs{};
    read_reference(hanger_checks::kHangsFrom, hangs);
    // A wrong type and a fitting that names another element share message 164.
    if (fitting_type != kFitting || !hanger_checks::same_reference(hangs, check.element())) {
        check.back();
        MRSREF(2, fitting);
        return check.report(kCheckModule, 164);
    }
    Vector origin{};
    int32_t status = 0;
    PICOPS(origin, status);
    if (!kernel_ok() || status != 0) {
        check.back();
        return check.report(73, 211);
    }
    CheckReference fitting_frame{};
    // Taken while the fitting is still current. The load's frame can only follow after
    // check.back().
    const bool have_fitting_frame = frame_element(fitting_frame);
    check.back();
    CheckReference load_frame{};
    const bool have_load_frame = frame_element(load_frame);
    std::array<float, 12> transform{};
    if (!have_fitting_frame || !have_load_frame || !transform_between(transform, load_frame, fitting_frame)) {
        return check.report(73, 126);
    }
    // The origin is now in the load's frame, so its distance from zero is the misplacement. An
    // origin carried to (0, 3, 4) is off by 5.
    if (distance(carried_point(transform, origin), Vector{}) > GETTOL()) {
        MRSREF(2, fitting);
        check.report(kCheckModule, 159);
    }
}

void CHHCOM(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHHCOM");
    const CheckReference component{reference[0], reference[1]};
    check_state().curRef = component;
    StructuralCheck check(reference, type);
    if (!check.entered()) return;
    CheckReference hanger{};
    read_owner(hanger);
    const float tolerance = representation_settings().angle_tolerance[0];
    if (!hanger_checks::check_arrive_side(component, hanger, tolerance)) return;
    // The arrive side may have moved away, and PLEAVE reads from the current element, so the
    // component is made current again.
    check.back();
    hanger_checks::check_leave_side(component, hanger, tolerance);
}

}  // namespace krv
