#pragma once
// Making a version's block of a database current, for the element merge's
// operations, which are given their database rather than reading it from the
// merge context.
#include <cstdint>

#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/merge/merge_context.h"

namespace krv {

inline bool db4_switch_to_version(int32_t dbno, const Db5Version& version) {
    return db2_change_cur_db_block(dbno, version.extno, version.sesno);
}

}  // namespace krv
