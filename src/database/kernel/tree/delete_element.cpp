// Deleting the current element: out of its owner's members list, then its
// table rows, its index row, its claim row and its cached reference. Its
// record and lists stay where they are; the checks before a delete make sure
// no member is left without its owner.
#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

constexpr int32_t kNoTable = 523;

bool stack_record_left() {
    const Db4Stacks& stacks = db4_stacks();
    return !stacks.free_chain.empty() || static_cast<int32_t>(stacks.created.size()) < stacks.max_stacks;
}

// Whether an entry of a stack other than the current one describes the element.
bool held_elsewhere(const Db4StackEntry& element) {
    for (Db4Stack* stack : db4_stacks().in_use) {
        if (stack == db4_stacks().current) continue;
        for (const Db4StackEntry& entry : stack->used()) {
            if (entry.same_element(element)) return true;
        }
    }
    return false;
}

// Removes a row; a row already gone, and where allowed the table itself, are
// no failure.
bool remove_row(int32_t dbno, int32_t table, std::span<const int32_t> key, bool table_may_be_missing) {
    if (db3_change_table_entry(table, dbno, key, {}, kDb3Remove, 0)) return true;
    const int32_t code = db_last_error();
    if (code != kDb3NotFound && !(table_may_be_missing && code == kNoTable)) return false;
    db4_forget_error();
    return true;
}

// The value of a table attribute; an absent one reads as no value.
bool read_table(int32_t name, int32_t type, std::vector<int32_t>& words, int32_t& count) {
    if (db4_get_ce_att(name, type, static_cast<int32_t>(words.size()), words, count)) return true;
    if (db_last_error() != kDb4EntryAbsent) return false;
    db4_forget_error();
    count = 0;
    return true;
}

bool remove_integer_rows(int32_t dbno, const Db4StackEntry& element, const Db4Descriptor& descriptor) {
    const int32_t entries = descriptor.entries();
    const int32_t table_words = descriptor.table_words();
    if (entries <= 0 || table_words <= 0) return true;
    std::vector<int32_t> words(static_cast<std::size_t>(table_words));
    int32_t count = 0;
    if (!read_table(descriptor.name(), kDbTypeIntegerTable, words, count)) return false;
    const int32_t key_words = descriptor.key_words();
    std::vector<int32_t> key(static_cast<std::size_t>(key_words) + 3);
    for (int32_t n = 1; n <= std::min(count, entries); ++n) {
        const auto first = words.begin() + static_cast<std::ptrdiff_t>(key_words) * (n - 1);
        const auto last = first + key_words;
        if (std::none_of(first, last, [](int32_t word) { return word >= kDbLowestUsedWord; })) continue;
        std::copy(first, last, key.begin());
        key[static_cast<std::size_t>(key_words)] = element.reference[0];
        key[static_cast<std::size_t>(key_words) + 1] = element.reference[1];
        key[static_cast<std::size_t>(key_words) + 2] = n - 1;
        if (!remove_row(dbno, descriptor.name(), key, false)) return false;
    }
    return true;
}

bool remove_name_row(int32_t dbno, const Db4StackEntry& element, int32_t name) {
    std::vector<int32_t> words(kDbTextWords);
    int32_t characters = 0;
    if (!read_table(name, kDbTypeNameTable, words, characters)) return false;
    if (characters <= 0) return true;
    int32_t keyed = 0;
    if (!db4_get_att_info(0, name, kDbAttInfoKeyedNameTable, keyed)) return false;
    words.resize(static_cast<std::size_t>((characters + 3) / 4));
    if (keyed != 0) words.insert(words.end(), element.reference.begin(), element.reference.end());
    return remove_row(dbno, name, words, false);
}

bool remove_reference_row(int32_t dbno, const Db4StackEntry& element, int32_t name) {
    std::vector<int32_t> words(2);
    int32_t count = 0;
    if (!read_table(name, kDbTypeReferenceTable, words, count)) return false;
    if (count == 0 || (words[0] == 0 && words[1] == 0)) return true;
    words.insert(words.end(), element.reference.begin(), element.reference.end());
    return remove_row(dbno, name, words, true);
}

// The rows that the current element's table attributes keep in the
// database's tables.
bool remove_table_rows() {
    const Db4StackEntry element = *db4_current_entry();
    const std::span<const int32_t> definition = element.definition;
    int32_t at = kDefFirstDescriptor;
    for (int32_t i = 0; i < definition[kDefDescriptorCount]; ++i) {
        const Db4Descriptor descriptor{definition.subspan(static_cast<std::size_t>(at))};
        at += descriptor.words[kDescLength];
        bool ok = true;
        switch (descriptor.type()) {
            case kDbTypeIntegerTable: ok = remove_integer_rows(element.dbno, element, descriptor); break;
            case kDbTypeNameTable: ok = remove_name_row(element.dbno, element, descriptor.name()); break;
            case kDbTypeReferenceTable: ok = remove_reference_row(element.dbno, element, descriptor.name()); break;
            default: break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the element out of its owner's list, the owner being current, and
// leaves the owner's position at its old place.
bool take_out_of_owner(std::span<const int32_t, 2> element) {
    if (!db4_get_ce_members_list(false) || !db4_update_ce()) return false;
    Db4StackEntry& owner = *db4_current_entry();
    const int32_t n = db4_find_member(owner, element);
    if (n == 0) return true;
    db4_take_member(*owner.members, n);
    owner.position = n;
    return true;
}

bool remove_system_rows(const Db4StackEntry& element) {
    if (!remove_row(element.dbno, kDbIndexTable, element.reference, false)) return false;
    int32_t checking = 0;
    if (!db2_get_db_int_att(element.dbno, kDbSelClaimChecking, checking)) return false;
    if (element.definition[kDefPrimary] != 0 && checking != 0 &&
        !remove_row(element.dbno, kDbClaimTable, element.reference, false)) {
        return false;
    }
    db4_remove_ref(element.reference);
    return true;
}

}  // namespace

bool db4_delete_ce() {
    const Db5Section section("4.7.9", "db4_delete_ce");
    if (!stack_record_left()) {
        db_set_error(kDb4NoStackRecordLeft);
        return false;
    }
    const Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return false;
    const std::array<int32_t, 2> reference = current->reference;
    if (held_elsewhere(*current)) {
        db_set_error(kDb4HeldByOtherStack, "4DCE:Reference is =%d/%d", reference[0], reference[1]);
        return false;
    }
    int32_t saved = -1;
    if (db4_go_to_owner()) {
        if (!take_out_of_owner(reference) || !db4_save_ce_stack(saved)) return false;
    } else if (db_last_error() != 0) {
        // Going on would leave the element in its owner's list with no
        // element behind it.
        return false;
    }
    const bool removed = (saved < 0 || db4_set_ce_from_extref(reference, kDb4GoTo)) && remove_table_rows() &&
                         remove_system_rows(*db4_current_entry());
    if (!removed) {
        if (saved >= 0) {
            const Db2FirstError first;
            db4_destroy_given_stack(saved);
        }
        return false;
    }
    return saved >= 0 ? db4_restore_saved_stack(saved) : db4_destroy_stack(nullptr);
}

}  // namespace krv
