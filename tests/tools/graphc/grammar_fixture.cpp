#include "grammar_fixture.h"

#include <string>

namespace krv::testing {

std::string class_label_lines() {
    std::string text;
    const auto add = [&](int c) { text += "label " + std::to_string(c) + " C" + std::to_string(c) + "\n"; };
    for (int c = 1; c <= 49; ++c) add(c);
    for (int c = 70; c <= 76; ++c) add(c);
    add(99);
    return text;
}

std::string fixture_grammar(const std::string& bodies) {
    return "root MAIN\n" + class_label_lines() +
           "built BUILT steps 1-3\n"
           "routines\n"
           "  1 MAIN 0 -\n"
           "  2 ACT 0 ACT\n"
           "  3 SUB 0 ACT\n"
           "  4 NOACT 0 -\n"
           "  5 BUILT 0 BUILT\n"
           "end\n" +
           bodies;
}

}  // namespace krv::testing
