// A branch member against the open end of its branch: its specification
// chain, angle, p-points and connections, the gap, alignment, bore and
// connection type where it meets the open end, and the tube that follows
// its leave point; then its leave point becomes the open end.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/angle_checks.h"
#include "checks/consistency/branch_checks.h"
#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/element_walks.h"
#include "checks/consistency/shared_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "model/catalogue/catalogue_definitions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

using namespace datacon;

// One end of a component. The bore is as the p-point gives it until TEST turns it into a nominal
// bore, and the other values mean something only when found is set.
struct PointEnd {
    Vector position{};
    Vector direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
};

// Whether the element names the component as its head or tail.
bool names_component(const CheckReference& component) {
    // Works on the current element, so the caller must have gone to the connected element first. A
    // reference that cannot be read counts as no match, and one matching end is enough.
    CheckReference head{};
    CheckReference tail{};
    return (read_reference(name_code("HREF"), head) && EQREF(head, component)) ||
           (read_reference(name_code("TREF"), tail) && EQREF(tail, component));
}

void check_connections(int32_t type) {
    DCSTAT& state = check_state();
    // The checks below go to the connected elements; this brings the walk back to the component on
    // every return.
    const KeptStack kept;
    if (type == kAttachment) {
        int32_t kind = 0;
        if (!read_word(name_code("ATTY"), kind)) kind = 0;
        if (NDATTA(kind) == 0) COERR(88, 630);
        return;
    }
    const CheckReference component = state.curRef;
    CheckReference connected{};
    // A component with a readable single reference is finished here; the array is looked at only
    // when this read fails. An unset reference is an error just for the three types listed, the
    // others may leave it empty.
    if (read_reference(name_code("CREF"), connected)) {
        if (is_null(connected)) {
            if (type == name_code("OLET") || type == name_code("TEE") || type == name_code("VTWA")) COERR(32, 300);
        } else if (!go_to(connected)) {
            COERR(33, 310);
        } else if (!names_component(component)) {
            COERR(34, 320);
        }
        return;
    }
    std::array<int32_t, 2 * kConnectionArray> references{};
    // Goes in as the room available and comes back as the number read, hence the clamp before it
    // bounds the loop.
    int32_t count = static_cast<int32_t>(kConnectionArray);
    DGETFA(name_code("CRFA"), references, count);
    if (!kernel_ok()) return;
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kConnectionArray));
    for (int32_t j = 1; j <= count; ++j) {
        // These two points are joined along the branch and are checked by meet_open_end and the
        // tube checks. TEST must have set both numbers before this runs.
        if (j == state.arriveNum || j == state.leaveNum) continue;
        state.insertValue = j;
        // Entry j belongs to p-point j, counted from 1, and takes two words: j = 3 reads words 4
        // and 5.
        const CheckReference entry{references[static_cast<std::size_t>(2 * j - 2)],
                                   references[static_cast<std::size_t>(2 * j - 1)]};
        if (is_null(entry)) {
            int32_t connection = 0;
            int32_t status = 0;
            // An empty entry is reported only when the p-point's connection type could be read and
            // NDCONN answers 0 for it.
            GATWRQ(component, type, name_code("PPCO"), j, connection, status);
            db_clear_error();
            if (status == 0 && NDCONN(connection) == 0) COERR(35, 330);
            continue;
        }
        // Restores the position at the end of each pass, so every entry is looked up from the
        // component.
        const KeptStack each;
        if (!go_to(entry)) {
            COERR(36, 340);
        } else if (!names_component(component)) {
            COERR(37, 350);
        }
    }
}

// The gap, alignment, bore and type where the arrive point meets the open
// end.
void meet_open_end(const PointEnd& arrive) {
    const DCSTAT& state = check_state();
    const bool report_mode = !error_list().varMode;
    const Vector position = own_point(arrive.position);
    const Vector direction = own_direction(arrive.direction);
    const float d = distance(position, state.prevPos);
    datacon_debug(" DISTANCE P1,P2 ", d);
    // A distance of up to 1 counts as touching, and one of at least TUBE's length is long enough
    // for a tube. If TUBE gives 50, a distance of 30 is reported, while 0.5 and 60 are not.
    if (d > 1.0F && d < TUBE(state.prevBore)) {
        COERR(-38, 400);
        if (report_mode) {
            QADDST(d);
            QADNL();
        }
    }
    const float tolerance = representation_settings().angle_tolerance[0];
    // Runs from the open end to the arrive point, in the same coordinates as the distance.
    const Vector gap{position[0] - state.prevPos[0], position[1] - state.prevPos[1], position[2] - state.prevPos[2]};
    const Alignment fault = alignment(direction, state.prevDir, d, gap, direction, tolerance);
    if (fault.fault != AlignmentFault::none) {
        COERR(39, 410);
        if (report_mode) write_alignment_explanation(fault, tolerance);
    }
    if (std::abs(state.prevBore - arrive.bore) > kBoreSlack) COERR(40, 420);
    if (incompatible(state.prevConn, arrive.connection)) COERR(41, 430);
}

// Whether a tube follows the leave point: the next member (attachments
// passed over as the walk passes them) or the tail lies elsewhere.
bool tube_follows(const Vector& leave) {
    // Every search is preceded by a DRETUR, also after an attachment has been passed over. The
    // step limit ends a member list that leads back into itself, and the answer is then no tube.
    const DCSTAT& state = check_state();
    const KeptStack kept;
    DRETUR();
    if (!kernel_ok()) return false;
    for (int32_t step = 0; step < kDeepestWalk; ++step) {
        DFIND(kDbDirectionForward, 1);
        // No further member, so the branch tail is the next point. A leave point 250 away from it
        // has a tube, one 0.4 away has none.
        if (!kernel_ok()) return distance(leave, state.branchTailPos) >= 1.0F;
        int32_t type = 0;
        if (read_type(type) && skipped_attachment(type)) {
            DRETUR();
            if (!kernel_ok()) return false;
            continue;
        }
        Vector next{};
        int32_t err = 0;
        FINDP(next, err);
        // Without a position for the next member no tube is assumed, and so no tube errors are
        // raised on a guess.
        if (err != 0) return false;
        return distance(leave, next) >= 1.0F;
    }
    return false;
}

// The leave tube's specification and ends; the leave bore and type become
// the tube's.
void check_leave_tube(PointEnd& leave) {
    CheckReference tube{};
    read_reference(name_code("LSTU"), tube);
    if (is_null(tube)) return COERR(42, 500);
    int32_t kind = 0;
    const SpecificationStep step = catalogue_kind(tube, kind);
    if (step == SpecificationStep::unreachable) return COERR(43, 510);
    // Needs only a reachable specification, so it runs before the catalogue faults are reported
    // and is not lost when the catalogue reference is unset.
    CHLIMB(tube);
    if (step == SpecificationStep::catalogueUnset) return COERR(44, 520);
    if (step == SpecificationStep::catalogueUnreachable) return COERR(45, 530);
    if (kind != kTube) COERR(46, 540);
    float bore = 0.0F;
    int32_t connection = 0;
    if (!tube_end(tube, bore, connection)) return COERR(78, 350);
    if (std::abs(bore - leave.bore) > kBoreSlack) COERR(48, 600);
    if (incompatible(leave.connection, connection)) COERR(49, 610);
    // Taken over even when a mismatch was just reported: with a leave bore of 100 and a tube of
    // 80, the next member is compared with 80. The earlier returns leave the component's own
    // values in place.
    leave.bore = bore;
    leave.connection = connection;
}

}  // namespace

void TEST(int32_t type) {
    const DataconTrace trace("datacon/TEST");
    DCSTAT& state = check_state();
    state.reportType = kComponent;
    state.headerDone = false;
    int32_t fail = 0;
    CHOWNR(0, fail);
    if (fail != 0) COERR(21, 10);

    CheckReference specification{};
    read_reference(name_code("SPRE"), specification);
    int32_t kind = 0;
    const SpecificationStep chain = catalogue_kind(specification, kind);
    // Without a catalogue component there are no points to compare. Marking the open end as
    // unknown keeps the next member from being measured against the end before this one.
    if (chain != SpecificationStep::ok) {
        if (chain == SpecificationStep::unset) COERR(22, 100);
        if (chain == SpecificationStep::unreachable) COERR(23, 110);
        if (chain == SpecificationStep::catalogueUnset) COERR(24, 120);
        if (chain == SpecificationStep::catalogueUnreachable) COERR(25, 130);
        state.noPrevEnd = true;
        return;
    }
    if (kind != state.compCode) COERR(26, 140);

    if (type == name_code("WELD") || type == name_code("BEND") || type == name_code("ELBO")) {
        const float maximum_angle = representation_settings().maximum_angle;
        float angle = 0.0F;
        if (!read_real(name_code("ANGL"), angle)) angle = 0.0F;
        // The two inserts are set before any of the angle messages below can be raised.
        MRSREL(1, maximum_angle);
        MRSREL(2, angle);
        // Compared in whole hundredths, so rounding noise raises nothing: against a maximum of 90,
        // an angle of 90.004 passes and 90.01 is reported. Welds skip this limit but still go
        // through CHKANG.
        if (type != name_code("WELD") && std::lround(angle * 100.0F) > std::lround(maximum_angle * 100.0F)) {
            COERR(57, 740);
        }
        int32_t result = 0;
        float minimum = 0.0F;
        float maximum = 0.0F;
        CHKANG(type, specification, angle, result, minimum, maximum);
        if (result == 1) COERR(28, 740);
        if (result == 2) COERR(27, 740);
    }

    PointEnd arrive;
    PointEnd leave;
    PARRIV(arrive.position, arrive.direction, arrive.bore, arrive.connection, arrive.number, arrive.found);
    PLEAVE(leave.position, leave.direction, leave.bore, leave.connection, leave.number, leave.found);
    db_clear_error();
    // check_connections leaves out the points with these numbers, so they are set before it is
    // called.
    state.arriveNum = arrive.number;
    state.leaveNum = leave.number;
    // The open end keeps nominal bores, so both ends are converted before any comparison.
    arrive.bore = nominal_bore(arrive.bore);
    leave.bore = nominal_bore(leave.bore);
    state.arriveBore = arrive.bore;
    const bool points = arrive.found && leave.found;
    // With both points missing the open end becomes unknown. With just one missing the connections
    // are still checked, but the return further down leaves the open end where it was.
    if (!arrive.found && !leave.found) {
        MRSREF(1, specification);
        COERR(29, 150);
        state.noPrevEnd = true;
    } else if (!arrive.found) {
        COERR(30, 200);
    } else if (!leave.found) {
        COERR(31, 210);
    } else {
        CHSKEY(specification, type);
        CHLIMB(specification);
    }

    check_connections(type);
    const Vector leave_position = own_point(leave.position);
    const Vector leave_direction = own_direction(leave.direction);
    if (!state.noPrevEnd && arrive.found) meet_open_end(arrive);
    if (!points) return;

    // A copy, because check_leave_tube overwrites bore and connection type with the tube's.
    PointEnd tube_leave = leave;
    if (tube_follows(leave_position)) check_leave_tube(tube_leave);
    if (state.branchSpecRef[0] != 0) {
        float bore = tube_leave.bore;
        std::array<float, 40> parameters{};
        int32_t count = 0;
        int32_t status = 0;
        SELIPA(state.branchSpecRef, state.branchSpecValue, bore, parameters, count, status);
        db_clear_error();
        if (status != 0) COERR(56, 620);
    }
    // Moved last, since the checks above compare with the old open end. Position and direction are
    // the component's, bore and connection type the tube's if one was read. Clearing noPrevEnd
    // lets comparison resume after a broken member: the member after this one is measured again.
    state.prevPos = leave_position;
    state.prevDir = leave_direction;
    state.prevConn = tube_leave.connection;
    state.prevBore = tube_leave.bore;
    state.noPrevEnd = false;
}

}  // namespace krv
