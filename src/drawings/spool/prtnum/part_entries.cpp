#include "drawings/spool/prtnum/part_entries.h"

#include "drawings/spool/prtnum/numbering_record.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

void PRTCSE(std::span<const int32_t> words) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCSE");
    NumberingRecord& record = numbering_record();
    const auto count = static_cast<int32_t>(words.size());
    int32_t entry = 0;
    HCRTEL(numbering_lists().area, count, 0, entry);
    if (entry == 0) return;
    HPUTIA(entry, 1, words, count);
    ++record.entry_count;
    HADDI1(numbering_lists().part_list, record.entry_count, entry);
}

}  // namespace krv
