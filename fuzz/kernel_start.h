#pragma once
// The kernel as the database targets run it: a scratch temporary file, the
// given number of page frames and the user FUZZ; and the error a probe leaves,
// forgotten before the next probe, since the targets expect most to fail.
#include <array>
#include <cstdint>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

namespace krv::fuzzing {

inline void start_kernel(int32_t incore_pages) {
    fh_configure();
    int32_t junk = 0;
    FHFIND(scratch_directory().file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk);
    const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
    const std::array<int32_t, 2> values{junk, incore_pages};
    db5_configure(keys, values, 2, "FUZZ", 1, nullptr, nullptr, nullptr);
}

inline void forget_error() {
    db_error_state().db_error_code = 0;
    db_forget_error_text();
}

}  // namespace krv::fuzzing
