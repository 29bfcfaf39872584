/*
 * Builds a small trace grammar in memory and binds its words to actions that record lines, raise
 * errors or call back into the engine. SetUp installs that grammar, run_text then feeds it command
 * text, and the actions leave what they saw in a static list that take_recorded empties. The
 * actions are plain functions given only a step number, so the list, the hook and the mark
 * position are process-wide and reached through accessor functions. They outlive a test, which is
 * why SetUp resets the list and the hook.
 */
#include "engine_fixture.h"

#include <array>
#include <utility>

#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

std::vector<std::string>& recorded_lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::string current_word() {
    std::array<char, 120> text{};
    const int32_t length = TKWRDT(text);
    // A negative length becomes 0; cast straight to size_t it would ask for a huge string.
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

void record_line(int32_t& step) {
    // The REC graph calls step 1 once and step 2 for each further word, so "REC A B" is recorded
    // once, as a whole line.
    if (step != 1) return;
    recorded_lines().push_back(zek_top_scope().currentLine().bytes());
    if (record_hook()) record_hook()();
}

void run_nested(int32_t& step) {
    // Step 2 comes after the argument has been matched, so for "RUN FAIL" the current word is
    // FAIL.
    if (step == 2) ZEKSER(ZEKRIC(current_word()));
}

void raise_failure(int32_t& /*step*/) { ERROR(46, 96, true); }

// The nested run calls this action again, without an end of its own; the engine's nesting bound
// stops it.
void run_deeper(int32_t& /*step*/) { ZEKSER(ZEKRIC("DEEP")); }

void suspend(int32_t& /*step*/) { ZEKSUS(); }

void resume(int32_t& /*step*/) { ZEKRES(); }

void abandon(int32_t& /*step*/) { ZEKABN(); }

void raise_and_mark(int32_t& /*step*/) {
    // The error comes first so that there is a pending error for the mark to go to.
    ERROR(46, 96, true);
    ZEKMKP(mark_position(), "ABC");
}

std::string grammar_text() {
    std::string text = "root MAIN\n";
    for (int c : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                  39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 70, 71, 72, 73, 74, 75, 76, 99})
        text += "label " + std::to_string(c) + " C" + std::to_string(c) + "\n";
    // The last column of the routines table holds the names that engine_grammar binds; MAIN has a
    // dash there and no binding.
    text +=
        "routines\n 1 MAIN 0 -\n 2 REC 0 REC\n 3 RUN 0 RUN\n 4 FAIL 0 FAIL\n 5 DEEP 0 DEEP\n"
        " 6 SUSP 0 SUSP\n 7 GOON 0 GOON\n 8 MARK 0 MARK\n 9 ABN 0 ABN\nend\n"
        "graph MAIN\n top: ( <1> | REC | RUN | FAIL | DEEP | SUSP | GOON | MARK | ABN ) goto top\nend\n"
        "graph REC\n 'REC' @1 { <2> @2 }\nend\n"
        "graph RUN\n 'RUN' @1 <2> @2\nend\n"
        "graph FAIL\n 'FAIL' @1\nend\n"
        "graph DEEP\n 'DEEP' @1\nend\n"
        "graph SUSP\n 'SUSP' @1\nend\n"
        "graph GOON\n 'GOON' @1\nend\n"
        "graph MARK\n 'MARK' @1 { <2> }\nend\n"
        "graph ABN\n 'ABN' @1\nend\n";
    return text;
}

const TraceGrammar& engine_grammar() {
    // Built at the first call and kept for the whole process, so the reference given to install
    // stays valid from test to test.
    static TraceGrammar grammar = [] {
        TraceGrammar g(grammar_text(), "engine.grm");
        g.bind("REC", &record_line);
        g.bind("RUN", &run_nested);
        g.bind("FAIL", &raise_failure);
        g.bind("DEEP", &run_deeper);
        g.bind("SUSP", &suspend);
        g.bind("GOON", &resume);
        g.bind("MARK", &raise_and_mark);
        g.bind("ABN", &abandon);
        return g;
    }();
    return grammar;
}

}  // namespace

std::function<void()>& record_hook() {
    static std::function<void()> hook;
    return hook;
}

int32_t& mark_position() {
    static int32_t position = 0;
    return position;
}

void EngineRunTest::SetUp() {
    CommandTraceTest::SetUp();
    install(engine_grammar());
    // mark_position() is not reset here: a test that runs MARK sets it first.
    recorded_lines().clear();
    record_hook() = nullptr;
}

int32_t EngineRunTest::run_text(std::string_view text) {
    return run_commands(text, reported);
}

// The exchange leaves the list empty, so a second call gives only lines recorded since.
std::vector<std::string> EngineRunTest::take_recorded() { return std::exchange(recorded_lines(), {}); }

}  // namespace krv::testing
