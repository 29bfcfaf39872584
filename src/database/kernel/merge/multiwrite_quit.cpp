// Quitting the work of a multiwrite database: the elements the work deleted
// get their index entries back, with a claim entry for each primary one, so
// that releasing every claim of the work (mode 2) finds them all.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// The element the work deleted is back in the working version.
bool restore_deleted(const Db5Ref& reference, const Db5Ref& base_address) {
    const Db5MergeContext& context = db5_merge_context();
    if (!db5_make_version_current(context.working) ||
        !db5_change_quietly(kDbIndexTable, reference, base_address, kDb3Insert) ||
        !db4_set_ce_from_extref(reference, kDb4GoTo)) {
        return false;
    }
    Db5Ref primary{};
    if (!db5_ce_setting(kDbSettingPrimary, primary)) return false;
    if (primary[0] == 0) return true;
    const std::array<int32_t, 2> claim{0, context.working.sesno};
    return db5_change_quietly(kDbClaimTable, reference, claim, kDb3Insert);
}

}  // namespace

bool db5_multiwrite_quit(int32_t dbno) {
    const Db5Section section("5.6.2", "db5_multiwrite_quit");
    Db5MergeContext& context = db5_merge_context();
    context.dbno = dbno;
    int32_t extno = 0;
    int32_t sesno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno) || !db2_get_db_int_att(dbno, kDbSelSession, sesno)) {
        return false;
    }
    context.working = {extno, sesno};
    context.base = {extno, -sesno};
    if (!db2_create_db_block(dbno, extno, -sesno, 0, 0, 0, 0)) return false;
    const bool restored = db5_walk_index_changes([](const Db5IndexChange& change) {
        return change.kind != kDb3OnlyInFirst || restore_deleted(change.reference, change.base_address);
    });
    if (!restored) {
        const Db2FirstError cause;
        db1_switch_mode(kDbModeRead, dbno, extno);
        db2_delete_db_block(dbno, extno, -sesno);
        db5_make_version_current(context.working);
        return false;
    }
    if (!db2_delete_db_block(dbno, extno, -sesno) || !db5_make_version_current(context.working)) return false;
    if (db5_release_all(dbno, kDb5TolerantRelease)) return true;
    const Db2FirstError cause;
    db1_switch_mode(kDbModeRead, dbno, extno);
    return false;
}

}  // namespace krv
