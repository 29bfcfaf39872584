// What the module's database-event plugs run so that every put of a
// reference array of a given element, and every deletion, keeps the back
// references.
#include <algorithm>
#include <array>

#include "database/changes/connection_table.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/back_references.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace {

using structures::ReferenceEntries;

// The references of the current element and of everything below it,
// members first, as they go with it.
void clear_hierarchy() {
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        clear_hierarchy();
        if (!return_up()) return;
    }
    UNHICH(current_reference(), current_element_type());
}

}  // namespace

void repair_array_back_references(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                  std::span<const int32_t> references, int32_t count) {
    std::array<int32_t, kBackArrayEntries> backs{};
    int32_t listed = 0;
    if (!LOOKUP(type, attribute, 0, 0, kBackArrayEntries, backs, listed)) return;
    int32_t size = 0;
    ReferenceEntries old_entries;
    if (!structures::value_count(attribute, size) || !structures::read_entries(attribute, size, old_entries, true)) {
        return;
    }
    ReferenceEntries new_entries;
    const std::size_t given = std::min(references.size() / 2, static_cast<std::size_t>(std::max(count, 0)));
    new_entries.storage().assign(references.begin(), references.begin() + static_cast<std::ptrdiff_t>(2 * given));
    for (int32_t i = 0; i < old_entries.count(); ++i) {
        const ElementRef old_value = old_entries.entry(i);
        if (!is_null_reference(old_value) && new_entries.find(old_value) < 0) {
            BREAKF(old_value, element, type, attribute);
        }
    }
    for (int32_t i = 0; i < new_entries.count(); ++i) {
        const ElementRef new_value = new_entries.entry(i);
        if (is_null_reference(new_value) || old_entries.find(new_value) >= 0) continue;
        bool ok = false;
        structures::make_back_reference(element, type, new_value, attribute, 0, 0, ok);
    }
}

void unhook_hierarchy(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    if (go_to_reference(element)) clear_hierarchy();
}

}  // namespace krv
