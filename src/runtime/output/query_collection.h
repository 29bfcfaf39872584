#pragma once
// A level of the query buffer that collects the answer of the command that
// follows, so that a command can take another command's output as its values:
// the answer a query writes out to its channel is appended to the collecting
// level instead, and the level the query composes it on starts in the
// collector's mode (2 leaves the labels out). Only the level just above the
// collector is taken: levels nested further are a routine's own work.
// Implemented in query_levels.cpp and query_output.cpp.
#include <cstdint>

namespace krv {

// The current level collects from now on, until it is finished or detached.
void query_collect_output();

// True when the level just beneath the current one collects.
bool query_output_collected();

// The command was abandoned: the levels opened since the collector was, and
// the collector itself, are finished, so that no output is swallowed by a
// collector whose command is gone. Nothing happens when none collects.
void query_abandon_collection();

}  // namespace krv
