/*
 * Wraps kernel reads and member stepping so that a failure comes back as a false answer. The reads
 * act on whatever element is current, so a caller navigates first and holds a StackKeeper where it
 * must come back afterwards.
 */
#include "database/changes/krvdblib/ppoint_reads.h"

#include <algorithm>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::ppoint_reads {

bool real(int32_t attribute, float& value) {
    DGETR(attribute, value);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

bool three_reals(int32_t attribute, std::span<float, 3> values) {
    std::array<float, 3> read{};
    int32_t count = static_cast<int32_t>(read.size());
    DGETRA(attribute, read, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    // A read without a kernel error can still give another count, and then the caller's values
    // stay as they were.
    if (count != 3) return false;
    std::copy(read.begin(), read.end(), values.begin());
    return true;
}

bool find_member(const std::function<bool()>& matches) {
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
        if (matches()) return true;
        db_clear_error();
        // The next find goes on from the member just left, so matches must leave that member
        // current when it answers false.
        DRETUR();
        db_clear_error();
    }
}

StackKeeper::StackKeeper() {
    saved_ = db_save_stack(number_) != 0;
    if (!saved_) db_clear_error();
}

StackKeeper::~StackKeeper() {
    if (saved_ && db_restore_stack(number_) == 0) db_clear_error();
}

}  // namespace krv::ppoint_reads
