/*
 * Writes the trace of kernel calls: phase 1 opens a routine, with its element if it has one, phase
 * 3 adds text, and phase 2 closes the routine. The shared callback state carries the output column
 * and the last described element from one call to the next.
 */
#include <string>

#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv {

namespace {

constexpr std::size_t kLastColumn = 79;

// Looking at an element runs kernel calls of its own: they are neither traced
// nor allowed to disturb the traced call's error.
std::string quiet_description(std::span<const int32_t, 2> reference) {
    DSVERR();
    DSTTRC(0);
    std::string text = describe_kernel_element(reference, true);
    if (const int32_t word = trace_flag<kDatabaseInterfaceFlag>(); word > 0) {
        DSTTRC(word);
    }
    DRSERR();
    return text;
}

void enter(std::string_view name, std::span<const int32_t> data) {
    KernelCallbackState& state = kernel_callback_state();
    const bool has_element = data.size() >= 2 && (data[0] != 0 || data[1] != 0);
    if (!has_element) {
        MTRENT(name, kDatabaseInterfaceFlag);
        return;
    }
    MTRENT(name, -kDatabaseInterfaceFlag);
    const std::array<int32_t, 2> reference{data[0], data[1]};
    // The same element twice running is shown by its numbers alone, which saves the kernel calls
    // of a full description.
    if (reference == state.last_traced_reference) {
        trace_append(" =" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]));
    } else {
        state.last_traced_reference = reference;
        trace_append(" " + quiet_description(reference));
    }
    trace_end_value_line();
}

void add_text(std::string_view text) {
    KernelCallbackState& state = kernel_callback_state();
    bool ends_line = false;
    // A final control character ends the line and is not printed. The cast keeps bytes above 127
    // from counting as negative, and so as control characters.
    if (!text.empty() && static_cast<unsigned char>(text.back()) < ' ') {
        text.remove_suffix(1);
        ends_line = true;
    }
    // The extra 1 is the blank written after the text. At column 70, 8 characters reach 79 and
    // fit; 9 would reach 80, so a new line starts with "..." and ends at column 13.
    if (state.trace_column + text.size() + 1 > kLastColumn) {
        trace_end_value_line();
        trace_append("...");
        state.trace_column = 3;
    }
    trace_append(std::string(text) + " ");
    state.trace_column += text.size() + 1;
    if (ends_line) {
        trace_end_value_line();
        state.trace_column = 0;
    }
}

}  // namespace

void DBTRCC(int32_t phase, std::string_view text, std::span<const int32_t> data) {
    switch (phase) {
        case 1:
            enter(text, data);
            break;
        case 2:
            MTREXT(kDatabaseInterfaceFlag);
            // KERROR decides whether the line appears, but the number shown is the one passed in
            // data.
            if (KERGET() != 0 && !data.empty()) {
                trace_append(" KERROR " + std::to_string(data[0]));
                trace_end_value_line();
            }
            break;
        case 3:
            add_text(text);
            break;
        default:
            break;
    }
}

}  // namespace krv
