// The edit of one entry of a reference array on the current element.
#include "database/changes/guarded_puts.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace {

using structures::ReferenceEntries;
using structures::same_reference;

// The one array whose entries keep their slots; every other one is packed.
constexpr int32_t kSlottedArray = name_code("CRFA");

// The slot after the last non-null entry, from 0.
int32_t slot_after_last(const ReferenceEntries& entries) {
    int32_t last = -1;
    for (int32_t i = 0; i < entries.count(); ++i) {
        if (!is_null_reference(entries.entry(i))) last = i;
    }
    return last + 1;
}

}  // namespace

void REPREF(int32_t type, StructureRef element, int32_t attribute, StructureRef old_value, StructureRef new_value,
            int32_t slot, int32_t& status) {
    const structures::Trace trace("structures/REPREF");
    status = 0;
    // The whole stored array is read, so that one longer than the entries
    // edited here is refused rather than cut when written back. An array the
    // element holds no value of yet is empty.
    int32_t size = 0;
    ReferenceEntries entries;
    if (!structures::value_count(attribute, size) || !structures::read_entries(attribute, size, entries, true)) {
        status = kReferenceArrayFailed;
        return;
    }
    if (entries.count() > kBackArrayEntries) {
        status = kReferenceArrayFull;
        return;
    }
    if (slot != 0) {
        if (slot < 1 || slot > kBackArrayEntries) {
            status = kReferenceArrayFull;
            return;
        }
        const ElementRef held = entries.entry(slot - 1);
        if (same_reference(held, new_value)) return;
        if (!is_null_reference(held)) BREAKF(held, element, type, attribute);
        entries.set(slot - 1, new_value);
    } else if (is_null_reference(old_value)) {
        if (entries.find(new_value) >= 0) return;
        const int32_t free_slot = slot_after_last(entries);
        if (free_slot >= kBackArrayEntries) {
            status = kReferenceArrayFull;
            return;
        }
        entries.set(free_slot, new_value);
    } else {
        const int32_t found = entries.find(old_value);
        if (found < 0) return;
        if (attribute == kSlottedArray || !is_null_reference(new_value)) {
            entries.set(found, new_value);
        } else {
            std::vector<int32_t>& words = entries.storage();
            words.erase(words.begin() + 2 * found, words.begin() + 2 * found + 2);
        }
    }
    bool ok = false;
    APUTFA(attribute, entries.words(), entries.count(), element, type, ok);
    if (!ok) status = kReferenceArrayFailed;
}

}  // namespace krv
