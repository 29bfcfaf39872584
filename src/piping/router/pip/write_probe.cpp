/*
 * Makes the element current before asking the permission check about it; failing either step
 * counts as refused, and the error left is cleared before the answer returns.
 */
#include "piping/router/pip/write_probe.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

bool write_refused(std::span<const int32_t, 2> element) {
    const ppoint_reads::StackKeeper keep;
    const bool refused = !go_to_reference(element) || !BTSELE(kLockAttributeCode, false);
    db_clear_error();
    return refused;
}

}  // namespace krv
