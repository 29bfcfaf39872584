#include "database/kernel/tree/members_list_checks.h"

#include <array>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tree/element_tree.h"

namespace krv {
namespace {

constexpr int32_t kNoCurrentDatabase = 41;
// Owned-members word 2: members leave the list without a check of their own.
constexpr int32_t kFreelyRemoved = 2;

int32_t open_mode_of(int32_t dbno) {
    int32_t mode = kDb2OpenRead;
    return db2_get_db_int_att(dbno, kDbSelOpenMode, mode) ? mode : -1;
}

// Every members-list change of a database open shared is refused, whatever the
// element type would allow.
bool not_shared(int32_t dbno) {
    const int32_t mode = open_mode_of(dbno);
    if (mode < 0) return false;
    if (mode != kDb2OpenShared) return true;
    db_set_error(kDb4SharedModeRefused);
    return false;
}

// The current element may change its members list, in a database not open
// shared.
bool list_may_change() {
    return db4_ce_update_ok(kDbMembersAttribute, false) && not_shared(db4_current_entry()->dbno);
}

// The current database is open for changes; a database open for reading
// refuses as the change check does. Every creation asks: where no trace shows
// each read of the block's settings, the block is found once and given back
// for the creation's other reads of it.
bool current_database_writable(int32_t& dbno, const db_block*& block) {
    dbno = db4_get_current_dbno();
    if (dbno < 0) {
        db_set_error(kNoCurrentDatabase);
        return false;
    }
    block = nullptr;
    if (db_kernel_shortcuts_taken()) {
        block = db2_attribute_block(dbno);
        if (block == nullptr) return false;
    }
    const int32_t mode = block != nullptr ? block->open_mode : open_mode_of(dbno);
    if (mode < 0) return false;
    if (mode != kDb2OpenRead) return true;
    int32_t main = 1;
    if (!db2_get_db_int_att(dbno, kDbSelMain, main)) return false;
    db_set_error(main == 1 ? kDb4ReadOnly : kDb4OldSessionReadOnly, "5ECOK:Dbno is %d", dbno);
    return false;
}

}  // namespace

bool db5_el_creation_ok(int32_t element_type, int32_t direction) {
    const Db5Section section("5.3.5", "db5_el_creation_ok");
    int32_t dbno = -1;
    const db_block* block = nullptr;
    if (!current_database_writable(dbno, block)) return false;
    const bool in_list = direction != kDbDirectionNoList;
    if (in_list && db4_current_entry_or_fail() == nullptr) return false;
    if (!db4_is_creation_direction(direction)) {
        db_set_error(kDb4BadDirection, "5ECOK:Given direction is %d", direction);
        return false;
    }
    int32_t template_type = 0;
    if (block != nullptr) {
        template_type = block->template_type;
    } else if (!db2_get_db_int_att(dbno, kDbSelTemplateType, template_type)) {
        return false;
    }
    std::span<const int32_t> definition;
    std::span<const int32_t> unused;
    if (!db2_get_element_details(template_type, element_type, 0, definition, unused)) return false;
    if ((definition[kDefFlags] & kDefNotElementBits) != 0) {
        DbNameText name;
        db_set_error(kDbNotAnElementType, "5ECOK:Element type is %s", db1_dehash(element_type, name));
        return false;
    }
    if (!in_list) return not_shared(dbno);
    return list_may_change() && db4_check_el_type_against_ce(element_type);
}

bool db5_el_creation_in_ce_list_ok(std::span<const int32_t, 2> reference) {
    const Db5Section section("5.3.4", "db5_el_creation_in_ce_list_ok");
    if (!list_may_change()) return false;
    const bool owned = db4_current_entry()->definition[kDefOwnedMembers] == 1;
    int32_t saved = 0;
    if (!db4_save_ce_stack(saved)) return false;
    int32_t element_type = 0;
    bool primary = false;
    bool looked = db4_set_ce_from_extref(reference, kDb4GoTo);
    if (looked) {
        const Db4StackEntry& inserted = *db4_current_entry();
        element_type = inserted.definition[kDefType];
        primary = inserted.definition[kDefPrimary] != 0;
        const std::span<const int32_t> record = inserted.record();
        if (owned && (record[db4_record::kOwner] != 0 || record[db4_record::kOwner + 1] != 0)) {
            db_set_error(kDb5AlreadyOwned, "5ECICLOK:Reference is =%d/%d", reference[0], reference[1]);
            looked = false;
        }
    }
    if (!looked) {
        const Db2FirstError first;
        db4_restore_saved_stack(saved);
        return false;
    }
    if (!db4_restore_saved_stack(saved)) return false;
    if (owned && !primary && !db4_ce_update_ok(kDbOwnerAttribute, false)) return false;
    return db4_check_el_type_against_ce(element_type);
}

bool db5_el_removal_from_ce_list_ok() {
    const Db5Section section("5.3.2", "db5_el_removal_from_ce_list_ok");
    if (!list_may_change()) return false;
    if (db4_current_entry()->definition[kDefOwnedMembers] == kFreelyRemoved) return true;
    if (!db4_move_down(kDbDirectionAtPosition, 0, false)) return false;
    if (!db4_ce_update_ok(kDbOwnerAttribute, false)) {
        const Db2FirstError first;
        db4_pop_ce_stack();
        return false;
    }
    return db4_pop_ce_stack();
}

bool db5_ce_removal_ok() {
    const Db5Section section("5.3.3", "db5_ce_removal_ok");
    if (!db4_ce_update_ok(kDbDeleteAttribute, false) || !not_shared(db4_current_entry()->dbno)) return false;
    if (db4_current_entry()->definition[kDefOwnedMembers] != 1) return true;
    int32_t state = 0;
    int32_t number = 0;
    if (!db4_get_current_pos(state, number)) return false;
    if (number == 0) return true;
    db_set_error(kDb5OwnedListNotEmpty, "5CEROK:Element has %d members", number);
    return false;
}

}  // namespace krv
