#pragma once
// Configuring the kernel and switching its tracing, the two operations of the
// interface that run outside the call frame.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/interface/kernel_callbacks.h"

namespace krv {

// Stores the error callback, then configures the kernel with the parameters
// (parameter_count pairs of name code and value), the user identifier and
// number and the other three callbacks. The product values and categories are
// accepted and not used. A failure goes to the error callback under the newest
// ring slot (the blank entry before the first call). No trace call, no
// pending-error test, no ring step.
void DCONFG(std::span<const int32_t> parameter_names, std::span<const int32_t> parameter_values,
            int32_t parameter_count, std::span<const int32_t> product_values,
            int32_t product_count, std::span<const int32_t> categories, int32_t category_count,
            std::string_view user_identifier, int32_t user_number,
            DbErrorCallback error_callback, DbTraceCallback trace_callback,
            DbPendingErrorCallback pending_error_callback,
            DbDiscFullCallback disc_full_callback);

// Hands the trace mask to the kernel's trace switch setter.
void DSTTRC(int32_t mask);

}  // namespace krv
