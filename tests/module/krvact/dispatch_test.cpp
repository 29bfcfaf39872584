// The main module's dispatcher and the action gate: the error lines on
// standard output, the gate's refusals by class and mode, the action trace,
// the generated stand-ins and the stamp.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/macro_errors.h"
#include "module/krvact/action_gate.h"
#include "module/krvact/command_dispatch.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

// Kept in a function-local static because the entries of the action table are plain function
// pointers and carry no state. The record outlives a test, so SetUp and the gate loop empty it
// before they count.
std::vector<std::pair<int32_t, int32_t>>& ran() {
    static std::vector<std::pair<int32_t, int32_t>> record;
    return record;
}
// Each instantiation is a function of its own with the graph number compiled in, so the record
// tells which table entry was called: counting<3> at step 5 appends {3, 5}.
template <int32_t Graph>
void counting(int32_t& step) {
    ran().emplace_back(Graph, step);
}

// Seven graphs of the gate's classes, each with a counting action.
struct GateTables {
    // Graph numbers start at 1, so entry 0 is a filler here and in the actions: eight entries for
    // seven graphs. Graph 3 has class 3, graph 4 class 2 and graph 6 class 16.
    std::array<int32_t, 8> classes{0, 0, 1, 3, 2, 4, 16, 7};
    std::array<CommandAction, 8> actions{nullptr,      &counting<1>, &counting<2>, &counting<3>,
                                         &counting<4>, &counting<5>, &counting<6>, &counting<7>};
    CommandTables tables{};
    GateTables() {
        // Names are six characters wide with no separator, padded with blanks: ACTSET fills its
        // field and runs straight into ID. A changed name must keep the width or the later graphs
        // get wrong names.
        tables.names = "POSIT ACTSETID    FORM  CURID RONLY X     ";
        tables.classes = classes;
        tables.actions = actions;
        tables.graph_count = 7;
    }
};

class Dispatch : public CommandTraceTest {
protected:
    void SetUp() override {
        CommandTraceTest::SetUp();
        ran().clear();
        SACTFL(0);
        SCURIN(false);
    }
    // The trace flag is cleared here too, so that it is off for the next test even if the tracing
    // test ends early.
    void TearDown() override {
        SACTFL(0);
        SCURIN(false);
        MTRSFL(kActionDispatchFlag, 0);
        CommandTraceTest::TearDown();
    }
    // Reading also empties the collected lines. The gate loop depends on it: graph 6 must show no
    // message right after graph 5 raised one.
    std::string errors() {
        return reported_lines();
    }
};

std::string dispatched_output(int32_t graph, int32_t step) {
    ::testing::internal::CaptureStdout();
    KRVACT(graph, step);
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

TEST_F(Dispatch, GraphsOutsideTheTableAndGraphsWithoutActionWriteTheirLines) {
    EXPECT_EQ(dispatched_output(596, 1), "ERROR! Action routine KRVACT called with illegal graph number 596\n");
    EXPECT_EQ(dispatched_output(0, 1), "ERROR! Action routine KRVACT called with illegal graph number 0\n");
    EXPECT_EQ(dispatched_output(-4, 1), "ERROR! Action routine KRVACT called with illegal graph number -4\n");
    // Graph 556 lies inside the table but has no action, hence the other text. The blank after
    // UTILS is the padding of its six-character name.
    EXPECT_EQ(dispatched_output(556, 1),
              "ERROR! Action routine KRVACT\n"
              "called with graph UTILS \n"
              "but no actions were expected for this graph\n");
    // The dispatcher's own complaints go to standard output alone; nothing reaches the reported
    // lines.
    EXPECT_EQ(errors(), "");
}

TEST_F(Dispatch, AGeneratedStandInSaysItIsNotAvailableAndAbandonsTheCommand) {
    EXPECT_EQ(dispatched_output(512, 1), "");
    EXPECT_NE(errors().find("Command action DUMZEK is not available"), std::string::npos);
    // A later step of it says so too, not only the first.
    EXPECT_EQ(dispatched_output(512, 2), "");
    EXPECT_NE(errors().find("Command action DUMZEK is not available"), std::string::npos);
}

// Read by class, graph 3 (class 3) runs in all four cases, graph 2 (class 1) stops only for a
// pending pick, and graphs 1, 6 and 7 stop for either condition. Graphs 4 and 5 raise in every
// case, whatever the two flags say.
TEST_F(Dispatch, TheGateRefusesByClassAndMode) {
    GateTables gate;
    struct Case {
        int32_t actions_off;
        bool pick_pending;
        std::vector<int32_t> runs;  // graphs whose step runs
        std::vector<int32_t> raise;  // graphs that raise (61, 115): terminal mode
    };
    // The module is in terminal mode until the forms layer starts graphics.
    const std::vector<Case> cases = {
        {0, false, {1, 2, 3, 6, 7}, {4, 5}},
        {1, false, {2, 3}, {4, 5}},
        {0, true, {3}, {4, 5}},
        {1, true, {3}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.actions_off) + (c.pick_pending ? " pick" : ""));
        SACTFL(c.actions_off);
        SCURIN(c.pick_pending);
        for (int32_t g = 1; g <= 7; ++g) {
            ran().clear();
            int32_t step = 5;
            dispatch_command_step(gate.tables, "KRVACT", g, step);
            // A graph in neither list must be refused in silence: with actions off, graph 1
            // neither runs nor raises.
            const bool runs = std::find(c.runs.begin(), c.runs.end(), g) != c.runs.end();
            EXPECT_EQ(ran().size(), runs ? 1u : 0u) << "graph " << g;
            const bool raises = std::find(c.raise.begin(), c.raise.end(), g) != c.raise.end();
            EXPECT_EQ(errors().find("needs graphics") != std::string::npos, raises) << "graph " << g;
        }
    }
    // The setter returns the value it replaces: the last case left 1, and the query then reads the
    // new 0.
    EXPECT_EQ(SACTFL(0), 1);
    EXPECT_EQ(QACTFL(), 0);
}

TEST_F(Dispatch, EachStepIsTracedAsARoutineOpenUntilTheNext) {
    GateTables gate;
    MTRSEN(true);
    MTRSCP(false);
    MTRSFL(kActionDispatchFlag, 1);
    for (auto [graph, step] : std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {3, 2}, {7, 1}}) {
        dispatch_command_step(gate.tables, "KRVACT", graph, step);
    }
    // Only the last step is open; the one before it was left last.
    const std::string traceback = trace_traceback();
    // Finding the text at position 0 makes this a test of the beginning: first the open step X/1,
    // then ID/2 as the last one left. POSIT/3, two steps back, must be gone.
    EXPECT_EQ(traceback.rfind("(X/1:Unknown type 7) Last called routine (ID/2:OK if cursor input)", 0), 0u) << traceback;
    EXPECT_EQ(traceback.find("(POSIT/3)"), std::string::npos) << traceback;
    MTRSFL(kActionDispatchFlag, 0);
}

TEST(BuildStamp, IsTheTablesStampOfThirtyNineCharacters) {
    std::array<int32_t, 39> words{};
    int32_t count = 0;
    EXPECT_EQ(KRVSTP(words, count), 39);
    EXPECT_EQ(count, 39);
    std::string text;
    // The stamp comes as one character per word.
    for (int32_t w : words) text += static_cast<char>(w);
    EXPECT_EQ(text, std::string(main_command_tables().stamp));
    EXPECT_EQ(text.rfind("(Linux", 0), 0u);
    EXPECT_NE(text.find(")  ("), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
