// GATMEM: the members of a type listed into a memory-area element.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/world_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kEntryWords = 3;

}  // namespace

void GATMEM(int32_t direction, int32_t type, int32_t area_element, int32_t& count) {
    const Trace trace("krvdblib/GATMEM");
    count = 0;
    const bool backwards = direction == kDbDirectionBackward || direction == kDbDirectionFromEnd;
    const auto append = [&](std::span<const int32_t, 2> reference, int32_t element_type) {
        const std::array<int32_t, kEntryWords> words{reference[0], reference[1], element_type};
        HPUTIA(area_element, kEntryWords * count + 1, words, kEntryWords);
        ++count;
    };
    if (current_element_type() == kWorldType) {
        each_across_mdb(backwards, type, append);
        return;
    }
    if (backwards) {
        DAFTER();
    } else {
        DBEFOR();
    }
    db_clear_error();
    const int32_t step = backwards ? kDbDirectionBackward : kDbDirectionForward;
    for (;;) {
        bool found = false;
        if (type == 0) {
            ELFIND(step, 1, 0, found);
        } else {
            ELFDTY(type, step, 1, 0, found);
        }
        if (!found) return;
        append(current_reference(), current_element_type());
        return_up();
    }
}

}  // namespace krv
