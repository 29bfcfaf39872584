// What a branch end is connected to: another branch's end that names it
// back with the right flow, a component's p-point that names it, or nothing
// where the end's connection type allows an open end.
#include <algorithm>
#include <array>

#include "checks/consistency/branch_checks.h"
#include "checks/consistency/branch_reads.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using namespace datacon;

// Checks what a branch's head or tail joins and records the partner's end as the open end that
// later checks start from. TSTCON reads the branch, moves to the referenced element and hands over
// to the branch, component or unconnected case. The first two fill the previous-end fields of the
// shared check state and then mark the end as known. BRACON separately compares connection types
// and expects the partner branch to be current. Many reads act on the current element, so the
// order of moves and reads matters throughout.
constexpr int32_t kNoMember = 6;
constexpr int32_t kNullFlow = name_code("NUL");
constexpr int32_t kForwardFlow = name_code("FORW");
constexpr int32_t kBackwardFlow = name_code("BACK");

bool valid_flow(int32_t kind) { return kind == kNullFlow || kind == kForwardFlow || kind == kBackwardFlow; }

// Reads the current element, so it gives the flow of whichever branch was moved to last. A missing
// or zero flow becomes kNullFlow, which valid_flow accepts.
int32_t flow_kind() {
    int32_t kind = 0;
    if (!read_word(name_code("FLOW"), kind)) kind = 0;
    return kind == 0 ? kNullFlow : kind;
}

// Forward flow enters at the head and leaves at the tail; backward flow does the reverse. Forward
// at the head gives false != true, an inlet; backward at the head gives true != true, an outlet. A
// null flow counts as forward.
bool is_inlet(int32_t kind, int32_t end) { return (kind == kBackwardFlow) != (end == kHead); }

// Called once the partner's end is stored: for the head it says a previous end exists, for the
// tail it marks the tail comparison as due.
void partner_known(int32_t end) {
    if (end == kHead) check_state().noPrevEnd = false;
    else check_state().tailDue = true;
}

// The partner end taken as the open end, in the branch's frame.
void take_partner_end(std::span<const int32_t, 2> branch, std::span<const int32_t, 2> partner, Vector point,
                      Vector direction, float bore, int32_t connection, bool negate) {
    DCSTAT& state = check_state();
    partner_frame(branch, partner, point, direction);
    // A partner branch's end direction is reversed, while a component's p-point direction is taken
    // as it is.
    if (negate) {
        for (float& c : direction) c = -c;
    }
    state.prevPos = point;
    state.prevDir = direction;
    state.prevBore = nominal_bore(bore);
    state.prevConn = connection;
}

// Picks the head or tail set of attribute names, so the callers need one path for both ends.
void end_attributes(int32_t end, int32_t& reference, int32_t& position, int32_t& direction, int32_t& bore,
                    int32_t& connection) {
    const bool head = end == kHead;
    reference = (head ? name_code("HREF") : name_code("TREF"));
    position = (head ? name_code("HPOS") : name_code("TPOS"));
    direction = (head ? name_code("HDIR") : name_code("TDIR"));
    bore = (head ? name_code("HBOR") : name_code("TBOR"));
    connection = (head ? name_code("HCON") : name_code("TCON"));
}

// The partner is a branch: the end of it that names this branch.
void branch_partner(int32_t end, const CheckReference& branch, const CheckReference& partner, int32_t own_kind,
                    const std::array<int32_t, 5>& name) {
    CheckReference head{};
    CheckReference tail{};
    int32_t partner_end = 0;
    // The head is tried first, so a partner naming this branch at both ends is taken by its head.
    if (read_reference(name_code("HREF"), head) && EQREF(head, branch)) {
        partner_end = kHead;
    } else if (read_reference(name_code("TREF"), tail) && EQREF(tail, branch)) {
        partner_end = kTail;
    } else {
        return BRERR(64, name, 30);
    }
    // The partner is still the current element here, so this is its flow and not the branch's.
    const int32_t partner_kind = flow_kind();
    if (!valid_flow(partner_kind)) BRERR(174, name, 140);
    int32_t reference = 0, position = 0, direction = 0, bore = 0, connection = 0;
    end_attributes(partner_end, reference, position, direction, bore, connection);
    Vector point{};
    Vector towards{0, 0, 1};
    float partner_bore = 0.0F;
    int32_t partner_connection = 0;
    read_three(position, point);
    read_three(direction, towards);
    if (!read_real(bore, partner_bore)) partner_bore = 0.0F;
    if (!read_word(connection, partner_connection)) partner_connection = 0;
    // Stored even if the flow test below fails, but partner_known is called only when both flows
    // are valid and agree.
    take_partner_end(branch, partner, point, towards, partner_bore, partner_connection, true);
    bool bad = false;
    if (valid_flow(own_kind) && valid_flow(partner_kind)) {
        TSTLFL(own_kind, partner_kind, end, partner_end, bad);
        if (!bad) partner_known(end);
    }
}

// The partner is a component: it must name the branch, and its p-point
// facing the branch is the partner end.
void component_partner(int32_t end, const CheckReference& branch, const CheckReference& partner,
                       const std::array<int32_t, 5>& name) {
    int32_t partner_type = 0;
    read_type(partner_type);
    int32_t facing = 0;
    CheckReference named{};
    if (read_reference(name_code("CREF"), named) || read_reference(name_code("CREF"), named)) {
        if (!EQREF(named, branch)) return BRERR(64, name, 30);
    } else {
        // Each reference takes two words, so the array is twice as long as the count given to
        // DGETFA.
        std::array<int32_t, 2 * kConnectionArray> references{};
        int32_t count = static_cast<int32_t>(kConnectionArray);
        DGETFA(name_code("CRFA"), references, count);
        if (!kernel_ok()) count = 0;
        count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kConnectionArray));
        for (int32_t j = 0; j < count && facing == 0; ++j) {
            const CheckReference entry{references[static_cast<std::size_t>(2 * j)],
                                       references[static_cast<std::size_t>(2 * j + 1)]};
            // The position in the list is the p-point number, counted from 1: a match at j = 2
            // gives p-point 3.
            if (EQREF(entry, branch)) facing = j + 1;
        }
        if (facing == 0) return BRERR(64, name, 30);
    }
    // A nozzle skips the specification test; any other component needs a reachable specification
    // with a readable catalogue reference.
    if (partner_type != kNozzle) {
        // The move to the specification is confined to this block, because ARRI, LEAV and the
        // p-point below belong to the component.
        const KeptStack kept;
        CheckReference specification{};
        if (!read_reference(name_code("SPRE"), specification) || is_null(specification) || !go_to(specification)) {
            return BRERR(65, name, 100);
        }
        CheckReference catalogue{};
        if (!read_reference(name_code("CATR"), catalogue)) return BRERR(66, name, 110);
    }
    // Still 0 when the component named the branch through its single reference, which gives no
    // p-point number.
    if (facing == 0) {
        if (partner_type == kNozzle) {
            facing = 1;
        } else {
            int32_t arrive = 0;
            int32_t leave = 0;
            DGETI(name_code("ARRI"), arrive);
            kernel_ok();
            DGETI(name_code("LEAV"), leave);
            kernel_ok();
            // P-points 1, 2 and 3 add up to 6, so this is the one that is neither arrive nor
            // leave: arrive 1 and leave 2 give 3, arrive 1 and leave 3 give 2.
            facing = 6 - arrive - leave;
        }
    }
    Vector point{};
    Vector direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(facing, point, direction, bore, connection, 0, status);
    // The kernel's error is cleared and `status` alone decides.
    db_clear_error();
    if (status != 0) return BRERR(68, name, 130);
    take_partner_end(branch, partner, point, direction, bore, connection, false);
    partner_known(end);
}

// No partner: the end may stay open when its type says so or when the
// branch's end member has an open end there.
void unconnected(int32_t end, std::span<const int32_t, 2> reference, const std::array<int32_t, 5>& name) {
    int32_t ref_attribute = 0, position = 0, direction = 0, bore = 0, connection = 0;
    end_attributes(end, ref_attribute, position, direction, bore, connection);
    int32_t own_connection = 0;
    if (!read_word(connection, own_connection)) own_connection = 0;
    Vector end_point{};
    read_three(position, end_point);
    // Goes to the member next to the end in question: the first for the head, the last for the
    // tail.
    DFIND(end == kHead ? kDbDirectionFromStart : kDbDirectionFromEnd, 1);
    // Must be read before the clearing call, which would lose it.
    const int32_t error = db_last_error();
    db_clear_error();
    // kNoMember means a branch without members, which goes on to the test of its own connection
    // type; any other error ends the check without a report.
    if (error != 0 && error != kNoMember) return;
    if (error == 0) {
        Vector point{};
        Vector towards{};
        float member_bore = 0.0F;
        int32_t member_connection = 0;
        int32_t number = 0;
        bool found = false;
        if (end == kHead) {
            PARRIV(point, towards, member_bore, member_connection, number, found);
        } else {
            PLEAVE(point, towards, member_bore, member_connection, number, found);
        }
        db_clear_error();
        if (!found) return;
        // The member excuses the end only if its connection type is in the open-end table and its
        // point lies less than 1.0 from the branch end.
        if (NDCONN(member_connection) > 0 && distance(own_point(point), end_point) < 1.0F) return;
    }
    const int32_t open = NDCONN(own_connection);
    // Only the first four positions of the open-end table let a branch end stay open by its own
    // type; NDCONN gives 0 for a type not listed.
    if (open >= 1 && open <= 4) return;
    // A null reference is reported as 62, one that is set but led to no usable element as 63.
    if (reference[0] == 0 && reference[1] == 0) return BRERR(62, name, 10);
    if (reference[0] != 0 && reference[1] != 0) BRERR(63, name, 20);
}

}  // namespace

std::array<int32_t, 5> branch_check_name(int32_t code) {
    std::array<int32_t, 5> text{};
    int32_t length = 0;
    HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    return text;
}

void TSTLFL(int32_t ownKind, int32_t partnerKind, int32_t end, int32_t partnerEnd, bool& bad) {
    const DataconTrace trace("datacon/TSTLFL");
    // Two joined ends must be one inlet and one outlet. A forward head on a forward tail is good;
    // two forward heads are both inlets and bad.
    bad = is_inlet(ownKind, end) == is_inlet(partnerKind, partnerEnd);
    if (bad) BRERR(175, branch_check_name(end), 150);
}

void TSTCON(int32_t end, std::span<const int32_t, 2> reference) {
    const DataconTrace trace("datacon/TSTCON");
    const std::array<int32_t, 5> name = branch_check_name(end);
    const KeptStack kept;
    CheckReference branch{};
    // Read while the branch is still current; its reference is needed to recognise it in the
    // partner and to come back to it.
    read_own(branch);
    const int32_t own_kind = flow_kind();
    // Reported for the head alone, so testing both ends of a branch doesn't give the same error
    // twice.
    if (!valid_flow(own_kind) && end == kHead) BRERR(173, name, 160);
    const CheckReference partner{reference[0], reference[1]};
    int32_t partner_type = 0;
    // The tests run in this order because read_type needs the move to have succeeded. A null,
    // unreachable or untyped partner goes to the unconnected case.
    if (!is_null(partner) && go_to(partner) && read_type(partner_type)) {
        if (partner_type == kBranch) branch_partner(end, branch, partner, own_kind, name);
        else component_partner(end, branch, partner, name);
    } else {
        // The attempt above may have left another element current, and unconnected() reads the
        // branch's attributes and members.
        go_to(branch);
        unconnected(end, reference, name);
    }
    db_clear_error();
}

// Finds the connection type that really meets the branch at the partner's end, which may belong to
// a member or to a tube, and reports 72 if it doesn't go with `connection`.
void BRACON(std::span<const int32_t, 2> own, int32_t connection, std::span<const int32_t, 5> name5) {
    const DataconTrace trace("datacon/BRACON");
    const KeptStack kept;
    CheckReference head{};
    CheckReference tail{};
    bool at_head = false;
    if (read_reference(name_code("HREF"), head) && EQREF(head, own)) {
        at_head = true;
    } else if (!(read_reference(name_code("TREF"), tail) && EQREF(tail, own))) {
        // A partner that names the branch at neither end has nothing to compare, and no error is
        // given here.
        return;
    }
    Vector end_point{};
    read_three((at_head ? name_code("HPOS") : name_code("TPOS")), end_point);
    CheckReference head_tube{};
    // Read before DFIND moves to a member, since HSTU belongs to the branch.
    read_reference(name_code("HSTU"), head_tube);
    const std::array<int32_t, 5> name{name5[0], name5[1], name5[2], name5[3], name5[4]};
    Vector point{};
    Vector direction{};
    float bore = 0.0F;
    int32_t partner_connection = 0;
    int32_t status = 0;
    DFIND(at_head ? kDbDirectionFromStart : kDbDirectionFromEnd, 1);
    // Without members the partner is tube from end to end, so the head tube's p-point 1 serves for
    // its tail as well.
    if (!kernel_ok()) {
        APPOIN(head_tube, 1, point, direction, bore, partner_connection, 0, status);
        db_clear_error();
        if (status != 0) return BRERR(68, name, 130);
    } else {
        int32_t number = 0;
        if (!read_word((at_head ? name_code("ARRI") : name_code("LEAV")), number)) number = 0;
        PPOINT(number, point, direction, bore, partner_connection, 0, status);
        db_clear_error();
        if (status != 0) return BRERR(68, name, 130);
        // A member point more than 0.5 from the branch end leaves a gap filled by tube, and the
        // tube's connection is then the one that meets the branch.
        if (distance(own_point(point), end_point) > 0.5F) {
            CheckReference tube{};
            if (at_head) {
                tube = head_tube;
            } else {
                // The tube after the last member is held by that member, which DFIND has made
                // current.
                read_reference(name_code("LSTU"), tube);
            }
            APPOIN(tube, 1, point, direction, bore, partner_connection, 0, status);
            db_clear_error();
            if (status != 0) return BRERR(68, name, 130);
        }
    }
    // Equal types are accepted even where incompatible() says otherwise.
    if (incompatible(connection, partner_connection) && connection != partner_connection) BRERR(72, name, 230);
}

}  // namespace krv
