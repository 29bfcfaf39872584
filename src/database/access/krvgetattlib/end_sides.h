#pragma once
// A p-point number turned into the side of an element's end: a branch's
// head is its leave side and its tail its arrive side; a component's sides
// are its arrive and leave numbers. The side's routine runs with true for
// the arrive side; a number that is neither leaves status 260, and a number
// that cannot be read gives 563. The element is current.
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv::end_sides {

inline constexpr int32_t kNotAnEnd = 260;
inline constexpr int32_t kNumberUnread = 563;

template <typename Side>
void at_ppoint(int32_t number, int32_t& status, Side&& side) {
    status = kNotAnEnd;
    if (current_element_type() == kBranchType) {
        if (number == 1 || number == 2) side(number == 2);
        return;
    }
    int32_t arrive = 0;
    int32_t leave = 0;
    if (read_integer(name_code("ARRI"), arrive) && arrive == number) {
        side(true);
    } else if (read_integer(name_code("LEAV"), leave) && leave == number) {
        side(false);
    }
    if (db_last_error() != 0) {
        db_clear_error();
        status = kNumberUnread;
    }
}

}  // namespace krv::end_sides
