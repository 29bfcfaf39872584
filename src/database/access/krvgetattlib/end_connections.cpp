// Whether the connection type of an element's end is compatible with that
// of the end it meets: the neighbour along the branch, or the implied tube
// between them.
#include <array>

#include "database/access/end_matching.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/krvgetattlib/end_sides.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/compatibility_table.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

struct ConnectionCodes {
    int32_t arrive = name_code("ACON");
    int32_t leave = name_code("LCON");
    int32_t head = name_code("HCON");
    int32_t tail = name_code("TCON");
    int32_t tube = name_code("PPCO");  // of the tube, qualifier 1
    int32_t has_tube = name_code("ITUBE");
};
inline constexpr ConnectionCodes kConnectionCodes{};

struct Party {
    ElementRef element{};
    int32_t type = 0;
};

// The connection word of one party: a tube's own word, a branch's head or
// tail, or a component's arrive or leave connection.
int32_t word_of(const Party& party, bool arrive_end, int32_t& word) {
    int32_t status = 0;
    if (party.type == kElementRoles.implied_tube) {
        GATWRQ(party.element, party.type, kConnectionCodes.tube, 1, word, status);
    } else if (party.type == kElementRoles.branch) {
        GATWR1(party.element, party.type, arrive_end ? kConnectionCodes.tail : kConnectionCodes.head, word, status);
    } else {
        GATWR1(party.element, party.type, arrive_end ? kConnectionCodes.arrive : kConnectionCodes.leave, word,
               status);
    }
    return status;
}

bool has_tube(const Party& party) {
    int32_t value = 0;
    int32_t status = 0;
    GATLG1(party.element, party.type, kConnectionCodes.has_tube, value, status);
    db_clear_error();
    return status == 0 && value != 0;
}

Party current_party() { return {current_reference(), current_element_type()}; }

// The party met on the side, found from the current element (the element
// itself, or the one its tube runs after).
bool neighbour(const Party& self, bool arrive, Party& met, int32_t& status) {
    const bool tube = self.type == kElementRoles.implied_tube;
    if (!arrive && !tube && has_tube(self)) {
        met = {self.element, kElementRoles.implied_tube};
        return true;
    }
    if (arrive && tube) {
        met = current_party();
        return true;
    }
    if (current_element_type() == kElementRoles.branch) {
        move_down(arrive ? kDbDirectionFromEnd : kDbDirectionFromStart, 1);
    } else {
        if (!tube_walk::back_to_branch(status)) return false;
        move_down(arrive ? kDbDirectionBackward : kDbDirectionForward, 1);
    }
    db_clear_error();
    met = current_party();
    if (arrive && !tube && has_tube(met)) met.type = kElementRoles.implied_tube;
    return true;
}

bool connection_matches(std::span<const int32_t, 2> element, int32_t type, bool arrive, int32_t& status) {
    status = 0;
    const DB_StackGuard keep;
    Party self{};
    std::copy_n(element.begin(), 2, self.element.begin());
    self.type = type;
    int32_t own = 0;
    status = word_of(self, arrive, own);
    Party met{};
    if (status != 0 || !neighbour(self, arrive, met, status)) return false;
    // The end met faces the other way: a member's leave end on the arrive
    // side, or the branch's head standing in for a missing member.
    int32_t other = 0;
    status = word_of(met, !arrive, other);
    if (status != 0) return false;
    int32_t result = 0;
    int32_t found = 0;
    GTCOCO(own, other, result, found);
    db_clear_error();
    return found == 0;
}

}  // namespace

bool GTQCON(std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const Trace trace("krvgetattlib/GTQCON");
    return connection_matches(element, type, true, status);
}

bool GTLQCO(std::span<const int32_t, 2> element, int32_t type, int32_t& status) {
    const Trace trace("krvgetattlib/GTLQCO");
    return connection_matches(element, type, false, status);
}

bool GTPQCO(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& status) {
    const Trace trace("krvgetattlib/GTPQCO");
    bool answer = false;
    end_sides::at_ppoint(number, status, [&](bool arrive) {
        answer = arrive ? GTQCON(element, type, status) : GTLQCO(element, type, status);
    });
    return answer;
}

}  // namespace krv
