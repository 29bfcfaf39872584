// Taking the working record whole into the target version.
#include "database/kernel/merge/record_take.h"

#include <algorithm>
#include <array>

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

constexpr std::string_view kDaLabel = "da list";

// The working record with the target's members list address and count. Its
// da list is the one held in core, stored anew when released: the working
// record's da address names the working version's chunks.
std::vector<int32_t> merged_record(const Db4WorkingElement& working, std::span<const int32_t> target) {
    std::vector<int32_t> merged = working.record;
    merged[db4_record::kMembersAddress] = target[db4_record::kMembersAddress];
    merged[db4_record::kMembersAddress + 1] = target[db4_record::kMembersAddress + 1];
    merged[db4_record::kDaAddress] = 0;
    merged[db4_record::kDaAddress + 1] = 0;
    const uint32_t members_bits = kDb4CountMask << kDb4MembersCountShift;
    const uint32_t da_bits = kDb4CountMask << kDb4DaCountShift;
    const auto counts = static_cast<uint32_t>(working.record[db4_record::kListCounts]);
    merged[db4_record::kListCounts] = static_cast<int32_t>(
        (counts & ~(members_bits | da_bits)) |
        (static_cast<uint32_t>(target[db4_record::kListCounts]) & members_bits));
    return merged;
}

// Places the record in a chunk of its own length on the new element page and
// moves every stack entry of the element there.
bool place_in_new_chunk(Db4StackEntry& top, std::span<const int32_t> record) {
    const auto length = static_cast<int32_t>(record.size());
    std::array<int32_t, 2> address{};
    int32_t frame = 0;
    int32_t offset = 0;
    DbPageBuffer page;
    int32_t given = 0;
    if (!db4_create_element(length, length, 1, address, frame, offset, page, given)) return false;
    std::copy(record.begin(), record.end(), page.begin() + offset);
    const Db4StackEntry moved_from = top;
    db4_for_each_entry([&](Db4StackEntry& entry) {
        if (!entry.same_element(moved_from)) return;
        db1_unlock_page(entry.frame);
        if (&entry != &top) db1_lock_page(frame);
        entry.address = address;
        entry.frame = frame;
        entry.page = page;
        entry.offset = offset;
        entry.length = length;
    });
    return db3_change_table_entry(kDbIndexTable, top.dbno, top.reference, address, kDb3Replace, 1);
}

// Gives the target's in-core da list the working list's words.
bool copy_da_list(const Db4WorkingElement& working, Db4List* da) {
    if (da == nullptr) return true;
    da->changed = 1;
    const auto needed = static_cast<int32_t>(working.da.size());
    if (da->capacity < needed + kDb4ListHeaderWords) {
        const int32_t capacity = std::max(working.da_capacity, needed + kDb4ListHeaderWords);
        if (!db5_resize(da->words, static_cast<std::size_t>(capacity - kDb4ListHeaderWords), kDaLabel)) {
            return false;
        }
        da->capacity = capacity;
    }
    std::copy(working.da.begin(), working.da.end(), da->words.begin());
    da->used = needed;
    return true;
}

}  // namespace

bool db4_take_working_record(const Db4WorkingElement& working) {
    // The target's own lists come in core before its record is overwritten,
    // while the record still says where they lie; a da list to take the
    // working one's words is made when the target has none.
    const bool has_da = working.da_capacity != 0;
    if (!db4_update_ce() || !db4_get_ce_da_list(has_da) || !db4_get_ce_members_list(false)) return false;
    Db4StackEntry* top = db4_current_entry();
    const std::vector<int32_t> record = merged_record(working, top->record());
    if (static_cast<int32_t>(record.size()) == top->length) {
        std::copy(record.begin(), record.end(), top->record().begin());
    } else if (!place_in_new_chunk(*top, record)) {
        return false;
    }
    // The element may have changed type: its entries and its cached place
    // answer with the working record's definition from now on.
    const Db4StackEntry retyped = *top;
    db4_for_each_entry([&](Db4StackEntry& entry) {
        if (entry.same_element(retyped)) entry.definition = working.definition;
    });
    db4_insert_ref(top->reference, top->extno, top->sesno, top->address, top->frame, working.definition);
    return copy_da_list(working, top->da);
}

}  // namespace krv
