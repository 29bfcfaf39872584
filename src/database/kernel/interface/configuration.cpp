#include "database/kernel/interface/configuration.h"

#include <algorithm>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

void DCONFG(std::span<const int32_t> parameter_names, std::span<const int32_t> parameter_values,
            int32_t parameter_count, std::span<const int32_t> /*product_values*/,
            int32_t /*product_count*/, std::span<const int32_t> /*categories*/,
            int32_t /*category_count*/, std::string_view user_identifier, int32_t user_number,
            DbErrorCallback error_callback, DbTraceCallback trace_callback,
            DbPendingErrorCallback pending_error_callback,
            DbDiscFullCallback disc_full_callback) {
    db_callbacks().db_error_callback = error_callback;
    // The kernel reads count pairs; a count beyond the arrays given reads only
    // the pairs that are there.
    const std::size_t pairs = std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(parameter_count, 0)), parameter_names.size(),
         parameter_values.size()});
    db5_configure(parameter_names.first(pairs), parameter_values.first(pairs),
                  static_cast<int32_t>(pairs), user_identifier, user_number, trace_callback,
                  pending_error_callback, disc_full_callback);
    if (db_error_state().db_error_code != 0) db_report_error();
}

void DSTTRC(int32_t mask) { db5_set_tracing(mask); }

}  // namespace krv
