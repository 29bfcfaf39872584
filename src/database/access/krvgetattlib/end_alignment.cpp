// Whether the bores of an element's end and its neighbour's agree, and how
// far the two ends are out of line, on a side or at a p-point.
#include <array>
#include <cmath>
#include <numbers>

#include "database/access/end_matching.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/end_sides.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using Vector = std::array<float, 3>;

constexpr float kBoreStep = 0.005F;
constexpr float kShortestGap = 1.0F;

struct EndCodes {
    int32_t arrive_bore = name_code("ABOR");
    int32_t leave_bore = name_code("LBOR");
    int32_t arrive_position = name_code("APOS");
    int32_t arrive_direction = name_code("ADIR");
    int32_t leave_position = name_code("LPOS");
    int32_t leave_direction = name_code("LDIR");
    int32_t arrive_bores = name_code("QBORA");
    std::array<int32_t, 2> arrive_angles{name_code("QANGA"), name_code("QANGC")};
};
inline constexpr EndCodes kEndCodes{};

// The bore, position and direction of the current element's end on the
// side (arrive: true): a branch's tail on the arrive side and head on the
// leave side, at the other end when it stands in for a missing member.
int32_t end_of(bool arrive, bool as_neighbour, tube_walk::End& end, bool with_place) {
    const ElementRef self = current_reference();
    const int32_t type = current_element_type();
    if (type == kBranchType) {
        const bool at_head = arrive == as_neighbour;
        return (at_head ? tube_walk::head(end) : tube_walk::tail(end)) ? 0 : 223;
    }
    const bool own_arrive = arrive != as_neighbour;
    int32_t status = 0;
    GATRE1(self, type, own_arrive ? kEndCodes.arrive_bore : kEndCodes.leave_bore, end.bore, status);
    if (status != 0 || !with_place) return status;
    GATPS1(self, type, own_arrive ? kEndCodes.arrive_position : kEndCodes.leave_position, end.point, status);
    if (status != 0) return status;
    GATDR1(self, type, own_arrive ? kEndCodes.arrive_direction : kEndCodes.leave_direction, end.direction, status);
    return status;
}

// Makes the neighbour on the side current; a member list that ends leaves
// the branch current, which then stands in for it.
bool to_neighbour(bool arrive, bool counted, int32_t& status) {
    if (current_element_type() == kBranchType) {
        const int32_t first = arrive ? kDbDirectionFromEnd : kDbDirectionFromStart;
        if (counted) NATTA(first);
        else move_down(first, 1);
    } else {
        if (!tube_walk::back_to_branch(status)) return false;
        const int32_t next = arrive ? kDbDirectionBackward : kDbDirectionForward;
        if (counted) NATTA(next);
        else move_down(next, 1);
    }
    db_clear_error();
    return true;
}

float angle_between(const Vector& a, const Vector& b) {
    float angle = 0.0F;
    int32_t ierr = 0;
    VANGLE(a, b, angle, ierr);
    return ierr == 0 ? angle : 0.0F;
}

}  // namespace

bool GTQBOR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t side, int32_t& status) {
    const Trace trace("krvgetattlib/GTQBOR");
    status = 0;
    const bool arrive = side == kEndCodes.arrive_bores;
    const DB_StackGuard keep;
    tube_walk::End own{};
    tube_walk::End other{};
    status = end_of(arrive, false, own, false);
    if (status != 0 || !to_neighbour(arrive, false, status)) return false;
    status = end_of(arrive, true, other, false);
    return status == 0 && std::abs(own.bore - other.bore) <= kBoreStep;
}

void GTQANG(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t side, float& angle, float& offset,
            int32_t& status) {
    const Trace trace("krvgetattlib/GTQANG");
    angle = offset = 0.0F;
    const bool arrive = is_one_of(kEndCodes.arrive_angles, side);
    const DB_StackGuard keep;
    tube_walk::End own{};
    tube_walk::End other{};
    status = end_of(arrive, false, own, true);
    if (status != 0 || !to_neighbour(arrive, true, status)) return;
    status = end_of(arrive, true, other, true);
    if (status != 0) return;
    float theta = std::numbers::pi_v<float> - angle_between(other.direction, own.direction);
    // The gap runs from the neighbour's end to the element's, the way the
    // neighbour's direction points, so that a gap in line reads 0.
    const Vector gap{own.point[0] - other.point[0], own.point[1] - other.point[1], own.point[2] - other.point[2]};
    const float length = VLEN(gap);
    if (length >= kShortestGap) {
        const float a = angle_between(other.direction, gap);
        theta = std::max(theta, a);
        offset = std::sin(a) * length;
    }
    angle = theta * 57.29578F;
}

bool GTPQBO(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& status) {
    const Trace trace("krvgetattlib/GTPQBO");
    bool answer = false;
    end_sides::at_ppoint(number, status, [&](bool arrive) {
        answer = GTQBOR(element, type, arrive ? kEndCodes.arrive_bores : 0, status);
    });
    return answer;
}

void GTPQAN(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& angle, float& offset,
            int32_t& status) {
    const Trace trace("krvgetattlib/GTPQAN");
    angle = offset = 0.0F;
    end_sides::at_ppoint(number, status, [&](bool arrive) {
        GTQANG(element, type, arrive ? kEndCodes.arrive_angles[0] : 0, angle, offset, status);
    });
}

}  // namespace krv
