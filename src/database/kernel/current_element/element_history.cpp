// Whether an element changed between two versions of its database.
#include "database/kernel/current_element/element_history.h"

#include <array>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/current_element/version_blocks.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/merge/element_versions.h"

namespace krv {
namespace {

// address counts only when both versions hold the element; otherwise present alone decides the
// answer.
struct SeenVersion {
    Db5Version version;
    bool present = false;
    std::array<int32_t, 2> address{};
};

// The element in one version, through the home block when it is that
// version, else through a block of the version kept open in block.
bool look_in(std::span<const int32_t, 2> reference, const db_block& home, SeenVersion& seen,
             Db4VersionBlock& block) {
    // A version equal to home in both extract and session is read with block left unopened.
    if (seen.version.extno != home.extno || seen.version.sesno != home.sesno) {
        if (!block.open(seen.version.extno, seen.version.sesno)) return false;
    }
    if (!db4_look_up_version(reference, seen.present, seen.address)) return false;
    return db4_let_go_of_stack();
}

}  // namespace

bool db4_has_element_changed(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                             int32_t extno2, int32_t sesno2, int32_t content, int32_t& changed) {
    const Db5Section section("4.9.1", "db4_has_element_changed");
    changed = 0;
    const int32_t dbno = db_ref_database(reference[0]);
    const db_block* current = db2_find_current_block(dbno);
    if (current == nullptr) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        return false;
    }
    // Copied out because the block behind current may be deleted below; current is not read after
    // that.
    const Db5Version start{current->extno, current->sesno};
    const bool auxiliary = current->main == 0;
    int32_t saved = 0;
    // Nothing has been switched yet, so this failure can return at once. Later ones go through ok,
    // so that come_back runs.
    if (!db4_save_ce_stack(saved)) return false;

    bool ok = true;
    // An older session being read gives way to the main block meanwhile.
    if (auxiliary) ok = db4_let_go_of_stack() && db2_delete_db_block(dbno, start.extno, start.sesno);
    const db_block* home = ok ? db2_find_main_block(dbno) : nullptr;
    if (ok && home == nullptr) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        ok = false;
    }
    if (ok) {
        // The two zeros resolve differently: extract 0 is the extract being read at entry, session
        // 0 the main block's session. Entered while reading extract 1 in session 40, with the main
        // block at session 52, 0/0 becomes 1/52, not 1/40.
        const auto resolve = [&](int32_t extno, int32_t sesno) {
            return Db5Version{extno == 0 ? start.extno : extno, sesno == 0 ? home->sesno : sesno};
        };
        SeenVersion second{resolve(extno2, sesno2)};
        SeenVersion first{resolve(extno1, sesno1)};
        const db_block& main = *home;
        // Both blocks are declared out here, not in look_in, so that they are still open when the
        // contents are compared.
        Db4VersionBlock second_block(dbno, main.extno, main.sesno);
        Db4VersionBlock first_block(dbno, main.extno, main.sesno);
        ok = look_in(reference, main, second, second_block) && look_in(reference, main, first, first_block);
        if (ok && !first.present && !second.present) {
            db_set_error(kDb4BadReference, "4HEC:Reference is =%d/%d", reference[0], reference[1]);
            ok = false;
        }
        if (ok) {
            if (first.present != second.present) {
                changed = 1;
            } else if (content == kDb4RecordRewritten) {
                // Compares places only: a record at 120/5 in one version and 131/5 in the other
                // counts as changed, even if its words are equal.
                changed = first.address == second.address ? 0 : 1;
            } else {
                ok = db4_compare_el_versions(dbno, reference, first.version, second.version, true, false, changed);
            }
        }
        // Closed before come_back runs, and a failed close fails the whole call.
        if (ok) ok = first_block.close() && second_block.close();
    }
    // The block that was current comes back, then the stack read through it.
    const auto come_back = [&] {
        // The block is looked for first, since it may still exist when deleting it failed. The
        // restore stands left of the && so that the saved stack is taken back even when the block
        // could not be remade.
        const bool remade = !auxiliary || db2_find_block(dbno, start.extno, start.sesno) != nullptr ||
                            db2_create_db_block(dbno, start.extno, start.sesno, kDb2OpenRead, 0, 0, 0);
        return db4_restore_saved_stack(saved) && remade;
    };
    if (ok) return come_back();
    const Db2FirstError kept;
    // The result is dropped because the call fails either way.
    come_back();
    return false;
}

}  // namespace krv
