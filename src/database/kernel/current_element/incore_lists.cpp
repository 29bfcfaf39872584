// The current element's lists held in core, one block per list shared by
// every stack entry of the element, and storing them all back.
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/kept_lists.h"

namespace krv {
namespace {

Db4List*& list_of(Db4StackEntry& entry, int32_t kind) {
    return kind == kDb4MembersChunk ? entry.members : entry.da;
}

// Loads the list of the top entry unless it holds it: a list that another
// entry of the element already holds is shared rather than read again, so
// that the element never has two diverging copies.
bool load_list(int32_t kind, bool grow) {
    Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    Db4List*& held = list_of(*top, kind);
    if (held != nullptr) return true;
    Db4List* list = nullptr;
    db4_for_each_entry([&](Db4StackEntry& entry) {
        if (list == nullptr && &entry != top && entry.same_element(*top)) list = list_of(entry, kind);
    });
    // A members list kept since the element's last entry let go of it, when
    // it still holds what the chunks hold, is taken as it was.
    if (list == nullptr && kind == kDb4MembersChunk && db_kernel_shortcuts_taken()) {
        list = db4_kept_list({top->reference, top->extno, top->sesno, top->address}, top->record());
    }
    if (list == nullptr) {
        if (!db4_get_list(top->record(), kind, grow, nullptr, list)) return false;
        if (list == nullptr) return true;
        list->use_count = 0;
    }
    db4_for_each_entry([&](Db4StackEntry& entry) {
        if (!entry.same_element(*top)) return;
        Db4List*& slot = list_of(entry, kind);
        if (slot == nullptr) {
            slot = list;
            ++list->use_count;
        }
    });
    return true;
}

}  // namespace

bool db4_get_ce_da_list(bool grow) {
    const Db5Section section("4.4.2", "db4_get_ce_da_list");
    return load_list(kDb4DaListChunk, grow);
}

bool db4_get_ce_members_list(bool grow) {
    const Db5Section section("4.4.3", "db4_get_ce_members_list");
    return load_list(kDb4MembersChunk, grow);
}

bool db4_store_incore_lists() {
    const Db5Section section("4.4.12", "db4_store_incore_lists");
    bool ok = true;
    db4_for_each_entry([&ok](Db4StackEntry& entry) {
        ok = ok && db4_release_list(entry, entry.members, kDb4MembersChunk) &&
             db4_release_list(entry, entry.da, kDb4DaListChunk);
    });
    return ok;
}

}  // namespace krv
