// The assignment of numbers after the walk: the part entries split by class,
// spool and component group, and each group numbered in its turn, so that
// shop parts come before field and offshore parts, spool by spool, and
// tubes, fittings, bolts and extra items follow in a fixed order.
#include <array>
#include <vector>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/number_assignment.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kGroups = 8;

void append(int32_t list, int32_t& count, int32_t handle) {
    ++count;
    HPUTI1(list, count, handle);
}

// The classes and spool keys whose entries are numbered together, in turn.
std::vector<std::pair<int32_t, int32_t>> class_and_spool_keys() {
    const NumberingRecord& record = numbering_record();
    std::vector<std::pair<int32_t, int32_t>> keys;
    for (int32_t part_class = 1; part_class <= 3; ++part_class) {
        if (is_true_word(record.per_spool) && part_class == 1) {
            for (int32_t spool = 1; spool <= record.highest_spool; ++spool) keys.emplace_back(part_class, spool);
            keys.emplace_back(part_class, 0);
        } else {
            keys.emplace_back(part_class, 1);
        }
    }
    return keys;
}

}  // namespace

void PRTSGR(int32_t handle, int32_t group) {
    if (group < 1 || group > kGroups) return;
    append(numbering_lists().group_lists[static_cast<std::size_t>(group - 1)], numbering_record().group_count(group), handle);
}

void PRTSEM(int32_t handle) { append(numbering_lists().extra_item_list, numbering_record().extra_item_count, handle); }

void PRTSRT() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSRT");
    NumberingRecord& record = numbering_record();
    for (const auto& [part_class, spool] : class_and_spool_keys()) {
        PRTINL();
        PRTINX();
        for (int32_t group = 1; group <= kGroups; ++group) record.group_count(group) = 0;
        record.extra_item_count = 0;
        const int32_t parts = numbering_lists().part_list;
        for (int32_t slot = 1; slot <= record.entry_count; ++slot) {
            const int32_t handle = HGETI1(parts, slot);
            if (HGETI1(handle, 5) != part_class || HGETI1(handle, 7) != spool) continue;
            if (HGETI1(handle, 2) == kPartExtraItem) {
                PRTSEM(handle);
            } else {
                PRTSGR(handle, HGETI1(handle, 6));
            }
        }
        if (record.group_count(1) > 0) PRTSTU();
        if (record.group_count(2) > 0) PRTSFV(2);
        if (record.group_count(3) > 0) PRTSTW(3);
        if (record.group_count(4) > 0) PRTSTW(4);
        if (record.group_count(5) > 0) PRTSBL();
        if (record.group_count(6) > 0) PRTSFV(6);
        if (record.group_count(7) > 0) PRTSIN();
        if (record.group_count(8) > 0) PRTSTW(8);
        if (record.extra_item_count > 0) PRTSEX();
    }
}

}  // namespace krv
