/*
 * Runs command lines through the command engine with a grammar compiled by the test, and turns
 * what the engine delivers into short text to compare. Installing a grammar puts its tables into
 * process-wide statics and registers two routines with CISMOD that read them from there. A run
 * queues a line, calls CILINE and decodes the delivered words into graph steps and tokens. Error
 * text is gathered from collected streams, and reading it empties them. The statics hold a pointer
 * to the tables, so a grammar must outlive its use by the engine.
 */
#include "command_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "language/objects/system_objects.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_starts.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

// The syntax entry is a routine without arguments: it finds the tables here.
const CommandTables*& traced_tables() {
    static const CommandTables* tables = nullptr;
    return tables;
}

// Every traced line walks with the start index, so the trace cases show it
// takes the paths the full walk takes.
std::optional<CiGraphStarts>& traced_starts() {
    static std::optional<CiGraphStarts> starts;
    return starts;
}

// Keeps only the address of the tables but builds the start index anew, since an index made from
// other tables would not fit these.
void trace_tables(const CommandTables& tables) {
    traced_tables() = &tables;
    traced_starts().emplace(tables);
}

void trace_syntax() { CIGRAF(*traced_tables(), traced_starts() ? &*traced_starts() : nullptr); }

// The switch between the two ways to dispatch a step. It is shared by the whole process, because
// the registered routine has no argument to carry it.
bool& through_module() {
    static bool on = false;
    return on;
}

// With the switch on, KRVACT gets the step; otherwise it is dispatched with the traced tables,
// whose action list is the one that bind() fills.
void trace_dispatch(int32_t& graph, int32_t& step) {
    if (through_module()) return KRVACT(graph, step);
    dispatch_command_step(*traced_tables(), "TRACE", graph, step);
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The token classes whose value holds one character in the low byte of each word. token_text shows
// the other classes as numbers, apart from class 2, which is packed.
bool one_character_per_word(int32_t c) {
    return c == 3 || c == 4 || c == 6 || c == 19 || c == 20 || c == 21 || c == 22 || c == 23 || c == 70 || c == 72;
}

// Class 2 starts with a character count, followed by the characters four to a word, the first in
// the highest byte. With a count of 5, characters 0 to 3 come from word 1 by shifts of 24, 16, 8
// and 0, and character 4 from the top of word 2. A class shown as numbers gives "7,12" for the
// words 7 and 12.
std::string token_text(int32_t token_class, std::span<const int32_t> value) {
    std::string text;
    if (token_class == 2 && !value.empty()) {
        // A negative count is taken as 0. A count larger than the words present is stopped by the
        // second loop condition.
        const auto n = static_cast<std::size_t>(std::max(value[0], 0));
        for (std::size_t i = 0; i < n && 1 + i / 4 < value.size(); ++i)
            text += static_cast<char>((static_cast<uint32_t>(value[1 + i / 4]) >> (24 - 8 * (i % 4))) & 0xFF);
    } else if (one_character_per_word(token_class)) {
        for (int32_t c : value) text += static_cast<char>(c & 0xFF);
    } else {
        for (std::size_t i = 0; i < value.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(value[i]);
    }
    return text;
}

}  // namespace

// A step reads as the graph name, a slash and the step number; a token as its class label in angle
// brackets and its text. A class without a label shows its number.
std::string TraceItem::brief(const CommandTables& tables) const {
    if (is_step) return graph_name + "/" + std::to_string(step);
    const std::string_view label = command_class_label(tables, token_class);
    return "<" + (label.empty() ? std::to_string(token_class) : std::string(label)) + ">" + token;
}

TraceGrammar::TraceGrammar(std::string_view text, std::string source_name, const krv_tools::graphc::GrammarLoader& loader)
    : source_name_(std::move(source_name)) {
    try {
        compiled_tables_ = krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(text, loader));
        compiled_ = true;
    } catch (const krv_tools::graphc::GrammarError& e) {
        ADD_FAILURE() << source_name_ << ":" << e.line() << ": " << e.what();
        // The test has failed, but the object must still be usable. Each list keeps just its entry
        // 0, which stands for no graph, so graph_count comes out as 1 - 1 = 0 and bind() finds
        // nothing to serve.
        compiled_tables_ = {};
        compiled_tables_.words = {0, 0};
        compiled_tables_.headers = {0};
        compiled_tables_.classes = {0};
        compiled_tables_.actions = {""};
    }
    for (const auto& s : compiled_tables_.step_sources) step_sources_.push_back({s.graph, s.step, s.line});
    // One action for each entry of the compiled list, at the same index; those that bind() does
    // not set stay null.
    actions_.assign(compiled_tables_.actions.size(), nullptr);
    make_view();
}

TraceGrammar TraceGrammar::from_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A further grammar that the text asks for is looked up in the folder of the first one. The
    // folder is captured by value, so the loader does not depend on this function's locals. A file
    // that cannot be opened answers nothing, and the reader of the grammar decides what follows.
    const krv_tools::graphc::GrammarLoader loader = [folder](const std::string& name) -> std::optional<std::string> {
        std::ifstream other(folder / name, std::ios::binary);
        if (!other) return std::nullopt;
        std::ostringstream t;
        t << other.rdbuf();
        return t.str();
    };
    return TraceGrammar(text.str(), std::filesystem::path(path).filename().string(), loader);
}

void TraceGrammar::make_view() {
    view_.words = compiled_tables_.words;
    view_.headers = compiled_tables_.headers;
    view_.names = compiled_tables_.names;
    view_.classes = compiled_tables_.classes;
    view_.actions = actions_;
    view_.step_sources = step_sources_;
    view_.class_labels = compiled_tables_.class_labels;
    view_.stamp = "(trace harness)";
    view_.source_name = source_name_;
    // Entry 0 of the headers is not a graph, as graph numbers start at 1.
    view_.graph_count = static_cast<int32_t>(compiled_tables_.headers.size()) - 1;
}

// Makes the walk begin at the named graph by putting its header into word 1. An unknown name gives
// number 0 and a graph without a body gives header 0; either fails the test and leaves the words
// as they were.
void TraceGrammar::start_at(std::string_view graph) {
    const int32_t number = command_graph_number(view_, graph);
    ASSERT_NE(number, 0) << "no graph " << graph;
    const int32_t header = compiled_tables_.headers[static_cast<std::size_t>(number)];
    ASSERT_NE(header, 0) << "graph " << graph << " has no body";
    compiled_tables_.words[1] = header;
}

void TraceGrammar::bind(std::string_view routine, CommandAction action) {
    bool served = false;
    // A routine may serve several graphs, so the search goes on after a match and sets the action
    // for each of them.
    for (std::size_t g = 1; g < compiled_tables_.actions.size(); ++g) {
        if (compiled_tables_.actions[g] != routine) continue;
        actions_[g] = action;
        served = true;
    }
    EXPECT_TRUE(served) << "routine " << routine << " serves no graph";
}

// Each item takes at least two words. A positive first word is a graph number, followed by the
// step; otherwise it is the negated token class, followed by a count and that many value words.
// The words 5, 2, -3, 1, 65 give step 2 of graph 5 and then a token of class 3 with the text "A".
std::vector<TraceItem> TraceGrammar::decode(std::span<const int32_t> delivered) const {
    std::vector<TraceItem> items;
    std::size_t i = 0;
    // A single word left at the end is no whole item and is dropped.
    while (i + 1 < delivered.size()) {
        TraceItem item;
        if (delivered[i] > 0) {
            item.is_step = true;
            item.graph = delivered[i];
            item.step = delivered[i + 1];
            item.graph_name = trimmed(command_graph_name(view_, item.graph));
            // A graph number beyond the action list leaves the routine name empty.
            if (static_cast<std::size_t>(item.graph) < compiled_tables_.actions.size())
                item.routine = compiled_tables_.actions[static_cast<std::size_t>(item.graph)];
            item.line = command_step_line(view_, item.graph, item.step);
            i += 2;
        } else {
            item.token_class = -delivered[i];
            const auto n = static_cast<std::size_t>(std::max(delivered[i + 1], 0));
            // A token whose count runs past the delivered words is cut at their end. The end is
            // still at least i + 2, so the loop moves on even for a count of 0.
            const std::size_t end = std::min(delivered.size(), i + 2 + n);
            item.token = token_text(item.token_class, delivered.subspan(i + 2, end - (i + 2)));
            i = end;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string TraceGrammar::brief(std::span<const int32_t> delivered) const {
    std::string text;
    for (const TraceItem& item : decode(delivered)) text += (text.empty() ? "" : " ") + item.brief(view_);
    return text;
}

namespace {

// The stream of the channel "CPMES" alone, where the engine's reports and the
// listings go, apart from the other request channels.
constexpr std::string_view kReportsStream = "TESTCPMES";

}  // namespace

void CommandLineTest::SetUp() {
    OutputTest::SetUp();
    MR_Message::Close();
    // Brings out an error left over from before ahead of the collecting, so that it is not taken
    // for one of this test.
    zek_report_pending_error();
    collect(kRequestStream, requests);
    collect(kCommandStream, commands);
    RIO_StreamRegistry::create(kReportsStream);
    collect(kReportsStream, reports);
    OCREMS("CPMES", kRequestStream);
    OCADDS("CPMES", kReportsStream);
    // Starts at -1, so that a call that leaves the status untouched fails the check as well.
    int32_t status = -1;
    MROPEN("/" KRV_MESSAGE_FILE, status);
    ASSERT_EQ(status, 0);
    CISCIN();
    // The library initialiser of the system object types: the current
    // element's variable CE is a DBREF.
    PXINIT();
}

std::string CommandLineTest::reported_lines() {
    // An error that is still pending has not reached a stream yet; reported now, it becomes part
    // of the text.
    zek_report_pending_error();
    std::string text;
    for (const std::string& line : reports.lines) text += line + "\n";
    for (const std::string& line : commands.lines) text += line + "\n";
    // Emptied so that the next call answers only what came after this one.
    reports.lines.clear();
    commands.lines.clear();
    return text;
}

std::string CommandLineTest::printed_requests() {
    std::string text;
    for (const std::string& line : requests.lines) {
        if (!line.empty()) text += line + "\n";
    }
    requests.lines.clear();
    return text;
}

void CommandLineTest::TearDown() {
    zek_report_pending_error();
    // The next test may be one that runs before the engine starts.
    zek_drop_scopes();
    // The channel lets go of the stream before the stream itself is erased.
    OCREMS("CPMES", kReportsStream);
    RIO_StreamRegistry::erase(kReportsStream);
    MR_Message::Close();
    OutputTest::TearDown();
}

void CommandTraceTest::TearDown() {
    // The tables belong to a grammar of the test that ends here, so the next test must not find
    // their address.
    traced_tables() = nullptr;
    traced_starts().reset();
    through_module() = false;
    CommandLineTest::TearDown();
}

void CommandTraceTest::install(const TraceGrammar& grammar) {
    grammar_ = &grammar;
    trace_tables(grammar.tables());
    CISMOD(trace_syntax, trace_dispatch);
}

void queue_input_line(std::string_view line) { zek_queue_command(CommandText(line)); }

// Replaces each NUM word by number_steps with the word's digits in place of the first $. With "N/1
// <num>$", the items "NUM42 X" become "N/1 <num>42 X". The steps must contain a $, since replace
// throws when the position is not found.
std::string expand_numbers(std::string items, std::string_view number_steps) {
    for (std::size_t at = items.find("NUM"); at != std::string::npos; at = items.find("NUM", at)) {
        const std::size_t end = items.find(' ', at);
        const std::string digits = items.substr(at + 3, end == std::string::npos ? std::string::npos : end - at - 3);
        std::string steps(number_steps);
        steps.replace(steps.find('$'), 1, digits);
        items.replace(at, 3 + digits.size(), steps);
        // Goes on behind the inserted text, so a NUM within number_steps is not expanded again.
        at += steps.size();
    }
    return items;
}

// Takes effect with the next step, as the switch is read at each dispatch; TearDown puts it back
// to off.
void CommandTraceTest::dispatch_through_module(bool on) { through_module() = on; }

// Sets up the same statics and routines without a fixture. It does not clear them afterwards, so
// the caller keeps the grammar alive while lines are run.
void install_trace_grammar(const TraceGrammar& grammar, bool module_actions) {
    trace_tables(grammar.tables());
    through_module() = module_actions;
    CISMOD(trace_syntax, trace_dispatch);
}

TraceRun CommandTraceTest::run(std::string_view line) {
    queue_input_line(line);
    std::vector<int32_t> delivered(3'000, 0);
    int32_t count = 0;
    bool more_input = false;
    bool escape_seen = false;
    TraceRun result;
    CILINE(delivered, count, more_input, result.incomplete, escape_seen);
    // Only the words that the engine counted are decoded; a negative count is taken as none.
    delivered.resize(static_cast<std::size_t>(std::max(count, 0)));
    // Without an installed grammar there is nothing to decode with: the items stay empty, but the
    // errors are still answered.
    if (grammar_ != nullptr) {
        result.decoded = grammar_->decode(delivered);
        result.items = grammar_->brief(delivered);
    }
    result.errors = reported_lines();
    return result;
}

void CommandTraceTest::expect_main_grammar_cases(std::string_view start, const std::vector<TraceCase>& cases) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    // The start graph is chosen before installing, which builds the start index from the tables as
    // they then stand.
    if (!start.empty()) grammar.start_at(start);
    install(grammar);
    // The grammar lives in this method only, so the cases run before it returns; a later run()
    // needs another install.
    expect_cases(cases);
}

void CommandTraceTest::expect_cases(const std::vector<TraceCase>& cases) {
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.line);
        const TraceRun r = run(c.line);
        EXPECT_EQ(r.items, c.items);
        // An empty expected error demands that nothing at all was reported; otherwise the expected
        // text need only occur somewhere in the reports.
        if (c.error.empty()) {
            EXPECT_EQ(r.errors, "");
        } else {
            EXPECT_NE(r.errors.find(c.error), std::string::npos) << r.errors;
        }
    }
}

int32_t CommandTraceTest::run_commands(std::string_view text, std::string& errors) {
    const int32_t result = ZEKDO1(text, static_cast<int32_t>(text.size()));
    // Also holds what was reported before this call and not yet read.
    errors = reported_lines();
    return result;
}

void TypeWordTraceTest::SetUp() {
    CommandTraceTest::SetUp();
    int32_t status = -1;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);
}

void TypeWordTraceTest::TearDown() {
    // Closed ahead of the base fixture's part, in the reverse order of SetUp.
    ATCLOS();
    CommandTraceTest::TearDown();
}

}  // namespace krv::testing
