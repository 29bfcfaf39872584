// Creating an element: its record and da list on the new element page, its
// rows in the index table and, for a primary element of a multiwrite
// database checking claims, the claim table, its reference cache entry, and
// its place in the current element's members list.
#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <vector>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

// The first da list of an element on a page of its own leaves room to grow.
constexpr int32_t kOwnPageListChunk = 21;
constexpr std::string_view kDaListLabel = "da list";

// A list of the create's own until a stack entry takes it over.
struct FreeList {
    void operator()(Db4List* list) const { db4_free_list(list); }
};
using HeldList = std::unique_ptr<Db4List, FreeList>;

struct NewElement {
    int32_t dbno = 0;
    int32_t extno = 0;
    int32_t sesno = 0;
    std::span<const int32_t> definition;
    std::span<const int32_t> skeleton;
    std::span<const int32_t> da_skeleton;
    std::array<int32_t, 2> reference{};
    bool own_page = false;
};

bool own_page_type(std::span<const int32_t> definition) {
    return (static_cast<uint32_t>(definition[kDefFlags]) & kDefOwnPageBit) != 0;
}

bool read_definition(int32_t element_type, NewElement& element) {
    int32_t template_type = 0;
    // Read for every element made: the block is found once while the
    // kernel's trace, which shows each read, is off.
    if (db_kernel_shortcuts_taken()) {
        const db_block* block = db2_attribute_block(element.dbno);
        if (block == nullptr) return false;
        template_type = block->template_type;
        element.extno = block->extno;
        element.sesno = block->sesno;
    } else if (!db2_get_db_int_att(element.dbno, kDbSelTemplateType, template_type) ||
               !db2_get_db_int_att(element.dbno, kDbSelExtract, element.extno) ||
               !db2_get_db_int_att(element.dbno, kDbSelSession, element.sesno)) {
        return false;
    }
    std::span<const int32_t> unused;
    if (!db2_get_element_details(template_type, element_type, 0, element.definition, unused)) return false;
    if ((element.definition[kDefFlags] & kDefNotElementBits) != 0) {
        DbNameText name;
        db_set_error(kDbNotAnElementType, "4CEIL:Element type is %s", db1_dehash(element_type, name));
        return false;
    }
    element.own_page = own_page_type(element.definition);
    return db2_get_element_details(template_type, element_type, 1, element.skeleton, element.da_skeleton);
}

// The given reference, which must be of this database and name no element
// yet, or a new one.
bool choose_reference(std::span<const int32_t> given, NewElement& element) {
    if (given.size() != 2) return db4_get_next_ext_ref(element.dbno, element.reference);
    if (!db4_reference_is_valid(given[0], given[1]) || db_ref_database(given[0]) != element.dbno) {
        db_set_error(kDb4BadReference, "4CEIL:Reference is =%d/%d", given[0], given[1]);
        return false;
    }
    element.reference = {given[0], given[1]};
    std::array<int32_t, 2> address{};
    int32_t size = 2;
    if (db3_get_table_entry(element.dbno, kDbIndexTable, element.reference, address, size)) {
        db_set_error(kDb4ReferenceInUse, "4CEIL:Reference is =%d/%d", given[0], given[1]);
        return false;
    }
    if (db_last_error() != kDb3NotFound) return false;
    db4_forget_error();
    return true;
}

bool in_skeleton(std::span<const int32_t> da_skeleton, int32_t name) {
    std::size_t at = 0;
    while (at + 1 < da_skeleton.size()) {
        if (da_skeleton[at] == name) return true;
        at += kDaEntryHeaderWords + static_cast<std::size_t>(da_entry_words(da_skeleton[at + 1]));
    }
    return false;
}

// The words of the new element's da list: the da skeleton and, for a type on
// pages of its own, a zeroed entry of its full size for every dynamic,
// user-defined or special attribute of the definition that the skeleton
// lacks, so that the list never has to grow beyond its page.
std::vector<int32_t> da_words(const NewElement& element) {
    std::vector<int32_t> words(element.da_skeleton.begin(), element.da_skeleton.end());
    if (!element.own_page) return words;
    const std::span<const int32_t> definition = element.definition;
    int32_t at = kDefFirstDescriptor;
    for (int32_t i = 0; i < definition[kDefDescriptorCount]; ++i) {
        const Db4Descriptor descriptor{definition.subspan(static_cast<std::size_t>(at))};
        const int32_t name = descriptor.name();
        if ((!descriptor.fixed() || !db4_is_ordinary_name(name)) && !in_skeleton(element.da_skeleton, name)) {
            const int32_t size = std::max(descriptor.words[kDescExtraSize], 0);
            words.push_back(name);
            words.push_back(da_type_and_words(0, size));
            words.insert(words.end(), static_cast<std::size_t>(size), 0);
        }
        at += descriptor.words[kDescLength];
    }
    return words;
}

// The in-core da list of the new element, none for an empty one.
bool make_da_list(const NewElement& element, HeldList& list) {
    const std::vector<int32_t> words = da_words(element);
    if (words.empty()) return true;
    try {
        list.reset(std::make_unique<Db4List>().release());
    } catch (const std::bad_alloc&) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    if (!db5_resize(list->words, words.size(), kDaListLabel)) return false;
    std::copy(words.begin(), words.end(), list->words.begin());
    list->used = static_cast<int32_t>(words.size());
    list->capacity = list->used + kDb4ListHeaderWords;
    list->changed = 1;
    list->use_count = 1;
    return true;
}

// Writes the record on the new element page, with its da list for a type on
// pages of its own; the frame stays locked.
bool write_record(NewElement& element, int32_t element_type, const Db4List* da, std::array<int32_t, 2>& address,
                  int32_t& frame) {
    const auto length = static_cast<int32_t>(element.skeleton.size()) + db4_record::kHeaderWords;
    int32_t offset = 0;
    int32_t given = 0;
    DbPageBuffer page;
    if (!db4_create_element(length, length, 1, address, frame, offset, page, given)) return false;
    if (given < length) {
        db1_unlock_page(frame);
        db_set_error(kDb4NoRoomOnPage, "4CEIL:Record of %d words", length);
        return false;
    }
    const std::span<int32_t> record = page.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    std::fill(record.begin(), record.begin() + db4_record::kHeaderWords, 0);
    record[db4_record::kHeader] = db4_chunk_header(length, kDb4RecordChunk);
    record[db4_record::kReference] = element.reference[0];
    record[db4_record::kReference + 1] = element.reference[1];
    record[db4_record::kType] = element_type;
    record[db4_record::kListCounts] = static_cast<int32_t>(element.da_skeleton.size()) << kDb4DaCountShift;
    std::copy(element.skeleton.begin(), element.skeleton.end(), record.begin() + db4_record::kHeaderWords);
    db1_set_update_flag_on_page(frame);
    if (element.own_page && da != nullptr &&
        !db4_store_list(da, record, kDb4DaListChunk, false, frame, kOwnPageListChunk)) {
        db1_unlock_page(frame);
        return false;
    }
    return true;
}

// Takes back what a create that failed after its index row had written:
// the row, the cached reference, the claim row and a place in the owner's
// list. The first error stands.
void take_back(const NewElement& element, bool claimed) {
    const Db2FirstError first;
    db3_change_table_entry(kDbIndexTable, element.dbno, element.reference, {}, kDb3Remove, 0);
    if (claimed) db3_change_table_entry(kDbClaimTable, element.dbno, element.reference, {}, kDb3Remove, 0);
    db4_remove_ref(element.reference);
    Db4StackEntry* top = db4_current_entry();
    if (top == nullptr || top->members == nullptr) return;
    if (top->reference == element.reference) {
        if (!db4_pop_ce_stack()) return;
        top = db4_current_entry();
        if (top->members == nullptr) return;
    }
    const int32_t n = db4_find_member(*top, element.reference);
    if (n == 0) return;
    db4_take_member(*top->members, n);
    if (top->position > db4_member_count(*top)) top->position = db4_member_count(*top);
}

// Enters the new element in the index table and the reference cache and, for
// a primary element of a multiwrite database checking claims, the claim
// table; claimed tells whether it did.
bool register_element(const NewElement& element, std::span<const int32_t, 2> address, int32_t frame,
                      bool& claimed) {
    claimed = false;
    if (!db3_change_table_entry(kDbIndexTable, element.dbno, element.reference, address, kDb3Insert, 0)) {
        return false;
    }
    db4_insert_ref(element.reference, element.extno, element.sesno, address, frame, element.definition);
    int32_t access = kDbAccessUpdate;
    int32_t checking = 0;
    if (db_kernel_shortcuts_taken()) {
        const db_block* block = db2_attribute_block(element.dbno);
        if (block == nullptr) return false;
        access = block->access;
        checking = block->claim_checking;
    } else if (!db2_get_db_int_att(element.dbno, kDbSelAccess, access) ||
               !db2_get_db_int_att(element.dbno, kDbSelClaimChecking, checking)) {
        return false;
    }
    if (access != kDbAccessMultiwrite || checking == 0 || element.definition[kDefPrimary] == 0) return true;
    const std::array<int32_t, 2> claim{0, element.sesno};
    claimed = db3_change_table_entry(kDbClaimTable, element.dbno, element.reference, claim, kDb3Insert, 0);
    return claimed;
}

}  // namespace

bool db4_create_element_in_list(int32_t element_type, int32_t direction, std::span<const int32_t> reference) {
    const Db5Section section("4.10.1", "db4_create_element_in_list");
    NewElement element;
    if (const Db4StackEntry* current = db4_current_entry()) {
        if (!db4_get_ce_members_list(false)) return false;
        element.dbno = current->dbno;
        const Db4Stacks& stacks = db4_stacks();
        if (direction != kDbDirectionNoList && stacks.current->top + 1 >= stacks.depth) {
            db_set_error(kDb4StackFull);
            return false;
        }
    } else {
        element.dbno = db4_get_current_dbno();
    }
    if (!read_definition(element_type, element)) return false;
    if (element.own_page) db4_init_element_page();
    if (!choose_reference(reference, element)) return false;

    HeldList da;
    if (!make_da_list(element, da)) return false;
    std::array<int32_t, 2> address{};
    int32_t frame = 0;
    if (!write_record(element, element_type, da.get(), address, frame)) return false;
    bool claimed = false;
    const bool registered = register_element(element, address, frame, claimed);
    db1_unlock_page(frame);
    if (!registered) {
        take_back(element, claimed);
        return false;
    }
    bool placed = false;
    if (direction == kDbDirectionNoList) {
        placed = db4_set_ce_from_extref(element.reference, kDb4GoTo);
    } else if (db4_there_is_no_ce()) {
        db_set_error(kDb4NoCurrentElement);
    } else {
        // The row was entered above; while a trace is on, the look-up it
        // shows is made as before.
        placed = db_memos_hidden_by_trace() ? db4_insert_element(direction, element.reference, false)
                                            : db4_insert_new_element(direction, element.reference, false);
    }
    if (!placed) {
        take_back(element, claimed);
        return false;
    }
    Db4StackEntry& top = *db4_current_entry();
    if (top.da == nullptr) top.da = da.release();
    if (element.own_page) db4_init_element_page();
    return true;
}

}  // namespace krv
