#include "database/kernel/interface/call_frame.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/operation_names.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace krv {

int32_t db_put_operation_name(int32_t operation, std::span<char, kDbNameFieldWidth> field) {
    const std::string_view name = db_operation_name(operation);
    put_padded(field, name);
    // Some object-layer names are longer than the field; a length past its end
    // would send the callback reading beyond it.
    return narrow<int32_t>(std::min<std::size_t>(name.size(), field.size()));
}

void db_trace_entry(int32_t operation) {
    std::array<int32_t, 2> element{};
    db4_get_ce_extref(element);
    if (DbTraceCallback trace = db_callbacks().db_trace_callback) {
        trace(1, db_operation_name(operation), element);
    }
}

void db_trace_exit() {
    if (DbTraceCallback trace = db_callbacks().db_trace_callback) {
        const std::array<int32_t, 2> words{db_error_state().db_error_code, 0};
        trace(2, " ", words);
    }
}

void db_report_error() {
    DbErrorCallback report = db_callbacks().db_error_callback;
    if (report == nullptr) return;
    const DbErrorState& state = db_error_state();
    const DbCallSlot& newest = state.db_call_ring.back(0);
    // The callback may make interface calls of its own, which overwrite the
    // ring; what it was told must stay as it was told.
    std::array<char, kDbNameFieldWidth> field;
    const int32_t length = db_put_operation_name(newest.operation, field);
    const std::array<int32_t, 2> element = newest.reference;
    report(state.db_error_code, std::string_view(field.data(), field.size()), length, element);
}

}  // namespace krv
