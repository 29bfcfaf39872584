// Whether the current element may be changed: the database's open mode, the
// database being overwritten, and in a database with claims the claim of the
// element's primary element.
#include <array>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

constexpr int32_t kIntegerTable = 14;
constexpr int32_t kNameTable = 15;
// Ordinary attribute names lie above the blank name, up to the last name of
// six characters; the others have no descriptor.
constexpr int32_t kBlankName = 531441;
constexpr int32_t kLastOrdinaryName = 387951929;

bool refuse_change(int32_t code, int32_t dbno) {
    db_set_error(code, "4CEUOK:Dbno is %d", dbno);
    return false;
}

// Whether the extract's header page says its elements are changed without
// claims: a file not made as an extract, or a variant without children.
bool changed_without_claims(int32_t dbno, int32_t extno, bool at_once, bool& answer) {
    const auto answer_of = [&answer](const auto& header) {
        answer = header[db_header::kExtractFlag] == 0 ||
                 (header[db_header::kVariant] != 0 && header[db_header::kChildCount] == 0);
    };
    const std::array<int32_t, 2> pgid{kDbHeaderPage, extno};
    // Every put reads the header page: when its frame holds it, its words are
    // read there without the lock that the read below gives back at once.
    if (const int32_t* header = at_once ? db1_page_words_at_once(dbno, pgid) : nullptr) {
        answer_of(header);
        return true;
    }
    Db2HeldPage page;
    if (!page.read(dbno, pgid)) return false;
    answer_of(page);
    return true;
}

// The primary element of the current one and where its record lies: the
// element itself, or the primary owner found by walking up on a stack saved
// and restored around the walk.
bool find_primary(const Db4StackEntry& current, std::array<int32_t, 2>& reference,
                  std::array<int32_t, 2>& address) {
    if (current.definition[kDefPrimary] != 0) {
        reference = current.reference;
        address = current.address;
        return true;
    }
    int32_t saved = 0;
    if (!db4_save_ce_stack(saved)) return false;
    if (!db4_go_to_primary_owner_for_ce(false, reference)) {
        db_set_error(kDb4NoPrimaryOwner);
        const Db2FirstError first;  // 565 stands whatever the restore says
        db4_restore_saved_stack(saved);
        return false;
    }
    address = db4_current_entry()->address;
    return db4_restore_saved_stack(saved);
}

// The claim of the primary element: present, held by nobody, and marked with
// the block's session.
bool check_claim(int32_t dbno, std::span<const int32_t, 2> primary) {
    std::array<int32_t, 2> claim{};
    int32_t size = 2;
    if (!db3_get_table_entry(dbno, kDbClaimTable, primary, claim, size)) {
        if (db_last_error() != kDb3NotFound) return false;
        db_set_error(kDb4NotClaimed, "4CEUOK:Reference is =%d/%d", primary[0], primary[1]);
        return false;
    }
    if (claim[0] != 0) {
        db_set_error(kDb4ClaimedByOther, "4CEUOK:Reference is =%d/%d, claimed by %d", primary[0], primary[1],
                     claim[0]);
        return false;
    }
    int32_t sesno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, sesno)) return false;
    if (claim[1] == sesno) return true;
    claim[1] = sesno;
    return db3_change_table_entry(kDbClaimTable, dbno, primary, claim, kDb3Replace, 0);
}

}  // namespace

bool db4_ce_update_ok(int32_t attribute, bool mode_only) {
    const Db5Section section("4.4.14", "db4_ce_update_ok");
    const Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return false;
    const int32_t dbno = current->dbno;
    // Every put asks: the block's settings are read at once where no trace
    // shows each read; nothing below changes them.
    const bool at_once = db_kernel_shortcuts_taken();
    int32_t open_mode = 0;
    int32_t main = 0;
    int32_t access = 0;
    int32_t checking = 1;
    if (at_once) {
        const db_block* block = db2_attribute_block(dbno);
        if (block == nullptr) return false;
        open_mode = block->open_mode;
        main = block->main;
        access = block->access;
        checking = block->claim_checking;
    } else if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode) || !db2_get_db_int_att(dbno, kDbSelMain, main)) {
        return false;
    }
    if (open_mode == kDb2OpenRead) return refuse_change(main == 1 ? kDb4ReadOnly : kDb4OldSessionReadOnly, dbno);
    if (mode_only) return true;
    const std::span<const int32_t> definition = current->definition;
    if (open_mode == kDb2OpenShared &&
        (static_cast<uint32_t>(definition[kDefFlags]) & kDefOwnPageBit) == 0) {
        db_set_error(kDb4SharedModeRefused);
        return false;
    }
    const int32_t overwritten = db1_get_overwrite_dbno();
    if (overwritten != -1 && overwritten != dbno) return refuse_change(kDb4OtherOverwrite, dbno);
    if (attribute == kDbMembersAttribute) return true;
    if (open_mode == kDb2OpenShared) {
        std::span<const int32_t> descriptor;
        if (!db4_get_att_dets(definition, attribute, descriptor)) return false;
        const int32_t type = descriptor[kDescType];
        if (type == kIntegerTable || type == kNameTable) {
            db_set_error(kDb4SharedModeRefused);
            return false;
        }
    }
    if (!at_once && !db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    if (access != kDbAccessMultiwrite) {
        bool answer = false;
        if (!changed_without_claims(dbno, current->extno, at_once, answer)) return false;
        if (answer) return true;
    }
    if (!at_once && !db2_get_db_int_att(dbno, kDbSelClaimChecking, checking)) return false;
    if (checking == 0) return true;

    const std::array<int32_t, 2> own = current->reference;
    const std::span<const int32_t> own_definition = definition;
    std::array<int32_t, 2> primary{};
    std::array<int32_t, 2> address{};
    if (!find_primary(*current, primary, address)) return false;
    // The walk may have moved the stacks' records: only what was copied is read
    // from here on.
    if (primary != own && db_address_extract(address[1]) == kDbTemporaryExtract) return true;
    if (attribute > kBlankName && attribute <= kLastOrdinaryName && attribute != kDbLockAttribute &&
        attribute != kDbOwnerAttribute && attribute != kDbDeleteAttribute) {
        std::span<const int32_t> descriptor;
        if (!db4_get_att_dets(own_definition, attribute, descriptor)) return false;
        if (descriptor[kDescNoClaim] != 0) return true;
    }
    return check_claim(db_ref_database(primary[0]), primary);
}

}  // namespace krv
