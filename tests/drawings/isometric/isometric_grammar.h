#pragma once
// The sub-mode's grammar for the trace tests, compiled once (it is the slow
// part) with every action the isometric tests dispatch bound.
#include "command_trace.h"

namespace krv::testing {

const TraceGrammar& isometric_grammar();

}  // namespace krv::testing
