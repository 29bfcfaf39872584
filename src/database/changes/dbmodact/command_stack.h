#pragma once
// The current-element stack a command saves at its start: brought back when
// the command is abandoned, dropped once it has done its work. Each is done
// at most once; the kernel's error is cleared.
#include <cstdint>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

inline void save_command_stack(int32_t& number, bool& saved) {
    DSAVE(number);
    saved = db_last_error() == 0;
    db_clear_error();
}

inline void restore_command_stack(int32_t number, bool& saved) {
    if (!saved) return;
    DRESTO(number);
    db_clear_error();
    saved = false;
}

inline void drop_command_stack(int32_t number, bool& saved) {
    if (!saved) return;
    DDEST(number);
    db_clear_error();
    saved = false;
}

}  // namespace krv
