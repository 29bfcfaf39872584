// The directives' calls on the macro engine: command files started as macro
// scopes and ended, the trace switches, the scope listing, suspend and resume.
#include <vector>

#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_trace.h"
#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "system/files/file_tokens.h"

namespace krv {

// Turns directive requests into calls on the macro engine and keeps the directive state and the
// input stack in step with it. The trace level is a bit mask, remembered only once its switches
// are set. CICLOS and end_running_macro both ask ZEKTOP whether a macro scope is there to be
// ended.
void CITRAC(int32_t level, int32_t& status, bool append) {
    CiDirectiveState& state = ci_directive_state();
    status = 0;
    if (level == 0) {
        ZEKTOF();
        state.trace_options = 0;
        return;
    }
    // Bits 1 and 2 only choose where the trace goes, so 1 to 3 would trace nothing. Level 13 is 1
    // + 4 + 8: the file, ZEKTL1 and ZEKTL2.
    if (level < 4 || level > 127) {
        status = 43;
        return;
    }
    const auto bit = [level](int32_t value) { return (level & value) != 0; };
    if (bit(1)) {
        if (state.trace_file.empty()) {
            // Returning here leaves the earlier switches and trace_options as they were.
            status = 46;
            return;
        }
        if ((append ? ZEKTFA(state.trace_file) : ZEKTFW(state.trace_file)) != 0) {
            ZEKTOF();
            state.trace_options = 0;
            status = 1'000 + 7;
            return;
        }
    } else {
        ZEKTFC();
    }
    ZEKTCH(bit(2));
    ZEKTSO(!bit(2));
    ZEKTL1(bit(4));
    ZEKTL2(bit(8));
    ZEKTS3(bit(32));
    ZEKTEE(bit(64));
    state.trace_options = level;
}

void CIOPEN(std::string_view name, int32_t& status) {
    const std::vector<int32_t> codes(name.begin(), name.end());
    status = ZEKMAC(codes, static_cast<int32_t>(codes.size()));
    // A file status that is already set is kept; FNF only fills an empty one.
    if (status != 0 && file_status().empty()) FHSETS("FNF");
}

void CICLOS() {
    if (ci_input_stack().depth < 1) return;
    if (!ZEKTOP()) {
        ZEKFCS();
        return;
    }
    CIPOPL();
}

bool end_running_macro() {
    if (ZEKTOP()) return false;
    ZEKFCS();
    return true;
}

void engine_scope_listing() {
    ZEKLST();
    directive_done();
}

void resume_macro() { ZEKRES(); }

void suspend_macro() { ZEKSUS(); }

void abandon_every_level() {
    ZEKABN();
    CiInputStack& stack = ci_input_stack();
    // Emptied directly, without a CIPOPL for each level.
    stack.depth = 0;
    stack.save_used = 0;
}

}  // namespace krv
