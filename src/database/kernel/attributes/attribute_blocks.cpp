/*
 * Resolves a database number to its current block when the inline lookup in the header has no
 * answer, turns name codes into text, and reports roots records to the memory trace, where a
 * record and its user tables list are separate entries.
 */
#include "database/kernel/attributes/attribute_blocks.h"

#include <string>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

db_block* db2_attribute_block_in_full(int32_t dbno, bool plain) {
    // Only 0 is replaced by the current database. A negative number, or a current number that is
    // not positive, skips the lookup and ends in error 41.
    const int32_t wanted = dbno == 0 ? db4_get_current_dbno() : dbno;
    db_block* block = wanted <= 0 ? nullptr : db2_find_current_block(wanted);
    if (block == nullptr) {
        if (plain) {
            db_set_error(41);
        } else {
            db_set_error(41, "Dbno is %d", wanted);
        }
    }
    return block;
}

std::string db2_code_text(int32_t code) {
    DbNameText text{};
    return db1_dehash(code, text);
}

void db2_trace_roots_made(const table_roots& roots) {
    db5_trace_malloc("db lookup table roots", kDb2RootsRecordBytes, &roots);
    // An empty list gets no trace entry, neither here nor on dropping.
    if (!roots.user_tables.empty()) {
        db5_trace_malloc("db lookup user tables list", roots.user_tables.size() * kDb2UserTableBytes,
                         roots.user_tables.data());
    }
}

void db2_trace_roots_dropped(const table_roots& roots) {
    if (!roots.user_tables.empty()) {
        db5_trace_free("db user tables list", roots.user_tables.size() * kDb2UserTableBytes,
                       roots.user_tables.data());
    }
    db5_trace_free("db roots", kDb2RootsRecordBytes, &roots);
}

}  // namespace krv
