#pragma once
// The level a query command composes its answer on. A command abandoned half
// way never writes its answer out: its level, and the levels opened above it
// since, are finished with it, so that the next query starts on the level that
// was current before this one began. Implemented in query_levels.cpp.
#include <cstdint>

namespace krv {

// The current level holds the answer of the command under way, until it is
// finished or detached.
void query_hold_answer();

// The command was abandoned: the answer's level and the levels above it are
// finished, unwritten. Nothing happens when no answer is held.
void query_abandon_answer();

}  // namespace krv
