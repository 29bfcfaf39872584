#pragma once
// The call frame that every kernel wrapper of both families runs around its
// kernel call:
//
//     void DGETI(int32_t code, int32_t& value) {
//         db_call_frame(db_operation_index("DGETI"), [&] {
//             ...checks, kernel call, results...
//         });
//     }
//
// It traces the call when interface tracing is on, refuses to go on while an
// earlier error is still pending, records the call and the current element in
// the ring, and hands a failure to the error callback. The error is not
// cleared: it stays pending until a caller clears it.
//
// With tracing off the frame costs two tests, one ring step and the fetch of
// the current element, all inline here; the rare paths are out of line.
#include <cstdint>
#include <span>
#include <utility>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

inline constexpr int32_t kDbNameFieldWidth = 32;

// The table text of an operation in a 32-character field: blank-padded, cut at
// 32. Answers the length to report with it: the text's own length, but never
// more than the field holds.
int32_t db_put_operation_name(int32_t operation, std::span<char, kDbNameFieldWidth> field);

// The entry trace: the current element fetched and the trace callback called
// with phase 1, the operation's name and the element.
void db_trace_entry(int32_t operation);

// The exit trace: phase 2, " " and the error code.
void db_trace_exit();

// The error report of a failed call: the newest ring slot's operation name and
// element with the error code to the error callback.
void db_report_error();

// Runs work (the wrapper's checks, kernel call and results) inside the frame
// for the operation at that index of db_operation_names. Answers the error code
// after the exit trace: 0 when the call succeeded. Work that must come after
// the exit trace is the wrapper's own, after this returns.
template <class Work>
int32_t db_call_frame(int32_t operation, Work&& work) {
    DbErrorState& state = db_error_state();
    if (db5_user_tracing()) [[unlikely]] db_trace_entry(operation);
    if (state.db_error_code != 0) [[unlikely]] db5_report_pending_error();

    DbCallSlot& slot = state.db_call_ring.advance();
    // The current element's reference as db4_get_ce_extref gives it, read in
    // place: every call records it.
    const Db4StackEntry* current = db4_current_entry();
    slot.reference[0] = current == nullptr ? 0 : current->reference[0];
    slot.reference[1] = current == nullptr ? 0 : current->reference[1];
    slot.operation = operation;

    std::forward<Work>(work)();

    if (state.db_error_code != 0) [[unlikely]] db_report_error();
    if (db5_user_tracing()) [[unlikely]] db_trace_exit();
    return state.db_error_code;
}

// The frame for the object layer's functions, which answer 1 on success and 0
// on failure.
template <class Work>
int32_t db_value_call(int32_t operation, Work&& work) {
    return db_call_frame(operation, std::forward<Work>(work)) == 0 ? 1 : 0;
}

}  // namespace krv
