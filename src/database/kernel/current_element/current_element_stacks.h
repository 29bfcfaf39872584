#pragma once
// The layer's own record: the stack records, their chains and the current
// database, and what the layer's files share about stack entries. Callers
// outside the layer use current_element.h.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"
#include "support/lasting_record.h"

namespace krv {

// Error codes of the layer.
inline constexpr int32_t kDb4OneEntryLeft = 13;
inline constexpr int32_t kDb4StackOutOfRange = 15;
inline constexpr int32_t kDb4AttributeNotValid = 18;
inline constexpr int32_t kDb4NoStackRecordLeft = 51;
inline constexpr int32_t kDb4ReadOnly = 91;
inline constexpr int32_t kDb4BadClearKind = 536;
inline constexpr int32_t kDb4NoCurrentElement = 538;
inline constexpr int32_t kDb4StackFull = 543;
inline constexpr int32_t kDb4ClaimedByOther = 558;
inline constexpr int32_t kDb4OtherOverwrite = 563;
inline constexpr int32_t kDb4NoPrimaryOwner = 565;
inline constexpr int32_t kDb4SharedModeRefused = 566;
inline constexpr int32_t kDb4StackNotInUse = 567;
inline constexpr int32_t kDb4NotClaimed = 571;
inline constexpr int32_t kDb4OldSessionReadOnly = 619;

// Words of an element definition and of an attribute descriptor that only
// this layer reads; the others are named with the definition checks.
inline constexpr int32_t kDefOwnedMembers = 3;  // 1: inserting a member sets its owner
inline constexpr int32_t kDefPrimary = 4;       // non-zero: claimed as a unit
inline constexpr int32_t kDescNoClaim = 6;      // non-zero: changed without a claim

// Flag word: bit 6 puts every element of the type on a page of its own, and
// from 64 up its da list grows in place there.
inline constexpr uint32_t kDefOwnPageBit = 1u << 6;
inline constexpr int32_t kDefGrowInPlaceFlags = 64;

// One entry of a stack: an element, where its record lies, the lists of it
// held in core and the position in its members list. The entry holds one lock
// on the frame of the record's page for as long as it exists.
struct Db4StackEntry {
    std::span<const int32_t> definition;  // of the element's type
    DbPageBuffer page;                    // the frame's words
    Db4List* members = nullptr;           // shared through use_count
    Db4List* da = nullptr;
    std::array<int32_t, 2> reference{};
    std::array<int32_t, 2> address{};  // page_address of the record
    int32_t dbno = 0;
    int32_t extno = 0;  // of the database block the element was read through
    int32_t sesno = 0;
    int32_t frame = 0;
    int32_t offset = 0;  // of the record in the page
    int32_t length = 0;  // of the record
    int32_t position = 0;  // 0 before the first member, n at member n

    std::span<int32_t> record() const {
        return page.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }
    // Two entries describe the same element when they name it and were read
    // through the same database block.
    bool describes(std::span<const int32_t, 2> element, int32_t extract, int32_t session) const {
        return reference[0] == element[0] && reference[1] == element[1] && extno == extract &&
               sesno == session;
    }
    bool same_element(const Db4StackEntry& other) const {
        return describes(other.reference, other.extno, other.sesno);
    }
};

struct Db4Stack {
    std::vector<Db4StackEntry> entries;  // the stack depth of them
    int32_t top = -1;                    // -1: empty
    int32_t number = 0;                  // kept when the record is reused

    bool empty() const { return top < 0; }
    Db4StackEntry& top_entry() { return entries[static_cast<std::size_t>(top)]; }
    std::span<Db4StackEntry> used() { return {entries.data(), static_cast<std::size_t>(top + 1)}; }
};

struct Db4Stacks {
    std::vector<std::unique_ptr<Db4Stack>> created;  // every record made, by number
    std::list<Db4Stack*> in_use;                     // newest first, the current one among them
    std::vector<Db4Stack*> free_chain;               // given back, reused first
    // The in-use chain's nodes let go, taken again before a new one is made:
    // every element access saves and restores a stack, and a node made and
    // freed each time cost as much as the rest of the pair.
    std::list<Db4Stack*> spare_nodes;
    bool reuse_nodes = true;  // false: a node is made and freed each time (for tests)
    Db4Stack* current = nullptr;
    int32_t depth = 0;
    int32_t max_stacks = 0;
    int32_t current_dbno = -1;
};

// Never destroyed: the kernel may be finished while the process ends.
inline Db4Stacks& db4_stacks() {
    static LastingRecord<Db4Stacks> record;
    return record.get();
}

// The current stack's top entry, or none.
inline Db4StackEntry* db4_current_entry() {
    Db4Stack* stack = db4_stacks().current;
    return stack == nullptr || stack->empty() ? nullptr : &stack->top_entry();
}

// None with 538.
Db4StackEntry* db4_no_current_entry();

// The top entry, or none with 538. Asked by every change of an element.
inline Db4StackEntry* db4_current_entry_or_fail() {
    if (Db4StackEntry* entry = db4_current_entry()) return entry;
    return db4_no_current_entry();
}

// A record from the free chain or a new one, put at the head of the in-use
// chain, empty. None with 51 or 106.
Db4Stack* db4_take_stack_record();

// Calls visit(entry) for every entry of every stack in use.
template <class Visit>
void db4_for_each_entry(Visit&& visit) {
    for (Db4Stack* stack : db4_stacks().in_use) {
        for (Db4StackEntry& entry : stack->used()) visit(entry);
    }
}

// Lets go of one reference to a list, storing it when it was the last and the
// list changed. False when the store failed; the list is then kept as it was.
bool db4_release_list(Db4StackEntry& entry, Db4List*& list, int32_t kind);

// Releases an entry: both lists, then the frame's lock. False when a list
// could not be stored; the entry then holds what it held.
bool db4_release_entry(Db4StackEntry& entry);

// After the current stack's top changed from the block (dbno, extno, sesno):
// the new top's database becomes current and, when the top was read through
// another block, that block becomes the database's current one.
bool db4_follow_top_block(bool had_top, int32_t dbno, int32_t extno, int32_t sesno);

// Takes back an error that the layer answers itself, without telling the
// interface's error callback as db_clear_error would.
inline void db4_forget_error() {
    db_error_state().db_error_code = 0;
    db_forget_error_text();
}

// A record's place checked against its page: an element page, inside which
// it must lie, carrying the header of an element record.
bool db4_record_fits(std::span<const int32_t> page, int32_t offset);

}  // namespace krv
