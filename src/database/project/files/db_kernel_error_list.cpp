/*
 * Drains the kernel's error list into a vector of elements and codes, in the order the kernel
 * hands them out.
 */
#include "database/project/files/db_kernel_error_list.h"

#include <array>

#include "database/kernel/interface/value_errors.h"

std::vector<DB_KernelErrorEntry> kernel_error_entries() {
    int32_t count = 0;
    krv::db_get_number_of_errors(count);
    std::vector<DB_KernelErrorEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, 2> reference{};
        int32_t code = 0;
        krv::db_get_next_error(reference, code);
        // A code of -1 ends the list early, even if the count announced more entries.
        if (code == -1) break;
        entries.push_back({DB_Element(DB_Ref(reference[0], reference[1])), code});
    }
    return entries;
}
