// A branch opened and closed: its head and tail against what they are
// connected to, the tube that follows the head, and the open end against
// the tail once the last member is tested.
#include <cmath>

#include "checks/consistency/branch_checks.h"
#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/shared_checks.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "model/catalogue/catalogue_definitions.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

namespace {

using namespace datacon;

// This is the cosine of about 0.1 degrees. It is compared with the absolute value of a dot
// product, so two directions pass whether they point the same way or opposite ways.
constexpr float kParallel = 0.9999983F;

// One end as the branch stores it. After read_end the direction has been through unit and the bore
// is nominal, but position and direction are still in the branch's own frame until own_point and
// own_direction convert them.
struct BranchEnd {
    Vector position{};
    Vector direction{0, 0, 1};
    float bore = 0.0F;
    int32_t connection = 0;
    CheckReference reference{};
};

// Reads from the current element, which must be the branch. Any value other than kHead selects the
// tail attributes. A bore or connection that cannot be read becomes 0.
BranchEnd read_end(int32_t end) {
    const bool head = end == kHead;
    BranchEnd read;
    read_three((head ? name_code("HPOS") : name_code("TPOS")), read.position);
    read_three((head ? name_code("HDIR") : name_code("TDIR")), read.direction);
    read.direction = unit(read.direction);
    if (!read_real((head ? name_code("HBOR") : name_code("TBOR")), read.bore)) read.bore = 0.0F;
    read.bore = nominal_bore(read.bore);
    if (!read_word((head ? name_code("HCON") : name_code("TCON")), read.connection)) read.connection = 0;
    read_reference((head ? name_code("HREF") : name_code("TREF")), read.reference);
    return read;
}

// The end against the partner end TSTCON found (the open end fields).
void compare_with_partner(const BranchEnd& end, const Vector& converted, const std::array<int32_t, 5>& name) {
    const DCSTAT& state = check_state();
    const Vector negated{-end.direction[0], -end.direction[1], -end.direction[2]};
    const Vector own_dir = own_direction(negated);
    const float dot = own_dir[0] * state.prevDir[0] + own_dir[1] * state.prevDir[1] + own_dir[2] * state.prevDir[2];
    if (std::abs(dot) < kParallel) BRERR(69, name, 200);
    if (distance(state.prevPos, converted) > 1.0F) BRERR(70, name, 210);
    if (std::abs(state.prevBore - end.bore) > kBoreSlack) BRERR(71, name, 220);
    // The geometry and bore tests above need only the partner fields. The connection test also
    // needs the type of the referenced element, so a null reference ends the work here.
    if (is_null(end.reference)) return;
    const KeptStack kept;
    int32_t type = 0;
    if (!go_to(end.reference) || !read_type(type)) return;
    // A partner that is itself a branch is left to BRACON. For another type the two connection
    // words must be equal.
    if (type == kBranch) return BRACON(error_list().branchRef, end.connection, name);
    if (end.connection != state.prevConn) BRERR(72, name, 230);
}

// The point the head tube runs to: the first member's position, or the
// tail; false when no position can be had.
bool head_tube_end(Vector& point) {
    const KeptStack kept;
    // Looks for the first member. When none is found the tube is taken to run straight to the
    // tail, whose stored position must first be put in the owner's frame.
    DFIND(kDbDirectionFromStart, 1);
    if (kernel_ok()) {
        int32_t err = 0;
        FINDP(point, err);
        return err == 0;
    }
    Vector tail{};
    read_three(name_code("TPOS"), tail);
    point = own_point(tail);
    return true;
}

}  // namespace

// The branch must be current on entry. The prev fields serve twice: TSTCON leaves each end's
// partner in them, and at the end they take the branch's own open head. That final assignment must
// therefore stay after both comparisons, or the tail's partner would overwrite the open end.
void STBRAN() {
    const DataconTrace trace("datacon/STBRAN");
    DCSTAT& state = check_state();
    DCERRL& list = error_list();
    // ENDBRA derives its report indent from this value once the members have been tested.
    state.endIndent = state.indent;
    state.branchOk = false;
    // Set before TSTCON so that a false value afterwards means a partner was found for the head.
    state.noPrevEnd = true;
    state.reportType = kBranch;
    read_own(list.branchRef);

    // The head.
    const std::array<int32_t, 5> head_name = branch_check_name(kHead);
    state.endKind = kHead;
    const BranchEnd head = read_end(kHead);
    TSTCON(kHead, head.reference);
    // The open end starts with the head's own bore and connection. Both are replaced further down
    // if a head tube is read successfully.
    state.arriveBore = head.bore;
    int32_t open_connection = head.connection;
    CheckReference head_tube{};
    read_reference(name_code("HSTU"), head_tube);
    read_reference(name_code("ISPE"), state.branchSpecRef);
    if (!read_real(name_code("TEMP"), state.branchSpecValue)) state.branchSpecValue = 0.0F;
    state.branchHeadPos = own_point(head.position);
    state.branchHeadDir = own_direction(head.direction);
    // Kept in a local because the flag gets a new meaning at the end of this routine, and the tube
    // tests below still need the answer for the head.
    const bool head_partner = !state.noPrevEnd;
    if (head_partner) compare_with_partner(head, state.branchHeadPos, head_name);

    // The tube that follows the head.
    Vector tube_to{};
    if (head_tube_end(tube_to)) {
        const float dx = tube_to[0] - state.branchHeadPos[0];
        const float dy = tube_to[1] - state.branchHeadPos[1];
        const float dz = tube_to[2] - state.branchHeadPos[2];
        // Squared lengths are compared, so no root is needed. Offsets of 3, 4 and 0 give 25 and
        // need a tube; 0.6, 0.6 and 0 give 0.72, and the tube is not looked at.
        if (dx * dx + dy * dy + dz * dz >= 1.0F) {
            int32_t kind = 0;
            switch (catalogue_kind(head_tube, kind)) {
                case SpecificationStep::unset: BRERR(73, head_name, 300); break;
                case SpecificationStep::unreachable: BRERR(74, head_name, 310); break;
                case SpecificationStep::catalogueUnset: BRERR(75, head_name, 320); break;
                case SpecificationStep::catalogueUnreachable: BRERR(76, head_name, 330); break;
                case SpecificationStep::ok: {
                    // A wrong kind is reported but does not stop the step: the end of the tube is
                    // still read and compared.
                    if (kind != kTube) BRERR(77, head_name, 340);
                    float bore = 0.0F;
                    int32_t connection = 0;
                    // If the tube's end cannot be read, the open end keeps the head's bore and
                    // connection.
                    if (!tube_end(head_tube, bore, connection)) {
                        BRERR(78, head_name, 350);
                        break;
                    }
                    state.arriveBore = bore;
                    open_connection = connection;
                    if (head_partner) {
                        if (std::abs(head.bore - bore) > kBoreSlack) BRERR(79, head_name, 400);
                        if (incompatible(head.connection, connection)) BRERR(80, head_name, 410);
                    }
                    break;
                }
            }
        }
    }

    // The specification the branch's bores are selected from.
    if (state.branchSpecRef[0] != 0) {
        const KeptStack kept;
        if (!go_to(state.branchSpecRef)) {
            BRERR(85, head_name, 420);
        } else {
            // The selection is tried with the head's nominal bore. Its outcome is judged by status
            // alone, and the kernel error is cleared so that it does not carry over into the
            // tail's reads.
            float bore = head.bore;
            std::array<float, 40> parameters{};
            int32_t count = 0;
            int32_t status = 0;
            SELIPA(state.branchSpecRef, state.branchSpecValue, bore, parameters, count, status);
            db_clear_error();
            if (status != 0) BRERR(86, head_name, 430);
        }
    }

    // The tail.
    state.tailDue = false;
    const std::array<int32_t, 5> tail_name = branch_check_name(kTail);
    state.endKind = kTail;
    const BranchEnd tail = read_end(kTail);
    TSTCON(kTail, tail.reference);
    state.branchTailBore = tail.bore;
    state.branchTailConn = tail.connection;
    state.branchTailPos = own_point(tail.position);
    state.branchTailDir = own_direction(tail.direction);
    if (state.tailDue) compare_with_partner(tail, state.branchTailPos, tail_name);

    // The branch is open at its head.
    state.prevPos = state.branchHeadPos;
    state.prevDir = state.branchHeadDir;
    state.prevBore = state.arriveBore;
    state.prevConn = open_connection;
    state.noPrevEnd = false;
    state.tailDue = true;
}

// Compares whatever end is open now with the tail values STBRAN stored. With a tested member a
// fault is reported through COERR, otherwise through BRERR against the branch.
void ENDBRA() {
    const DataconTrace trace("datacon/ENDBRA");
    DCSTAT& state = check_state();
    if (state.noPrevEnd || !state.tailDue) return;
    const std::array<int32_t, 5> name = branch_check_name(name_code("DUMM"));
    state.endKind = kBranch;
    state.reportType = kBranch;
    // The current reference and indent are lent to the last element while reports are written,
    // then put back at the end. Leaving early between these points would keep the borrowed values.
    const CheckReference kept_ref = state.curRef;
    const int32_t kept_indent = state.indent;
    state.curRef = state.prevRef;
    // Reports on a member stand one level deeper than the branch's: an endIndent of 2 gives 3.
    state.indent = state.branchOk ? state.endIndent + 1 : state.endIndent;
    const bool tested = state.branchOk;
    const auto report = [&](int32_t member_message, int32_t member_code, int32_t branch_message,
                            int32_t branch_code) {
        if (tested) COERR(member_message, member_code);
        else BRERR(branch_message, name, branch_code);
    };
    const float tolerance = representation_settings().angle_tolerance[0];
    const float d = distance(state.prevPos, state.branchTailPos);
    // A gap under 1 counts as closed. One from 1 up to the length TUBE gives for the open bore is
    // reported, with the distance written after it unless varMode is set.
    if (d >= 1.0F && d <= TUBE(state.prevBore)) {
        report(-50, 700, -81, 500);
        if (!error_list().varMode) {
            QADDST(d);
            QADNL();
        }
    }
    bool fault = false;
    float a = kHalfTurn;
    // Facing ends point in opposite directions, so their angle should be near half a turn. With a
    // tolerance of 0.01, an angle of 3.12 leaves about 0.022 and is a fault.
    if (angle_between(state.branchTailDir, state.prevDir, a) && kHalfTurn - a > tolerance) fault = true;
    // The debug values: the gap's cosine with the tail direction, the
    // misalignment of the open end's direction and of the gap with it.
    const float end_misalignment = kHalfTurn - a;
    float u = 1.0F;
    float gap_misalignment = 0.0F;
    if (d > 1.0F && !fault) {
        const Vector gap = unit({state.branchTailPos[0] - state.prevPos[0], state.branchTailPos[1] - state.prevPos[1],
                                 state.branchTailPos[2] - state.prevPos[2]});
        u = gap[0] * state.branchTailDir[0] + gap[1] * state.branchTailDir[1] + gap[2] * state.branchTailDir[2];
        a = kHalfTurn;
        const bool gap_measured = angle_between(state.branchTailDir, gap, a);
        if (gap_measured) gap_misalignment = kHalfTurn - a;
        // With u the cosine, the root times d is the sideways offset: u = 0.9999 and d = 100 give
        // about 1.41. The first condition also keeps the root from a negative value when rounding
        // lifts u just above 1.
        if (1.0F - u * u > 0.00001F && std::sqrt(1.0F - u * u) * d > GETTOL() + 0.001F) {
            fault = true;
        } else if (gap_measured && gap_misalignment > tolerance) {
            fault = true;
        } else if (!tested && angle_between(state.branchTailDir, state.branchHeadDir, a) && kHalfTurn - a > tolerance) {
            // Reached only when no member was tested, where the tail must also face opposite to
            // the branch's head.
            fault = true;
        }
    }
    datacon_debug(" R1 = ", u);
    datacon_debug(" A1= ", end_misalignment);
    datacon_debug(" A = ", gap_misalignment);
    datacon_debug(" DISTANCE= ", d);
    if (fault) report(51, 710, 82, 510);
    if (std::abs(state.prevBore - state.branchTailBore) >= kBoreSlack) report(52, 720, 83, 520);
    if (incompatible(state.prevConn, state.branchTailConn)) report(53, 730, 84, 530);
    state.indent = kept_indent;
    state.curRef = kept_ref;
}

}  // namespace krv
