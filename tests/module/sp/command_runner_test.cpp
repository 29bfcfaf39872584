// The bootstrap runner: command text cut into lines, parsed line by line and
// dispatched to the installed action entry, with errors put out once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "module/sp/command_fixture.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"

namespace krv::testing {
namespace {

using W = GraphWords;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kGo = 2;
constexpr int32_t kStop = 3;

// GO and a word, STOP and a word; an action that abandons on STOP's step 2.
void go_and_stop(GraphWords& g) {
    g.graph("ROOT", 1);
    g.label("start");
    g.node(W::call("GO"), {}, W::jump("start"));
    g.node(W::call("STOP"), {}, W::jump("start"));
    g.node(W::token_class(1), {}, W::jump("start"));
    g.end_of_alternatives();
    g.graph("GO", kGo, 1);
    g.node(W::keyword("GO", 2), {2}, W::jump("g1"));
    g.end_of_alternatives();
    g.label("g1");
    g.node(W::token_class(2), {3}, W::back());
    g.node(W::token_class(1), {}, W::jump("g1"));
    g.end_of_alternatives();
    g.graph("STOP", kStop, 1);
    g.node(W::keyword("STOP", 4), {2}, W::jump("s1"));
    g.end_of_alternatives();
    g.label("s1");
    g.node(W::token_class(2), {3}, W::back());
    g.end_of_alternatives();
}

void abandoning_action(int32_t& graph, int32_t& step) {
    record_action(graph, step);
    if (graph == kStop && step == 2) CISKIP();
}

// STOP's step 2 asks for an engine action that is not built yet (the
// variable dump).
void engine_action(int32_t& graph, int32_t& step) {
    record_action(graph, step);
    if (graph != kStop || step != 2) return;
    // An action the input scope does not take.
    int32_t action = 42;
    ZEKACT(action);
}

class Runner : public CommandPathTest {
protected:
    void SetUp() override {
        CommandPathTest::SetUp();
        go_and_stop(words);
        install(words.tables());
    }
    int32_t run(std::string_view text) { return ZEKDO1(text, static_cast<int32_t>(text.size())); }
    GraphWords words;
};

TEST_F(Runner, LinesAreCutAtLineFeedsAndDispatchedInOrder) {
    EXPECT_EQ(run("GO A\nGO B\n"), 0);
    EXPECT_EQ(recorded_actions(), (Pairs{{kGo, 1}, {kGo, 2}, {kGo, 3}, {kGo, 1}, {kGo, 2}, {kGo, 3}}));
    EXPECT_EQ(errors(), "");
}

TEST_F(Runner, OnlyTheCountedCharactersRun) {
    EXPECT_EQ(ZEKDO1("GO A\nGO B", 4), 0);
    EXPECT_EQ(recorded_actions().size(), 3u);
}

TEST_F(Runner, ACommandMayGoOnInTheNextCall) {
    EXPECT_EQ(run("GO"), 0);
    EXPECT_EQ(recorded_actions(), (Pairs{{kGo, 1}, {kGo, 2}}));
    EXPECT_FALSE(ci_at_root_start());
    EXPECT_EQ(run("B"), 0);
    EXPECT_EQ(recorded_actions(), (Pairs{{kGo, 1}, {kGo, 2}, {kGo, 3}}));
}

// The error ends the command: the lines after the failing one do not run,
// the report shows it once, and the next command runs.
TEST_F(Runner, AFailingLineEndsTheCommandAndIsReportedOnce) {
    EXPECT_EQ(run("NOPE\nGO A"), 1);
    EXPECT_EQ(errors(), "(47,15)   Command not recognised here\n In line 1 of Command/Form Input\n^^NOPE\n");
    EXPECT_TRUE(recorded_actions().empty());
    EXPECT_EQ(run("GO A"), 0);
    EXPECT_EQ(recorded_actions().size(), 3u);
    EXPECT_EQ(errors(), "");
}

TEST_F(Runner, AnAbandonedCommandDropsTheRestOfItsList) {
    CISMOD(ci_interpreter().syntax_entry, abandoning_action);
    EXPECT_EQ(run("STOP A\nGO B"), 0);
    EXPECT_EQ(recorded_actions(), (Pairs{{kStop, 1}, {kStop, 2}, {kGo, 1}, {kGo, 2}, {kGo, 3}}));
    EXPECT_TRUE(ci_at_root_start());
}

TEST_F(Runner, AnEngineScopeActionTheScopeDoesNotTakeAbandons) {
    CISMOD(ci_interpreter().syntax_entry, engine_action);
    EXPECT_EQ(run("STOP A\nGO B"), 1);
    EXPECT_EQ(recorded_actions(), (Pairs{{kStop, 1}, {kStop, 2}}));
    const std::string report = errors();
    EXPECT_NE(report.find("(46,80)"), std::string::npos) << report;
}

TEST_F(Runner, FailingLoginLinesShowNoPassword) {
    for (std::string_view line : {"USER SYSTEM/secret", "USR SYSTEM /secret", "Q USER SYSTEM/secret X"}) {
        EXPECT_EQ(run(line), 1) << line;
        const std::string report = errors();
        EXPECT_EQ(report.find("secret"), std::string::npos) << report;
        EXPECT_NE(report.find("/***"), std::string::npos) << report;
    }
}

}  // namespace
}  // namespace krv::testing
