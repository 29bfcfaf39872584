#pragma once
// The action routines of the comparison's command graphs: CCACT (the
// reference database, runs, options, levels, name maps, exclusions, graph
// dumps and the comparison view), CCMAP (the name map being recorded), SHID
// (a schematic sheet), PID (a schematic element) and PGOTO (the element made
// the current item), each called with the step its graph passed; and SHGET,
// which hands the forms layer the current sheet.
// Implemented in command_frame.cpp, comparison_actions.cpp,
// comparison_runs.cpp and schematic_identification.cpp.
#include <cstdint>
#include <span>

namespace krv {

void CCACT(int32_t& step);
void CCMAP(int32_t& step);
void SHID(int32_t& step);
void PID(int32_t& step);
void PGOTO(int32_t& step);
void SHGET(std::span<int32_t, 2> sheet);

}  // namespace krv
