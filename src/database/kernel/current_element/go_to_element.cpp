// Making an element current by reference: found on a stack, in the reference
// cache, or in its database's index table.
#include <algorithm>
#include <array>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/damage_report.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

struct Target {
    std::span<const int32_t, 2> reference;
    int32_t dbno = 0;
    int32_t extno = 0;
    int32_t sesno = 0;
};

bool refuse_reference(std::span<const int32_t, 2> reference) {
    db_set_error(kDb4BadReference, "4SCEFER:Reference is =%d/%d", reference[0], reference[1]);
    return false;
}

// The stack entry for a record whose page is locked in frame, written in
// the place it takes: every go passes here, and an entry made aside and
// copied in was read back from words just written one by one.
void fill_entry(Db4StackEntry& entry, const Target& target, std::span<const int32_t> definition,
                DbPageBuffer page, std::span<const int32_t, 2> address, int32_t frame) {
    entry.definition = definition;
    entry.page = page;
    entry.reference = {target.reference[0], target.reference[1]};
    entry.address = {address[0], address[1]};
    entry.dbno = target.dbno;
    entry.extno = target.extno;
    entry.sesno = target.sesno;
    entry.frame = frame;
    entry.offset = db_address_offset(address[1]);
    entry.length = db4_chunk_length(page[static_cast<std::size_t>(entry.offset)]);
    entry.members = nullptr;
    entry.da = nullptr;
    entry.position = 0;
}

// The entry above the top, which becomes the top.
Db4StackEntry& pushed(Db4Stack& stack) {
    ++stack.top;
    return stack.top_entry();
}

// Reads the record's page locked and checks the record's place in it. The
// frame is 0 on failure.
int32_t read_record_page(const Target& target, std::span<const int32_t, 2> address, int32_t hint,
                         DbPageBuffer& page) {
    const std::array<int32_t, 2> pgid{address[0], db_address_extract(address[1])};
    const int32_t frame = hint != 0 ? db1_check_page(target.dbno, pgid, hint, 1, page)
                                    : db1_get_page(target.dbno, pgid, 1, 0, page);
    if (frame == 0) return 0;
    // The record's first lines, which every reader of it goes on to, are asked
    // for with the page's first word that the check below reads.
    const auto offset = static_cast<std::size_t>(db_address_offset(address[1]));
    if (offset < page.size()) {
        const std::size_t lines = std::min<std::size_t>(page.size() - offset, 64);
        for (std::size_t word = 0; word < lines; word += 16) __builtin_prefetch(page.data() + offset + word);
    }
    if (!db4_record_fits(page, db_address_offset(address[1]))) {
        db1_unlock_page(frame);
        db_consistency_error("4SCEFER:Element record of =%d/%d at %d/%d is no record of an element page",
                             target.reference[0], target.reference[1], address[0], address[1]);
        db_note_damage(target.dbno);
        return 0;
    }
    return frame;
}

// After a lookup of the index table missed in an overwrite database, whose
// saved roots another process may have moved on: the database's unlocked
// pages are dropped and the roots read again from the session page.
bool refresh_table_roots(const Target& target) {
    db1_lose_unlocked_pages(target.dbno, target.extno);
    Db2PageId pgid{};
    if (!db2_get_session_pgid(target.dbno, target.extno, target.sesno, pgid)) return false;
    DbPageBuffer session;
    const int32_t frame = db1_get_page(target.dbno, pgid, 0, 0, session);
    if (frame == 0) return false;
    const auto root_at = [&session](int32_t word) {
        return std::array<int32_t, 2>{session[static_cast<std::size_t>(word)],
                                      session[static_cast<std::size_t>(word) + 1]};
    };
    if (!db2_set_db_table_root(target.dbno, kDbIndexTable, root_at(db_session_page::kIndexRoot)) ||
        !db2_set_db_table_root(target.dbno, kDbClaimTable, root_at(db_session_page::kClaimRoot))) {
        return false;
    }
    const int32_t count = session[db_session_page::kUserTableCount];
    const int32_t most = (static_cast<int32_t>(session.size()) - db_session_page::kUserTables) /
                         db_session_page::kUserTableWords;
    if (count < 0 || count > most) {
        db_consistency_error("4SCEFER:Session page lists %d user tables", count);
        db_note_damage(target.dbno);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t word = db_session_page::kUserTables + i * db_session_page::kUserTableWords;
        if (!db2_set_db_table_root(target.dbno, session[static_cast<std::size_t>(word)], root_at(word + 1))) {
            return false;
        }
    }
    return true;
}

// The record's page_address from the index table.
bool look_up_index(const Target& target, std::array<int32_t, 2>& address) {
    int32_t size = 2;
    if (db3_get_table_entry(target.dbno, kDbIndexTable, target.reference, address, size) && size == 2) {
        return true;
    }
    if (db_last_error() != kDb3NotFound) {
        if (db_last_error() == 0) {
            db_consistency_error("4SCEFER:Index entry of %d words", size);
            db_note_damage(target.dbno);
        }
        return false;
    }
    int32_t access = kDbAccessUpdate;
    if (!db2_get_db_int_att(target.dbno, kDbSelAccess, access)) return false;
    if (access == kDbAccessOverwrite) {
        db4_forget_error();
        if (!refresh_table_roots(target)) return false;
        size = 2;
        if (db3_get_table_entry(target.dbno, kDbIndexTable, target.reference, address, size) && size == 2) {
            return true;
        }
        if (db_last_error() != kDb3NotFound) return false;
    }
    return refuse_reference(target.reference);
}

// The element's definition from its database's template; definitions whose
// refusal bits are set do not make elements current.
bool target_definition_of(const Target& target, int32_t element_type, std::span<const int32_t>& definition) {
    if (!db2_get_element_definition(target.dbno, element_type, definition)) return false;
    if ((static_cast<uint32_t>(definition[kDefFlags]) & static_cast<uint32_t>(kDefNotElementBits)) != 0) {
        DbNameText name;
        db_set_error(kDbNotAnElementType, "4SCEFER:Element type is %s", db1_dehash(element_type, name));
        return false;
    }
    return true;
}

// The entry of the element when some stack in use has one.
const Db4StackEntry* find_on_stacks(const Target& target) {
    for (Db4Stack* stack : db4_stacks().in_use) {
        for (const Db4StackEntry& entry : stack->used()) {
            if (entry.describes(target.reference, target.extno, target.sesno)) return &entry;
        }
    }
    return nullptr;
}

// The top entry's database becomes current; its record must name it.
bool finish_at_top(Db4Stack& stack) {
    const Db4StackEntry& top = stack.top_entry();
    db4_stacks().current_dbno = top.dbno;
    const std::span<const int32_t> record = top.record();
    if (record[db4_record::kReference] != top.reference[0] ||
        record[db4_record::kReference + 1] != top.reference[1]) {
        db_consistency_error("4SCEFER:Ce extref is %d %d,extref on el page is %d %d ", top.reference[0],
                             top.reference[1], record[db4_record::kReference],
                             record[db4_record::kReference + 1]);
        db_note_damage(top.dbno);
        return false;
    }
    return true;
}

}  // namespace

bool db4_record_fits(std::span<const int32_t> page, int32_t offset) {
    const auto size = static_cast<int32_t>(page.size());
    if (page[kDbPageKindWord] != kDbElementPageKind || offset < 1 || offset + db4_record::kHeaderWords > size) {
        return false;
    }
    const int32_t header = page[static_cast<std::size_t>(offset)];
    const int32_t length = db4_chunk_length(header);
    return db4_chunk_kind(header) == kDb4RecordChunk && length >= db4_record::kHeaderWords &&
           offset + length <= size;
}

bool db4_set_ce_from_extref(std::span<const int32_t, 2> reference, int32_t mode) {
    const Db5Section section("4.4.1", "db4_set_ce_from_extref");
    if (!db4_check_reference(reference, "4SCEFER")) return false;
    Target target{reference, db_ref_database(reference[0])};
    // Every go reads them: the block is found once while the kernel's trace,
    // which shows each read, is off.
    if (db_kernel_shortcuts_taken()) {
        const db_block* block = db2_attribute_block(target.dbno);
        if (block == nullptr) return false;
        target.extno = block->extno;
        target.sesno = block->sesno;
    } else if (!db2_get_db_int_att(target.dbno, kDbSelExtract, target.extno) ||
               !db2_get_db_int_att(target.dbno, kDbSelSession, target.sesno)) {
        return false;
    }
    Db4Stacks& stacks = db4_stacks();
    Db5Statistics& counts = db5_control().statistics;
    bool empty_first = false;
    if (mode == kDb4GoTo && stacks.current != nullptr && !stacks.current->empty()) {
        Db4Stack& stack = *stacks.current;
        int32_t at = -1;
        for (int32_t i = stack.top; i >= 0 && at < 0; --i) {
            if (stack.entries[static_cast<std::size_t>(i)].describes(reference, target.extno, target.sesno)) at = i;
        }
        if (at == stack.top) {
            if (!db4_clear_stack(&stack, kDb4ClearBelowTop, 0)) return false;
            ++counts.found_as_current;
        } else if (at >= 0) {
            if (!db4_clear_stack(&stack, kDb4ClearAllButKept, at)) return false;
            ++counts.found_on_current_stack;
        }
        if (at >= 0) {
            stack.top_entry().position = 0;
            return finish_at_top(stack);
        }
        empty_first = true;
    } else if (stacks.current == nullptr) {
        Db4Stack* stack = db4_take_stack_record();
        if (stack == nullptr) return false;
        stacks.current = stack;
    } else if (mode != kDb4GoTo && stacks.current->top + 1 >= stacks.depth) {
        db_set_error(kDb4StackFull);
        return false;
    }
    Db4Stack& stack = *stacks.current;
    const auto empty_if_asked = [&] { return !empty_first || db4_clear_stack(&stack, kDb4ClearAll, 0); };

    if (const Db4StackEntry* found = find_on_stacks(target)) {
        // Found on another stack (the current one was searched above, or is
        // not emptied): emptying the current stack leaves it where it is.
        if (!empty_if_asked()) return false;
        Db4StackEntry& entry = pushed(stack);
        entry = *found;
        entry.position = 0;
        if (entry.members != nullptr) ++entry.members->use_count;
        if (entry.da != nullptr) ++entry.da->use_count;
        db1_lock_page(entry.frame);
        ++counts.found_in_other_stack;
    } else {
        std::array<int32_t, 2> address{};
        std::span<const int32_t> definition;
        const int32_t hint = db4_locate_ref(reference, target.extno, target.sesno, address, definition);
        if (hint != 0) {
            if (!empty_if_asked()) return false;
            DbPageBuffer page;
            const int32_t frame = read_record_page(target, address, hint, page);
            if (frame == 0) return false;
            if (frame != hint) db4_insert_ref(reference, target.extno, target.sesno, address, frame, definition);
            ++counts.found_in_reference_cache;
            fill_entry(pushed(stack), target, definition, page, address, frame);
        } else {
            if (!look_up_index(target, address) || !empty_if_asked()) return false;
            DbPageBuffer page;
            const int32_t frame = read_record_page(target, address, 0, page);
            if (frame == 0) return false;
            const int32_t offset = db_address_offset(address[1]);
            if (!target_definition_of(target, page[static_cast<std::size_t>(offset + db4_record::kType)], definition)) {
                db1_unlock_page(frame);
                return false;
            }
            db4_insert_ref(reference, target.extno, target.sesno, address, frame, definition);
            ++counts.found_the_hard_way;
            fill_entry(pushed(stack), target, definition, page, address, frame);
        }
    }
    return finish_at_top(stack);
}

bool db4_get_ce_extref(std::span<int32_t, 2> reference) {
    const Db4StackEntry* entry = db4_current_entry();
    reference[0] = entry == nullptr ? 0 : entry->reference[0];
    reference[1] = entry == nullptr ? 0 : entry->reference[1];
    return true;
}

bool db4_there_is_no_ce() { return db4_current_entry() == nullptr; }

int32_t db4_get_current_dbno() { return db4_stacks().current_dbno; }

}  // namespace krv
