// The syntax slot of the input processor and the engine's action slot: which
// command module's tables the next line is parsed with and whose dispatcher
// receives its steps.
#include "language/macro/command_engine.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_records.h"
#include "runtime/console/console.h"

namespace krv {

void CISMOD(CiSyntaxEntry syntax, CiActionEntry action) {
    ci_interpreter().syntax_entry = syntax;
    zek_set_action_callback(action);
    ci_interpreter().graph = 0;
}

void SPSYN2() { console_output_line("Dummy sp/SPSYN2 called"); }

void ACTION(int32_t& /*graph*/, int32_t& /*step*/) { console_output_line("Dummy sp/ACTION called"); }

void CIRSTR() {
    if (!ci_line_buffer().between_parses) return;
    CiInterpreter& state = ci_interpreter();
    state.node = state.snapshot_node;
    state.graph = state.snapshot_graph;
    state.pending_step = state.snapshot_step;
    state.depth = state.snapshot_depth;
    for (int32_t k = 1; k <= state.depth; ++k) {
        state.stack[static_cast<std::size_t>(k)] = state.snapshot[static_cast<std::size_t>(k)];
    }
}

void ci_restart_at_root() {
    if (ci_line_buffer().between_parses) ci_interpreter().graph = 0;
}

[[gnu::hot]] bool ci_at_root_start() {
    const CiInterpreter& state = ci_interpreter();
    return state.graph == 0 || (state.node == state.root_start && state.depth == 0);
}

}  // namespace krv
