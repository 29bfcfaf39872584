// The stack records: their start and finish, the chains they move between,
// and releasing entries.
#include <algorithm>
#include <new>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {
namespace {

// Keeps a pool of stack records and moves them between the in-use list and the free chain, with at
// most one of those in use as the current stack. Saving copies the current stack into another
// record; restoring destroys the current one and puts the saved record in its place. Copied
// entries share page frames and lists through locks and use counts, so a changed list is stored
// when its last user is released. After a pop or a restore the database's block is brought into
// line with the new top entry.
constexpr std::string_view kStackRecordLabel = "ret stack";

// Releases the stack's entries that selected names, from the last one to the
// first, and closes up the entries that stay. A failure keeps every entry
// not yet released, in its order. Nothing is allocated: every element access
// passes here.
template <class Selected>
bool release_entries(Db4Stack& stack, Selected selected) {
    int32_t failed_at = -1;  // the entry whose release failed; those below it stay too
    for (int32_t i = stack.top; i >= 0; --i) {
        if (!selected(i)) continue;
        if (!db4_release_entry(stack.entries[static_cast<std::size_t>(i)])) {
            failed_at = i;
            break;
        }
    }
    int32_t kept = 0;
    for (int32_t i = 0; i <= stack.top; ++i) {
        // With five entries all selected and a failure at entry 2, entries 4 and 3 are gone and 0
        // to 2 stay, so top becomes 2. The selection is asked twice for an index and must answer
        // the same both times.
        if (selected(i) && i > failed_at) continue;
        // A plain copy hands over the lock and the list uses without counting them again. The old
        // place is then overwritten, by a later entry or by the empty one.
        if (kept != i) stack.entries[static_cast<std::size_t>(kept)] = stack.entries[static_cast<std::size_t>(i)];
        ++kept;
    }
    // Copied from an empty entry rather than made afresh: a string store,
    // slow to start, would clear each entry of every go and return.
    static const Db4StackEntry kEmpty{};
    for (int32_t i = kept; i <= stack.top; ++i) stack.entries[static_cast<std::size_t>(i)] = kEmpty;
    stack.top = kept - 1;
    return failed_at < 0;
}

void free_record(Db4Stack& stack) { db5_release(stack.entries, kStackRecordLabel); }

// Lets go of the lists that entries still hold, unstored: what a failed store
// or a start without a finish before it leaves behind.
void forget_lists(Db4Stack& stack) {
    // Lists shared between entries or stacks are freed at the last use. Page frames are not
    // unlocked here.
    for (Db4StackEntry& entry : stack.used()) {
        for (Db4List** list : {&entry.members, &entry.da}) {
            if (*list != nullptr && --(*list)->use_count <= 0) db4_free_list(*list);
            *list = nullptr;
        }
    }
    stack.top = -1;
}

// Releases the entries of every record when release is set (changed lists
// stored, frames unlocked), then frees the records.
void drop_all_records(bool release) {
    Db4Stacks& stacks = db4_stacks();
    for (Db4Stack* stack : stacks.in_use) {
        // The result is not looked at: whatever a failed clear leaves behind loses its lists in
        // the next call.
        if (release && !stack->empty()) db4_clear_stack(stack, kDb4ClearAll, 0);
        forget_lists(*stack);
    }
    for (const std::unique_ptr<Db4Stack>& stack : stacks.created) free_record(*stack);
    // This chain owns the records and the others hold plain pointers to them, so all are emptied
    // together and the current stack is reset.
    stacks.created.clear();
    stacks.in_use.clear();
    stacks.spare_nodes.clear();
    stacks.free_chain.clear();
    stacks.current = nullptr;
}

Db4Stack* find_in_use(int32_t number) {
    for (Db4Stack* stack : db4_stacks().in_use) {
        if (stack->number == number) return stack;
    }
    return nullptr;
}

// The error for a number that names no stack in use.
bool refuse_number(int32_t number) {
    // With 8 stacks allowed, 7 is in range but may not be in use, while -1 and 8 are out of range.
    // The result is false either way, so that callers can return it directly.
    const bool in_range = number >= 0 && number < db4_stacks().max_stacks;
    db_set_error(in_range ? kDb4StackNotInUse : kDb4StackOutOfRange);
    return false;
}

}  // namespace

// Makes no record yet: each is made, with depth entries, when it is first needed. Lists still held
// from an earlier start are dropped unstored.
bool db4_init_stacks(int32_t depth, int32_t count) {
    // Frames and databases of an earlier start are gone: nothing to release.
    drop_all_records(false);
    Db4Stacks& stacks = db4_stacks();
    stacks.depth = depth;
    stacks.max_stacks = count;
    stacks.current_dbno = -1;
    return true;
}

void db4_finish_stacks() {
    drop_all_records(true);
    // With no stack allowed, taking a record fails and each stack number is out of range until the
    // next start.
    db4_stacks().max_stacks = 0;
}

Db4StackEntry* db4_no_current_entry() {
    db_set_error(kDb4NoCurrentElement);
    return nullptr;
}

// Prefers a record from the free chain, whose entries are already allocated, and makes a new one
// only below the limit. The record comes back empty and in use, but it is not made current.
Db4Stack* db4_take_stack_record() {
    Db4Stacks& stacks = db4_stacks();
    Db4Stack* stack = nullptr;
    if (!stacks.free_chain.empty()) {
        stack = stacks.free_chain.back();
        stacks.free_chain.pop_back();
    } else {
        if (static_cast<int32_t>(stacks.created.size()) >= stacks.max_stacks) {
            db_set_error(kDb4NoStackRecordLeft);
            return nullptr;
        }
        try {
            stacks.created.push_back(std::make_unique<Db4Stack>());
        } catch (const std::bad_alloc&) {
            db_set_error(kDbOutOfMemory);
            return nullptr;
        }
        stack = stacks.created.back().get();
        if (!db5_resize(stack->entries, static_cast<std::size_t>(stacks.depth), kStackRecordLabel)) {
            // Taken out again, so that no record without entries stays in the pool or uses up a
            // number.
            stacks.created.pop_back();
            return nullptr;
        }
        // The number is the record's place in the chain of created records, so the third one is 2.
        // It stays with the record through each reuse, since records are freed only all together.
        stack->number = static_cast<int32_t>(stacks.created.size()) - 1;
    }
    stack->top = -1;
    if (stacks.spare_nodes.empty()) {
        stacks.in_use.push_front(stack);
    } else {
        // Reuses a list node set aside by an earlier destroy instead of allocating one. The
        // pointer it still carries is replaced in the next statement.
        stacks.in_use.splice(stacks.in_use.begin(), stacks.spare_nodes, stacks.spare_nodes.begin());
        stacks.in_use.front() = stack;
    }
    return stack;
}

// Takes the list away from the entry; only its last user stores it and then keeps or frees it. If
// reading the access or storing fails, the entry still holds the list with its count unchanged, so
// the release can be tried again.
bool db4_release_list(Db4StackEntry& entry, Db4List*& list, int32_t kind) {
    if (list == nullptr) return true;
    // With three users this leaves two, and changes not yet stored stay in core with them.
    if (list->use_count > 1) {
        --list->use_count;
        list = nullptr;
        return true;
    }
    // A long members list may be kept for the next entry of its element,
    // unless others write the database's file in place.
    const bool may_keep = kind == kDb4MembersChunk && list->index != nullptr && db_kernel_shortcuts_taken();
    int32_t access = kDbAccessUpdate;
    // Asked for only when the list has to be stored or may be kept; in other cases the access
    // decides nothing.
    if ((list->changed != 0 || may_keep) && !db2_get_db_int_att(entry.dbno, kDbSelAccess, access)) return false;
    if (list->changed != 0) {
        const int32_t minimum = access == kDbAccessOverwrite ? kDb4OverwriteMinimumChunk : kDb4MinimumChunk;
        const bool in_place = kind == kDb4DaListChunk &&
                              entry.definition[kDefFlags] >= kDefGrowInPlaceFlags;
        // A failure returns before the list is noted as stored, so its changes are not lost.
        if (!db4_store_list(list, entry.record(), kind, in_place, entry.frame, minimum)) return false;
        db4_list_stored(*list);
    }
    // Zeroed before the list may be kept: when it is taken up again, the loader counts its new
    // users upwards from the number it finds.
    list->use_count = 0;
    // The record is read after the store, so the list is kept against the record as it now stands.
    // Once kept, the list must not be freed here.
    if (may_keep && access != kDbAccessOverwrite &&
        db4_keep_list({entry.reference, entry.extno, entry.sesno, entry.address}, entry.record(), list)) {
        list = nullptr;
        return true;
    }
    db4_free_list(list);
    return true;
}

// Lists go before the frame is unlocked, because storing them works on the record in that frame.
// If the second list fails, the first is already gone and the frame stays locked; a repeated call
// passes over the empty slot and goes on from there.
bool db4_release_entry(Db4StackEntry& entry) {
    if (!db4_release_list(entry, entry.members, kDb4MembersChunk) ||
        !db4_release_list(entry, entry.da, kDb4DaListChunk)) {
        return false;
    }
    db1_unlock_page(entry.frame);
    entry.frame = 0;
    return true;
}

// A null stack means the current one, and clearing an empty or missing stack succeeds. The kept
// index matters only for kDb4ClearAllButKept.
bool db4_clear_stack(Db4Stack* stack, int32_t kind, int32_t kept_index) {
    const Db5Section section("4.4.5", "db4_clear_stack");
    Db4Stacks& stacks = db4_stacks();
    if (stack == nullptr) stack = stacks.current;
    if (kind < kDb4ClearAll || kind > kDb4ClearAllButKept) {
        db_set_error(kDb4BadClearKind);
        return false;
    }
    if (stack == nullptr || stack->empty()) return true;
    // Noted while the top entry is still there, as clearing the top is about to remove it.
    if (stack == stacks.current && kind != kDb4ClearAll) stacks.current_dbno = stack->top_entry().dbno;
    const int32_t top = stack->top;
    switch (kind) {
        case kDb4ClearAll:
            return release_entries(*stack, [](int32_t) { return true; });
        case kDb4ClearTop:
            return release_entries(*stack, [top](int32_t i) { return i == top; });
        case kDb4ClearBelowTop:
            // With four entries, 2, 1 and 0 are released and the old top moves down to index 0.
            return release_entries(*stack, [top](int32_t i) { return i < top; });
        default:
            return release_entries(*stack, [kept_index](int32_t i) { return i != kept_index; });
    }
}

// If an entry cannot be released, the stack stays in use with the entries that are left.
// Destroying the current stack leaves none current, and the caller has to put another in its place
// if it needs one.
bool db4_destroy_stack(Db4Stack* stack) {
    const Db5Section section("4.4.6", "db4_destroy_stack");
    Db4Stacks& stacks = db4_stacks();
    if (stack == nullptr) stack = stacks.current;
    if (stack == nullptr) return true;
    if (!db4_clear_stack(stack, kDb4ClearAll, 0)) return false;
    if (stacks.reuse_nodes) {
        // A record is in the chain once at most.
        const auto node = std::find(stacks.in_use.begin(), stacks.in_use.end(), stack);
        // Moves the node instead of freeing it, for the next record taken into use.
        if (node != stacks.in_use.end()) stacks.spare_nodes.splice(stacks.spare_nodes.begin(), stacks.in_use, node);
    } else {
        stacks.in_use.remove(stack);
    }
    stacks.free_chain.push_back(stack);
    if (stack == stacks.current) stacks.current = nullptr;
    return true;
}

bool db4_destroy_stacks_for_db(int32_t dbno) {
    const Db5Section section("4.4.7", "db4_destroy_stacks_for_db");
    // Walks a copy, since destroying a stack takes it out of the list being walked. A dbno of -1
    // destroys each stack; otherwise one entry of that database is enough to destroy the whole
    // stack.
    const std::list<Db4Stack*> in_use = db4_stacks().in_use;
    for (Db4Stack* stack : in_use) {
        const std::span<Db4StackEntry> entries = stack->used();
        const bool holds = dbno == -1 || std::any_of(entries.begin(), entries.end(), [dbno](const Db4StackEntry& e) {
                               return e.dbno == dbno;
                           });
        if (holds && !db4_destroy_stack(stack)) return false;
    }
    return true;
}

// Besides a stack number it takes two special values: one cuts the current stack down to its top
// entry, the other destroys each stack but the current one. The current stack cannot be destroyed
// by its number and is reported as not in use.
bool db4_destroy_given_stack(int32_t number) {
    const Db5Section section("4.4.8", "db4_destroy_given_stack");
    db5_trace_stacks("Destroying stack no %d\n", number);
    Db4Stacks& stacks = db4_stacks();
    if (number == kDb4CutCurrentStack) return db4_clear_stack(nullptr, kDb4ClearBelowTop, 0);
    if (number == kDb4AllOtherStacks) {
        const std::list<Db4Stack*> in_use = stacks.in_use;
        for (Db4Stack* stack : in_use) {
            if (stack != stacks.current && !db4_destroy_stack(stack)) return false;
        }
        return true;
    }
    Db4Stack* stack = find_in_use(number);
    if (stack == nullptr) return refuse_number(number);
    if (stack == stacks.current) {
        db_set_error(kDb4StackNotInUse);
        return false;
    }
    return db4_destroy_stack(stack);
}

bool db4_get_nstacks_in_use(int32_t& count) {
    const Db5Section section("4.4.9", "db4_get_nstacks_in_use");
    const std::list<Db4Stack*>& in_use = db4_stacks().in_use;
    db5_trace_stacks("get_nstacks_in_use: stacks in use:-");
    for (const Db4Stack* stack : in_use) db5_trace_stacks(" %d ", stack->number);
    db5_trace_stacks("\n");
    count = static_cast<int32_t>(in_use.size());
    return true;
}

// The current stack stays current and the copy waits under its number for a restore. With no
// current stack, an empty record is saved, and restoring it leads back to having no current
// element.
bool db4_save_ce_stack(int32_t& number) {
    const Db5Section section("4.4.10", "db4_save_ce_stack");
    Db4Stacks& stacks = db4_stacks();
    const Db4Stack* current = stacks.current;
    Db4Stack* saved = db4_take_stack_record();
    if (saved == nullptr) return false;
    number = saved->number;
    if (current == nullptr) return true;
    db5_trace_stacks("Saving stack no %d\n", number);
    // Only the entries in use: those above the top are empty on every stack
    // (releasing an entry empties it), and every getter saves a stack.
    std::copy_n(current->entries.begin(), current->top + 1, saved->entries.begin());
    // Set before the loop, because used() goes by it.
    saved->top = current->top;
    for (Db4StackEntry& entry : saved->used()) {
        // Both stacks now refer to the same frames and lists. Without a lock and a use for each
        // copy, releasing one stack would take them away from the other.
        db1_lock_page(entry.frame);
        if (entry.members != nullptr) ++entry.members->use_count;
        if (entry.da != nullptr) ++entry.da->use_count;
    }
    return true;
}

// The arguments describe the top entry before the change. If the new top has the same database,
// extract and session, nothing more is done; otherwise the block is changed only when the
// database's current one does not already match. With no entry left, the current database number
// stays as it was.
bool db4_follow_top_block(bool had_top, int32_t dbno, int32_t extno, int32_t sesno) {
    Db4Stacks& stacks = db4_stacks();
    const Db4StackEntry* top = db4_current_entry();
    if (top == nullptr) return true;
    stacks.current_dbno = top->dbno;
    if (had_top && top->dbno == dbno && top->extno == extno && top->sesno == sesno) return true;
    const db_block* block = db2_find_current_block(top->dbno);
    if (block != nullptr && block->extno == top->extno && block->sesno == top->sesno) return true;
    return db2_change_cur_db_block(top->dbno, top->extno, top->sesno);
}

bool db4_restore_saved_stack(int32_t number) {
    const Db5Section section("4.4.11", "db4_restore_saved_stack");
    db5_trace_stacks("Restoring stack no %d\n", number);
    Db4Stacks& stacks = db4_stacks();
    Db4Stack* found = find_in_use(number);
    if (found == nullptr) return refuse_number(number);
    if (found == stacks.current) {
        db_set_error(kDb4StackNotInUse);
        return false;
    }
    const Db4StackEntry* top = db4_current_entry();
    const bool had_top = top != nullptr;
    // Copied out first, since destroying the stack empties its entries.
    const int32_t dbno = had_top ? top->dbno : 0;
    const int32_t extno = had_top ? top->extno : 0;
    const int32_t sesno = had_top ? top->sesno : 0;
    // Comes before the switch, so that if it fails the old stack remains current and the saved one
    // can still be restored by its number.
    if (!db4_destroy_stack(nullptr)) return false;
    stacks.current = found;
    return db4_follow_top_block(had_top, dbno, extno, sesno);
}

bool db4_pop_ce_stack() {
    const Db5Section section("4.4.4", "db4_pop_ce_stack");
    Db4Stack* stack = db4_stacks().current;
    if (stack == nullptr || stack->empty()) {
        db_set_error(kDb4NoCurrentElement);
        return false;
    }
    if (stack->top == 0) {
        // The last entry is never popped. It has its own error, by which the step to the owner
        // tells this case from a real failure.
        db_set_error(kDb4OneEntryLeft);
        return false;
    }
    // The copy is good only for its plain numbers after the clear, when its lists and frame are no
    // longer held for it.
    const Db4StackEntry popped = stack->top_entry();
    if (!db4_clear_stack(stack, kDb4ClearTop, 0)) return false;
    return db4_follow_top_block(true, popped.dbno, popped.extno, popped.sesno);
}

}  // namespace krv
