// The exclusion list written from its entries, and the depth-first walk the
// exclusion routines share.
#include "checks/clash/clx_check/exclusion_builder.h"

#include "checks/clash/clx_clash/clash_store.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Writes gathered entries as one flat list, and walks the elements below the current one for the
// routines that gather them. A list is the count in word 1 and then three words an entry, so two
// entries take 7 words; the answer is 0 when no list could be created. visit_below guards the
// current element and hands over to walk_members, which calls itself for members the visitor
// accepts.
int32_t write_exclusions(const ExclusionEntries& entries) {
    int32_t list = 0;
    HCRTEL(clash_area(), 0, 0, list);
    if (list == 0) return 0;
    std::vector<int32_t> words{static_cast<int32_t>(entries.size())};
    words.reserve(1 + 3 * entries.size());
    for (const ExclusionEntry& entry : entries) {
        words.push_back(entry.reference[0]);
        words.push_back(entry.reference[1]);
        words.push_back(entry.type);
    }
    HPUTIA(list, 1, words, static_cast<int32_t>(words.size()));
    return list;
}

namespace {

void walk_members(const std::function<bool(const ElementRef&, int32_t)>& visit, int32_t depth) {
    DBEFOR();
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    while (move_down(kDbDirectionForward, 1)) {
        // The visitor must leave the visited element current, since both the descent and return_up
        // start from it.
        if (visit(current_reference(), current_element_type()) && depth < kMaxOwnerSteps) {
            walk_members(visit, depth + 1);
        }
        if (!return_up()) return;
    }
    db_clear_error();
}

}  // namespace

void visit_below(const std::function<bool(const ElementRef&, int32_t)>& visit) {
    const DB_StackGuard kept;
    walk_members(visit, 0);
}

}  // namespace krv
