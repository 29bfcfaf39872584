#pragma once
// The command path at its start-up state, with graph words built by hand and
// a syntax entry over a test's own tables.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_trace.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_starts.h"
#include "support/graph_words.h"

namespace krv::testing {

// Graph words written node by node. Names stand for what is not known yet
// (keyword entries, graph headers, nodes further on) and are filled in by
// tables().
class GraphWords {
public:
    GraphWords();

    // A graph's header; its nodes follow. The first graph is the root.
    void graph(std::string_view name, int32_t number, int32_t entry_step = 0, std::string_view description = {});
    // Names the next node, for jumps.
    void label(std::string_view name);

    // Tests.
    struct Test {
        int32_t value = 0;
        std::string name;  // a keyword ("K:TEXT:min") or graph ("G:NAME") to resolve
    };
    static Test always() { return {}; }
    static Test token_class(int32_t c);
    static Test keyword(std::string_view text, int32_t minimum);
    static Test call(std::string_view graph) { return {0, "G:" + std::string(graph)}; }

    // Terminators: a jump to a labelled node, or the return.
    struct End {
        std::string label;  // empty: return
    };
    static End jump(std::string_view label) { return {std::string(label)}; }
    static End back() { return {}; }

    void node(const Test& test, std::vector<int32_t> steps, const End& end);
    // The end of one state's alternatives.
    void end_of_alternatives() { words_.push_back(kEndOfAlternatives); }

    // The finished tables (valid while this object lives).
    const CommandTables& tables();
    const std::vector<int32_t>& words() const { return words_; }

private:
    void refer(const std::string& name, int32_t sign);

    std::vector<int32_t> words_;
    std::map<std::string, int32_t> places_;
    std::vector<std::pair<std::size_t, std::pair<std::string, int32_t>>> fixups_;
    std::vector<int32_t> headers_;
    std::string names_;
    std::vector<int32_t> classes_;
    std::string labels_;
    CommandTables tables_{};
    int32_t graph_count_ = 0;
};

// What one line through the parse entry gave.
struct ParsedLine {
    std::vector<int32_t> delivered;
    bool more_input = false;
    bool incomplete = false;
};

class CommandPathTest : public CommandLineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a syntax entry over these tables (walked with the start index
    // when one is given) and an action entry that records every (graph,
    // step) it is given.
    void install(const CommandTables& tables, const CiGraphStarts* starts = nullptr);
    // Hands the line to the line source and runs the parse entry once.
    ParsedLine parse(std::string_view line, std::size_t capacity = 3'000);
    // The macro engine's pending error put out, then the error lines since
    // the last call, one text.
    std::string errors();
    // The listing lines since the last call.
    std::vector<std::string> listing();
};

// The (graph, step) pairs the recording action entry was given.
std::vector<std::pair<int32_t, int32_t>>& recorded_actions();
void record_action(int32_t& graph, int32_t& step);

}  // namespace krv::testing
