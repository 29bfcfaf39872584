#pragma once
// Small grammars for the compiler's tests: the class labels and a routine
// table of a few graphs, with bodies added by each test.
#include <string>

namespace krv::testing {

// The 57 label lines.
std::string class_label_lines();

// root MAIN, labels, and the routine table:
//   1 MAIN 0 -    2 ACT 0 ACT   3 SUB 0 ACT   4 NOACT 0 -   5 BUILT 0 BUILT
// with "built BUILT steps 1-3", then the given bodies.
std::string fixture_grammar(const std::string& bodies);

}  // namespace krv::testing
