#include "module/krvact/action_gate.h"

#include <string>

#include "database/project/command_abort.h"
#include "database/project/sysdblib/read_only_user.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr std::size_t kTraceLabelLength = 80;

struct ActionGateState {
    int32_t action_flags = 0;
    bool nothing_traced = true;  // no step has been traced yet
};

ActionGateState& action_gate_state() {
    static ActionGateState record;
    return record;
}

std::string class_trace_label(int32_t graph_class) {
    switch (graph_class) {
    case kGraphOrdinary: return {};
    case kGraphOkIfActionsOff: return ":OK if actions off";
    case kGraphGraphicsOnly: return ":Graphics only";
    case kGraphOkIfCursorInput: return ":OK if cursor input";
    case kGraphGraphicsAndCursor: return ":Graphics only and OK if cursor input";
    case kGraphInvalidIfReadOnly: return ":Invalid if Readonly";
    default: return ":Unknown type " + std::to_string(graph_class);
    }
}

// Each step shows in traces as a routine named by its label, open until the
// next step is traced.
[[gnu::cold, gnu::noinline]] void trace_step(std::string_view name, int32_t graph_class, int32_t step) {
    ActionGateState& state = action_gate_state();
    if (state.nothing_traced) {
        state.nothing_traced = false;
    } else {
        MTREXT(kActionDispatchFlag);
    }
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string label = "(" + std::string(name) + "/" + std::to_string(step) + class_trace_label(graph_class) + ")";
    if (label.size() > kTraceLabelLength) label.resize(kTraceLabelLength);
    MTRENT(label, kActionDispatchFlag);
}

bool is_cursor_class(int32_t c) { return c == kGraphOkIfCursorInput || c == kGraphGraphicsAndCursor; }

}  // namespace

[[gnu::hot]] bool ACTCHK(std::string_view name, int32_t graph_class, int32_t step) {
    if (trace_flag<kActionDispatchFlag>() != 0) trace_step(name, graph_class, step);
    bool ok = true;
    if (QACTFL() != 0 && graph_class != kGraphOkIfActionsOff && !is_cursor_class(graph_class)) ok = false;
    const bool terminal_mode = !in_graphics_mode();
    if (terminal_mode && (graph_class == kGraphGraphicsOnly || graph_class == kGraphGraphicsAndCursor)) {
        ok = false;
        ERROR(61, 115, true);
        LABORT();
    }
    if (QCURIN() && !is_cursor_class(graph_class)) ok = false;
    if (graph_class == kGraphInvalidIfReadOnly && UQRONL()) {
        ok = false;
        ERROR(41, 15, true);
        LABORT();
    }
    return ok;
}

bool actions_open() { return QACTFL() == 0 && !QCURIN(); }

int32_t QACTFL() { return action_gate_state().action_flags; }

int32_t SACTFL(int32_t value) {
    const int32_t previous = action_gate_state().action_flags;
    action_gate_state().action_flags = value;
    return previous;
}

}  // namespace krv
