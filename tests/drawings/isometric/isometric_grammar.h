#pragma once
// The sub-mode's grammar for the trace tests, compiled once (it is the slow
// part) with every action the isometric tests dispatch bound.
#include <string>
#include <string_view>

#include "command_trace.h"

namespace krv::testing {

const TraceGrammar& isometric_grammar();

// The command path over the sub-mode's grammar.
class IsometricCommandTest : public TypeWordTraceTest {
protected:
    // Runs the lines; the errors raised, then the request lines and reports
    // they printed.
    std::string command(std::string_view lines);

private:
    bool installed_ = false;
};

}  // namespace krv::testing
