#include "module/krvact/command_dispatch.h"

#include <algorithm>
#include <string>

#include "module/krvact/action_gate.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_starts.h"
#include "runtime/console/console.h"

namespace krv {

namespace {

// The refusals print apart from the step's way, which they would otherwise
// crowd with their texts.
[[gnu::cold, gnu::noinline]] void refuse_graph_number(std::string_view dispatcher, int32_t graph) {
    CONOUT("ERROR! Action routine " + std::string(dispatcher) + " called with illegal graph number " +
           std::to_string(graph));
}

[[gnu::cold, gnu::noinline]] void refuse_graph_without_actions(std::string_view dispatcher, std::string_view name) {
    CONOUT("ERROR! Action routine " + std::string(dispatcher));
    CONOUT("called with graph " + std::string(name));
    CONOUT("but no actions were expected for this graph");
}

}  // namespace

[[gnu::hot]] void dispatch_command_step(const CommandTables& tables, std::string_view dispatcher, int32_t graph,
                                       int32_t& step) {
    // The interpreter never delivers a graph of 0 or below; one is refused
    // like a number above the table.
    if (graph < 1 || graph > tables.graph_count) return refuse_graph_number(dispatcher, graph);
    const std::string_view name = command_graph_name(tables, graph);
    const auto at = static_cast<std::size_t>(graph);
    if (!ACTCHK(name, tables.classes[at], step)) return;
    if (at < tables.actions.size() && tables.actions[at] != nullptr) {
        tables.actions[at](step);
        return;
    }
    refuse_graph_without_actions(dispatcher, name);
}

void KRVSYN() {
    // The main tables are constant data, so their start index is built once.
    static const CiGraphStarts starts(main_command_tables());
    CIGRAF(main_command_tables(), &starts);
}

void KRVACT(int32_t& graph, int32_t& step) { dispatch_command_step(main_command_tables(), "KRVACT", graph, step); }

int32_t KRVSTP(std::span<int32_t> text, int32_t& count) {
    const std::string_view stamp = main_command_tables().stamp;
    const std::size_t n = std::min(text.size(), stamp.size());
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(stamp[i]);
    count = kBuildStampLength;
    return kBuildStampLength;
}

}  // namespace krv
