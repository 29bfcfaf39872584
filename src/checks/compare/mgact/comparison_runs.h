#pragma once
// The comparison runs, graph dumps and chunk displays of the commands, each
// written to the current output channel.
// Implemented in comparison_runs.cpp.
#include <cstdint>
#include <string_view>

namespace krv::comparison_commands {

enum class RunScope { kAll, kSheet, kPipe, kAroundLabel };

// The reference check, the log header, fresh match buffers, the run over
// the scope, the view's update and the trailer.
void comparison_run(RunScope scope, std::string_view kind, std::string_view scope_text);
// The whole graph of a side.
void graph_dump(bool reference_side);
// A side's chunks around a label, or every region when the label is empty.
void chunk_display(bool reference_side, std::string_view label);

}  // namespace krv::comparison_commands
