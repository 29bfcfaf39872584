/*
 * Checks that an element may be connected to the neighbour on the side a given number names.
 * LVALAJ matches the number against the current element's ARRI and LEAV and picks the direction;
 * LNEIGH then moves through the owner to the adjoining element and compares it with the expected
 * one. Refusals are raised under one module number and answered false.
 */
#include "database/changes/neighbour_tests.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/position_flags.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kConnectModule = 7;
constexpr int32_t kNotNeighbour = 14;
constexpr int32_t kNotConnectable = 23;
constexpr int32_t kNotArriveOrLeave = 39;

bool refuse(int32_t number) {
    ERROR(kConnectModule, number, true);
    return false;
}

}  // namespace

bool LNEIGH(int32_t direction, std::span<const int32_t, 2> expected, int32_t expected_type, int32_t& facing) {
    const DB_StackGuard keep;
    const bool previous = direction == kDbDirectionBackward;
    int32_t status = 0;
    // CRETUR leaves the owner's list position on the element left, which is where NATTA steps
    // from.
    CRETUR(status);
    if (status != 0) return refuse(kNotNeighbour);
    const ElementRef owner = current_reference();
    NATTA(direction);
    const ElementRef reached = current_reference();
    if (reached[0] != expected[0] || reached[1] != expected[1]) return refuse(kNotNeighbour);
    // Still at the owner after the step: the neighbour is the branch or hanger itself, facing with
    // 1 when going backward and 2 when going forward.
    if (reached == owner && (expected_type == kBranchType || expected_type == kHangerType)) {
        facing = previous ? 1 : 2;
        return logical_is_set(previous ? name_code("LHEA") : name_code("LTAI")) || refuse(kNotConnectable);
    }
    // The previous element faces with its LEAV, the next with its ARRI; 0 stands for an unreadable
    // number.
    if (!read_integer(previous ? name_code("LEAV") : name_code("ARRI"), facing)) facing = 0;
    int32_t positioned = 0;
    int32_t oriented = 0;
    POFLG(positioned, oriented);
    // POFLG gives -1 for a flag that is set or cannot be read, so this refuses just the flags read
    // as unset.
    if ((positioned & 1) == 0 || (oriented & 1) == 0) return refuse(kNotConnectable);
    return true;
}

bool LVALAJ(int32_t number, std::span<const int32_t, 2> expected, int32_t expected_type, int32_t& facing) {
    int32_t arrive = 0;
    int32_t leave = 0;
    const bool has_arrive = read_integer(name_code("ARRI"), arrive);
    const bool has_leave = read_integer(name_code("LEAV"), leave);
    // Arrive is tested first: with ARRI and LEAV both 1, number 1 goes backward.
    if (has_arrive && number == arrive) return LNEIGH(kDbDirectionBackward, expected, expected_type, facing);
    if (has_leave && number == leave) return LNEIGH(kDbDirectionForward, expected, expected_type, facing);
    MRSINT(1, number);
    return refuse(kNotArriveOrLeave);
}

}  // namespace krv
