#pragma once
// The trace harness: a grammar compiled in the test (as graphc compiles it),
// lines run through the real parse entry over its tables, and each delivered
// list decoded by graph and routine name, with the tokens and the source line
// of every step. A table of (line, expected list or message) cases pins a
// grammar before its actions exist.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar_compiler.h"
#include "grammar_reader.h"
#include "module/sp/command_tables.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {

// One item of a delivered list.
struct TraceItem {
    bool is_step = false;
    int32_t graph = 0;      // step item
    int32_t step = 0;
    std::string graph_name;  // without trailing blanks
    std::string routine;     // "" for a graph without action
    int32_t line = 0;        // where the grammar writes the step
    int32_t token_class = 0; // token item
    std::string token;       // the token's value as text

    // "NAME/step" for a step, "<LABEL>value" for a token.
    std::string brief(const CommandTables& tables) const;
};

// A grammar's tables compiled in the test. Refusals fail the test with the
// "name:line: text" graphc would print.
class TraceGrammar {
public:
    TraceGrammar(std::string_view text, std::string source_name,
                 const krv_tools::graphc::GrammarLoader& loader = {});
    static TraceGrammar from_file(const std::string& path);

    // The tables; after start_at the root reference points at that graph.
    const CommandTables& tables() const { return view_; }
    void start_at(std::string_view graph);
    // The graphs that the routine serves call action from now on (the
    // tables begin with no action bound).
    void bind(std::string_view routine, CommandAction action);
    bool compiled() const { return compiled_; }

    std::vector<TraceItem> decode(std::span<const int32_t> delivered) const;
    // The brief forms joined by single blanks.
    std::string brief(std::span<const int32_t> delivered) const;

    TraceGrammar(const TraceGrammar&) = delete;
    TraceGrammar& operator=(const TraceGrammar&) = delete;
    TraceGrammar(TraceGrammar&&) = default;

private:
    void make_view();

    std::string source_name_;
    krv_tools::graphc::CompiledTables compiled_tables_;
    std::vector<CommandStepSource> step_sources_;
    std::vector<CommandAction> actions_;
    CommandTables view_{};
    bool compiled_ = false;
};

// Queues the line in the engine's input scope, where the parse entry reads it.
void queue_input_line(std::string_view line);

// Each "NUM" and the digits after it in a case's expected list replaced by
// the steps of a number, whose '$' stands for the digits.
std::string expand_numbers(std::string items, std::string_view number_steps);

// Parses with the grammar from now on, starting at its root, each step going
// to the action bound to its graph or, through_module, to the main module's
// dispatcher (the grammar must then be the main grammar). For fixtures that
// are not trace tests; a trace test uses install.
void install_trace_grammar(const TraceGrammar& grammar, bool through_module);

// What one line gave.
struct TraceRun {
    std::string items;   // brief forms
    std::vector<TraceItem> decoded;
    std::string errors;  // the error lines raised, each ended by "\n"
    bool incomplete = false;
};

// The command path at its start-up state: the input processor set up as
// module registration does (which starts the macro engine), the system object
// types defined, the build's message texts, and collectors on the streams
// that errors and listings reach.
class CommandLineTest : public OutputTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The engine's pending error reported, then every line of the channel
    // "CPMES" (where reports go) and of the channel "ERROR" (alerts) since
    // the last call, each ended by "\n".
    std::string reported_lines();
    // The request lines written since the last call, but empty ones (a
    // query puts one first), each ended by "\n".
    std::string printed_requests();

    RegisteredCollector requests;  // the request channels but "CPMES"
    RegisteredCollector commands;  // the channel "ERROR"
    RegisteredCollector reports;   // "CPMES": the engine's reports, listings
};

// One line of a grammar's table of cases: the brief forms it gives, or a
// part of the error it raises.
struct TraceCase {
    std::string line;
    std::string items;
    std::string error;  // "" for none
};

// The command path over one grammar at a time.
class CommandTraceTest : public CommandLineTest {
protected:
    void TearDown() override;

    // Parses with this grammar from now on, starting at its root.
    void install(const TraceGrammar& grammar);
    // Runs one line through the parse entry; nothing is dispatched.
    TraceRun run(std::string_view line);
    // Runs each case's line and checks its list, or its error.
    void expect_cases(const std::vector<TraceCase>& cases);
    // The cases on the build's main grammar started at the graph (its root
    // for ""), installed for these cases only.
    void expect_main_grammar_cases(std::string_view start, const std::vector<TraceCase>& cases);
    // From now on each delivered step goes to the main module's dispatcher
    // instead, with the graph numbers of main.grm: the grammar installed must
    // be the main grammar, and every action is the module's own.
    void dispatch_through_module(bool on);
    // Runs the text through the bootstrap runner (lines cut at line feeds),
    // each step passing the action gate to the action bound to its graph.
    // The runner's result (1: an error was raised), the error lines in errors.
    int32_t run_commands(std::string_view text, std::string& errors);

private:
    const TraceGrammar* grammar_ = nullptr;
};

// The trace harness with the build's attribute data file open, for grammars
// whose root also offers element-type words (the scanner looks them up there).
class TypeWordTraceTest : public CommandTraceTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace krv::testing
