// Element lists along branches and structures: what a hierarchy's members
// are connected to, the components that sit against one without a gap, and
// those in its straight leg.
#include <array>
#include <vector>

#include "database/access/branch_lists.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using Direction = std::array<float, 3>;

struct ListRoles {
    int32_t structure = name_code("STRU");
    // Joints and fittings name what they connect by one reference.
    std::array<int32_t, 4> referring{name_code("PJOI"), name_code("SJOI"), name_code("FITT"), name_code("PFIT")};
    int32_t connection = name_code("CREF");
    // Linked vertices: a leader (its own leader reference null) lists the
    // vertices it leads; a follower's list is its leader's business.
    std::array<int32_t, 2> vertices{name_code("PAVE"), name_code("SEVE")};
    int32_t leader = name_code("MVER");
    int32_t linked = name_code("LNFA");
    // Gaps along a branch: the tube length after and before a component.
    int32_t gap_forward = name_code("LTLEN");
    int32_t gap_backward = name_code("ATLEN");
    int32_t leave_direction = name_code("LDIR");
    int32_t arrive_direction = name_code("ADIR");
    int32_t tube = name_code("TUBI");
};
constexpr ListRoles kListRoles{};

constexpr std::size_t kLinkedRoom = 480;
constexpr float kNoGap = 1.0F;
constexpr float kSameDirection = 0.001F;

bool is_listed(std::span<const int32_t> types, int32_t type) {
    for (const int32_t t : types) {
        if (t == type) return true;
    }
    return false;
}

bool connection_holder(int32_t type) { return type == kListRoles.structure || IFCOMP(type) != 0 || IPFCOM(type) != 0; }

// Appends the element if it can be made current.
void append_reached(int32_t list, std::span<const int32_t, 2> reference, int32_t& count) {
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    STATOL(list, reference, current_element_type(), count);
}

void connections_of(int32_t type, int32_t list, int32_t& count) {
    if (is_listed(kListRoles.referring, type)) {
        std::array<int32_t, 2> reference{};
        if (read_reference(kListRoles.connection, reference)) append_reached(list, reference, count);
        db_clear_error();
        return;
    }
    if (!is_listed(kListRoles.vertices, type)) return;
    std::array<int32_t, 2> leader{};
    read_reference(kListRoles.leader, leader);
    db_clear_error();
    if (!is_null_reference(leader)) return;
    std::vector<int32_t> linked(2 * kLinkedRoom);
    auto held = static_cast<int32_t>(kLinkedRoom);
    DGETFA(kListRoles.linked, linked, held);
    const int32_t code = db_last_error();
    db_clear_error();
    // Absent (18) is empty; any other failure reads nothing either.
    if (code != 0) return;
    for (int32_t k = 0; k < held && k < static_cast<int32_t>(kLinkedRoom); ++k) {
        append_reached(list, std::span<const int32_t, 2>(linked.data() + 2 * k, 2), count);
    }
}

// The current element and everything below it, depth first; a member that
// does not hold connections is passed over with all it owns.
void connected_below(int32_t list, int32_t& count) {
    const int32_t type = current_element_type();
    if (!connection_holder(type)) return;
    connections_of(type, list, count);
    if (!move_down(kDbDirectionFromStart, 1)) return;
    do {
        connected_below(list, count);
        return_up();
    } while (move_down(kDbDirectionForward, 1));
}

// Accepts the element for a branch list: made current, of an accepted type.
bool accepted(std::span<const int32_t, 2> element, int32_t type, bool tube_too, int32_t& status) {
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    if (IPCOMP(type) == 0 && !(tube_too && type == kListRoles.tube)) return false;
    status = 0;
    return true;
}

// From the current member to its neighbour in the direction; false at the
// list end or when the branch cannot be reached.
bool member_beside(int32_t direction) {
    int32_t status = 0;
    if (!tube_walk::back_to_branch(status)) {
        db_clear_error();
        return false;
    }
    return move_down(direction, 1);
}

// Gap-free neighbours one way; false when a gap could not be read.
bool gap_free(std::span<const int32_t, 2> element, int32_t type, bool forward, int32_t list, int32_t& count,
              int32_t& status) {
    const int32_t gap_attribute = forward ? kListRoles.gap_forward : kListRoles.gap_backward;
    const int32_t direction = forward ? kDbDirectionForward : kDbDirectionBackward;
    go_to_reference(element);
    ElementRef last{element[0], element[1]};
    int32_t last_type = type;
    for (;;) {
        float gap = 0.0F;
        GATRE1(last, last_type, gap_attribute, gap, status);
        if (status != 0) return false;
        if (gap > kNoGap || !member_beside(direction)) return true;
        last = current_reference();
        last_type = current_element_type();
        STATOL(list, last, last_type, count);
    }
}

// The neighbours one way whose direction is the reference direction, and
// the first that is not.
void same_leg(const Direction& reference, bool forward, int32_t list, int32_t& count, int32_t& status) {
    const int32_t attribute = forward ? kListRoles.leave_direction : kListRoles.arrive_direction;
    const int32_t direction = forward ? kDbDirectionForward : kDbDirectionBackward;
    while (member_beside(direction)) {
        const ElementRef member = current_reference();
        const int32_t type = current_element_type();
        STATOL(list, member, type, count);
        Direction held{};
        GATDR1(member, type, attribute, held, status);
        if (!LVEQ(held, reference, kSameDirection)) return;
    }
}

}  // namespace

void STATOL(int32_t list, std::span<const int32_t, 2> element, int32_t type, int32_t& count) {
    const std::array<int32_t, 3> entry{element[0], element[1], type};
    HPUTIA(list, 3 * count + 1, entry, 3);
    ++count;
}

void GATCON(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status) {
    const Trace trace("krvgetattlib/GATCON");
    count = 0;
    status = getter_status::not_answered;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (!connection_holder(current_element_type())) return;
    status = 0;
    connected_below(list, count);
    db_clear_error();
}

void BRCON(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status) {
    const Trace trace("krvgetattlib/BRCON");
    count = 0;
    status = getter_status::not_answered;
    const DB_StackGuard keep;
    if (!accepted(element, type, false, status)) return;
    if (gap_free(element, type, true, list, count, status)) gap_free(element, type, false, list, count, status);
    db_clear_error();
}

void BRLEG(std::span<const int32_t, 2> element, int32_t type, int32_t list, int32_t& count, int32_t& status) {
    const Trace trace("krvgetattlib/BRLEG");
    count = 0;
    status = getter_status::not_answered;
    const DB_StackGuard keep;
    if (!accepted(element, type, true, status)) return;
    Direction reference{};
    GATDR1(element, type, kListRoles.leave_direction, reference, status);
    same_leg(reference, true, list, count, status);
    go_to_reference(element);
    if (type == kListRoles.tube) {
        // A tube's way back is its way on reversed; a tube that bends leg
        // ends at itself.
        const Direction back{-reference[0], -reference[1], -reference[2]};
        GATDR1(element, type, kListRoles.arrive_direction, reference, status);
        if (!LVEQ(back, reference, kSameDirection)) {
            STATOL(list, element, type, count);
            db_clear_error();
            return;
        }
        reference = back;
    } else {
        GATDR1(element, type, kListRoles.arrive_direction, reference, status);
    }
    same_leg(reference, false, list, count, status);
    db_clear_error();
}

}  // namespace krv
