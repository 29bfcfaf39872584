#include "model/modelling/orient/member_walk.h"

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {

void walk_members(const std::function<bool()>& enter) {
    int depth = 0;
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            if (depth == 0) return;
            DRETUR();
            db_clear_error();
            --depth;
            continue;
        }
        if (depth < kMaxWalkDepth && enter()) {
            ++depth;
            DBEFOR();
            db_clear_error();
            continue;
        }
        DRETUR();
        db_clear_error();
    }
}

}  // namespace krv
