/*
 * Empties the work lists of part numbering and deletes the entries they lead to. PRTDEL does the
 * full reset by running the three smaller resets after its deletions. A list handle of 0 means no
 * list and is passed over.
 */
#include <algorithm>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

// Leaves one item holding 0, not an empty list.
void set_one_zero(int32_t list) {
    if (list == 0) return;
    HLENIR(list, 1);
    HPUTI1(list, 1, 0);
}

void empty(int32_t list) {
    if (list != 0) HLENIR(list, 0);
}

}  // namespace

void PRTINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTINI");
    const NumberingLists& lists = numbering_lists();
    empty(lists.part_list);
    empty(lists.branch_list);
    empty(lists.joint_list);
}

void PRTINL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTINL");
    for (const int32_t list : numbering_lists().group_lists) set_one_zero(list);
}

void PRTINX() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTINX");
    set_one_zero(numbering_lists().extra_item_list);
}

void PRTDEL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTDEL");
    NumberingRecord& record = numbering_record();
    const int32_t part_list = numbering_lists().part_list;
    if (part_list != 0) {
        // The smaller of the two counts keeps HGETI1 inside the list: 10 entries recorded against
        // a length of 7 visits 7.
        const int32_t held = std::min(record.entry_count, HQLNIR(part_list));
        for (int32_t i = 1; i <= held; ++i) {
            const int32_t entry = HGETI1(part_list, i);
            if (entry != 0 && HQEXST(entry)) HDLTEL(entry);
        }
    }
    record.entry_count = 0;
    // Must follow the deletions, since the entries are reached only through the part list emptied
    // here.
    PRTINI();
    PRTINL();
    PRTINX();
}

}  // namespace krv
