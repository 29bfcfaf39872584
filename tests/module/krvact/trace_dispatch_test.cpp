// Whole command lines through the macro engine and the dispatcher of a
// fixture grammar: a generated stand-in abandons its command, the next
// command runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"

namespace krv {
// Declared by hand, so namespace and parameter must match the definition or the test does not
// link.
void DUMZEK(int32_t& step);  // a generated stand-in of the main module
}

namespace krv::testing {
namespace {

// Collects the step numbers count_step is called with; the test empties it before each run.
std::vector<int32_t>& counted() {
    static std::vector<int32_t> steps;
    return steps;
}
void count_step(int32_t& step) { counted().push_back(step); }

class TraceDispatch : public CommandTraceTest {};

TEST_F(TraceDispatch, AGeneratedRoutineAbandonsItsCommandAndTheNextCommandRuns) {
    TraceGrammar grammar(
        "root MAIN\n" + [] {
            std::string labels;
            for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                          26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                          49, 70, 71, 72, 73, 74, 75, 76, 99})
                labels += "label " + std::to_string(c) + " C" + std::to_string(c) + "\n";
            return labels;
        }() + "routines\n 1 MAIN 0 -\n 2 GEN 0 GEN\n 3 OK 0 OK\nend\n"
              "graph MAIN\n top: ( <1> | GEN | OK ) goto top\nend\n"
              "graph GEN\n 'GEN' @1 <3> @2\nend\n"
              "graph OK\n 'OK' @1 [ <3> @2 ]\nend\n",
        "dispatch.grm");
    grammar.bind("GEN", &DUMZEK);
    grammar.bind("OK", &count_step);
    install(grammar);
    counted().clear();
    std::string errors;
    // The result is 1 for the run with the error and 0 for the one without. OK 5 on the second
    // line of the same input leaves no step in the record; the OK that does run is given in a new
    // call.
    EXPECT_EQ(run_commands("GEN 1\nOK 5\n", errors), 1);
    EXPECT_NE(errors.find("Command action DUMZEK is not available"), std::string::npos) << errors;
    EXPECT_TRUE(counted().empty()) << "the error ends the command";

    counted().clear();
    EXPECT_EQ(run_commands("OK\n", errors), 0);
    EXPECT_EQ(errors, "");
    // Without a number the optional part of the OK graph is not entered, so step 2 is left out and
    // only step 1 is recorded.
    EXPECT_EQ(counted(), std::vector<int32_t>{1});
}

}  // namespace
}  // namespace krv::testing
