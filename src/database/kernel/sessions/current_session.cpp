#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/sessions/session_values.h"

namespace krv {

bool db2_get_current_session_num(int32_t dbno, int32_t& sesno) {
    const Db5Section section("2.3.1", "db2_get_current_session_num");
    const db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    sesno = block->sesno;
    if (block->open_mode == 1) {
        if (block->access == kDbAccessMultiwrite) {
            sesno = -sesno;
        } else if (block->access == kDbAccessUpdate) {
            sesno -= 1;
        }
    }
    return true;
}

}  // namespace krv
