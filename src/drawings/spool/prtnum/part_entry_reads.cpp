#include "drawings/spool/prtnum/part_entry_reads.h"

#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

int32_t entry_handle(int32_t i) { return HGETI1(numbering_lists().part_list, i); }

}  // namespace

bool find_tube_entry(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore) {
    const int32_t count = numbering_record().entry_count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t entry = entry_handle(i);
        if (HGETI1(entry, entry_word::kKind) != kind) continue;
        if (HGETI1(entry, entry_word::kElement) != element[0] || HGETI1(entry, entry_word::kElement + 1) != element[1])
            continue;
        tube_id = HGETI1(entry, entry_word::kTubeId);
        bore = HGETI1(entry, entry_word::kTubeBore);
        return true;
    }
    return false;
}

void renumber_tube(int32_t old_id, int32_t bore, int32_t new_id) {
    if (old_id == new_id) return;
    const int32_t count = numbering_record().entry_count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t entry = entry_handle(i);
        if (HGETI1(entry, entry_word::kTubeId) != old_id) continue;
        const int32_t kind = HGETI1(entry, entry_word::kKind);
        if (kind != kPartTube && kind != kPartHeadTube) continue;
        if (bore >= 0 && HGETI1(entry, entry_word::kTubeBore) != bore) continue;
        HPUTI1(entry, entry_word::kTubeId, new_id);
        if (numbering_debug_level() > 1) {
            MTRINT("Part Number: ", old_id, false);
            MTRINT(" is now Part Number: ", new_id, true);
        }
    }
}

void drop_check_tuples(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element) {
    const int32_t list = numbering_lists().part_list;
    const int32_t length = HQLNIR(list);
    for (int32_t at = numbering_record().entry_count + 1; at + kCheckTupleWords - 1 <= length;
         at += kCheckTupleWords) {
        if (HGETI1(list, at) != attribute || HGETI1(list, at + 1) != number) continue;
        if (HGETI1(list, at + 2) != element[0] || HGETI1(list, at + 3) != element[1]) continue;
        HPUTI1(list, at + 2, 0);
        HPUTI1(list, at + 3, 0);
    }
}

}  // namespace krv
