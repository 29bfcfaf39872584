// GATMEM: the members of a type listed into a memory-area element.
#include <array>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/world_lists.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;

constexpr int32_t kEntryWords = 3;
constexpr std::size_t kChunkWords = kEntryWords * 4096;

bool in_one_write = true;

}  // namespace

void set_member_list_in_one_write(bool on) { in_one_write = on; }

void GATMEM(int32_t direction, int32_t type, int32_t area_element, int32_t& count) {
    const Trace trace("krvdblib/GATMEM");
    count = 0;
    const bool backwards = direction == kDbDirectionBackward || direction == kDbDirectionFromEnd;
    // A call of ELFIND a member re-reads the owner's type and, traced, shows
    // a line a member; a write a member grows the element a member at a time.
    // While nothing is traced (the trace shows every step), into a live
    // element, the entries are found on from the position and written a
    // chunk at a time.
    const bool at_once = in_one_write && !db_memos_hidden_by_trace() && kestro_view(area_element).live();
    // Written a chunk at a time, and a member at a time as before near the
    // element's largest size, so that a list too long for it keeps as much.
    std::vector<int32_t> gathered;
    int32_t written = 0;
    const auto write_gathered = [&] {
        if (gathered.empty()) return;
        HPUTIA(area_element, kEntryWords * written + 1, gathered, static_cast<int32_t>(gathered.size()));
        written += static_cast<int32_t>(gathered.size()) / kEntryWords;
        gathered.clear();
    };
    const auto append = [&](std::span<const int32_t, 2> reference, int32_t element_type) {
        const std::array<int32_t, kEntryWords> words{reference[0], reference[1], element_type};
        if (at_once && count < kKestroMaxWords / kEntryWords) {
            gathered.insert(gathered.end(), words.begin(), words.end());
            if (gathered.size() >= kChunkWords) write_gathered();
        } else {
            write_gathered();
            HPUTIA(area_element, kEntryWords * count + 1, words, kEntryWords);
            written = count + 1;
        }
        ++count;
    };
    if (current_element_type() == kWorldType) {
        each_across_mdb(backwards, type, append);
        return write_gathered();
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
        if (type != 0) {
            ELFDTY(type, step, 1, 0, found);
        } else if (at_once) {
            found = find_counted_on(step, 1);
        } else {
            ELFIND(step, 1, 0, found);
        }
        if (!found) return write_gathered();
        append(current_reference(), current_element_type());
        return_up();
    }
}

}  // namespace krv
