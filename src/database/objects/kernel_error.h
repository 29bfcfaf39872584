#pragma once
// The kernel's pending error code, taken away so that the next kernel call
// does not find it pending, and the message module under which the objects
// report what the kernel refused.
#include <cstdint>

#include "database/kernel/interface/error_state.h"

inline int32_t take_kernel_error() {
    const int32_t code = krv::db_last_error();
    krv::db_clear_error();
    return code;
}

inline constexpr int kDatabaseMessageModule = 43;
