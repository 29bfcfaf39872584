#pragma once
// The kernel's control layer as the call interface uses it: configuration and
// the report of an error left pending.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/interface/kernel_callbacks.h"

namespace krv {

// Configures the kernel: the trace switches from DB_TRACE, the three callbacks
// stored, the user name (at most 44 characters, else error 537) and the
// parameters (count pairs of name code and value) checked, then the kernel
// started. False with the kernel error set when any step fails.
bool db5_configure(std::span<const int32_t> keys, std::span<const int32_t> values, int32_t count,
                   std::string_view user_name, int32_t user_number, DbTraceCallback trace,
                   DbPendingErrorCallback pending_error, DbDiscFullCallback disc_full);

// The pending-error report, for a call that found an error nobody cleared:
// hands the five newest calls of the ring, newest first, to the pending-error
// callback and ends the process through SYEXIT, with "ABORT" when interface
// calls are traced and "ERROR" otherwise.
[[noreturn]] void db5_report_pending_error();

}  // namespace krv
