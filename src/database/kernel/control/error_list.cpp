/*
 * Keeps the refused elements in the control record's error list, where last_error_index marks the
 * end and error_read_cursor the reader's place. Writers append after the last index; both readers
 * go through read_next and share the one cursor. Counting the entries is what sends the cursor
 * back to the first, so a caller counts and then reads until the code is -1.
 */
#include "database/kernel/control/error_list.h"

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"

namespace krv {
namespace {

// Reads the entry at the read cursor and moves the cursor on. Past the end,
// and while the cursor stands before the list, the null reference and -1, and
// no entry.
const Db5ErrorListEntry* read_next(std::span<int32_t, 2> reference, int32_t& code) {
    Db5Control& control = db5_control();
    const int32_t at = control.error_read_cursor;
    // The cursor stays put at the end: with two entries the last index is 1, the third read finds
    // the cursor at 2 and stops, and so does each later read until an entry is added.
    if (at < 0 || at > control.last_error_index) {
        reference[0] = 0;
        reference[1] = 0;
        code = -1;
        return nullptr;
    }
    ++control.error_read_cursor;
    const Db5ErrorListEntry& entry = control.error_list[static_cast<std::size_t>(at)];
    reference[0] = entry.reference[0];
    reference[1] = entry.reference[1];
    code = entry.code;
    return &entry;
}

}  // namespace

bool db5_put_error(std::span<const int32_t, 2> reference, int32_t code, int32_t claim_value) {
    const Db5Section section("5.2.4", "db5_put_error");
    Db5Control& control = db5_control();
    const std::size_t index = static_cast<std::size_t>(control.last_error_index + 1);
    // The vector's size is capacity, not the number of entries: with 1,024 slots and last index
    // 1023 the new index is 1024, so the list grows to 2,048 before the write.
    if (index >= control.error_list.size() &&
        !db5_resize(control.error_list, control.error_list.size() + kDb5ErrorListStep, "error list")) {
        return false;
    }
    control.error_list[index] = {{reference[0], reference[1]}, code, claim_value};
    control.last_error_index = static_cast<int32_t>(index);
    return true;
}

bool db5_get_no_of_errors(int32_t& count) {
    const Db5Section section("5.2.1", "db5_get_no_of_errors");
    Db5Control& control = db5_control();
    count = control.last_error_index + 1;
    control.error_read_cursor = 0;
    return true;
}

bool db5_get_next_error(std::span<int32_t, 2> reference, int32_t& code) {
    const Db5Section section("5.2.2", "db5_get_next_error");
    read_next(reference, code);
    return true;
}

bool db5_get_next_claim_error(std::span<int32_t, 2> reference, int32_t& code,
                              int32_t& claim_value) {
    const Db5Section section("5.2.3", "db5_get_next_claim_error");
    const Db5ErrorListEntry* entry = read_next(reference, code);
    claim_value = entry != nullptr ? entry->claim_value : 0;
    return true;
}

void db5_empty_error_list() {
    Db5Control& control = db5_control();
    // The slots stay allocated for reuse; index -1 alone makes the list empty, as cursor 0 is
    // already past it.
    control.last_error_index = -1;
    control.error_read_cursor = 0;
}

}  // namespace krv
