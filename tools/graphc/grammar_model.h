#pragma once
// A grammar source as graphc reads it: the routine table of the module's
// graphs, the class labels, and the graph bodies as written (choices,
// optional parts, loops and jumps), before they are lowered to table words.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/sp/command_tables.h"

namespace krv_tools::graphc {

// A refusal of the source, at a line of the file named by the reader's caller.
class GrammarError : public std::runtime_error {
public:
    GrammarError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

inline constexpr int32_t kOpenList = krv::kOpenListStep;
inline constexpr int32_t kCloseList = krv::kCloseListStep;
inline constexpr int32_t kHighestStep = 175;
inline constexpr int kMaxKeywordLength = 120;

struct Step {
    int32_t value = 0;
    int line = 0;
};

struct Element;
using Sequence = std::vector<Element>;

struct Element {
    enum class Kind { Keyword, Class, Call, Always, Choice, Optional, Loop, Goto };
    Kind kind = Kind::Always;
    int line = 0;
    std::string label;        // a jump label set on this element, if any
    std::string text;         // keyword text, called graph, class name or goto target
    int32_t minimum = 0;      // keyword: letters that must be given
    bool expand = false;      // keyword: a match puts the full keyword into the token
    int32_t token_class = 0;  // class test
    std::vector<Sequence> branches;
    std::vector<Step> steps;  // recorded after the element
};

struct GraphBody {
    std::string name;
    int line = 0;
    bool taken = false;  // from another grammar: see Grammar::provided
    std::optional<Step> entry;
    std::string description;
    Sequence body;
};

struct GraphRow {
    int32_t number = 0;
    std::string name;
    int32_t graph_class = 0;
    std::string routine;  // empty: no action
    int line = 0;
};

struct BuiltRoutine {
    std::string name;
    std::vector<int32_t> steps;  // empty: any step
    int line = 0;
};

struct Totals {
    std::map<std::string, int32_t> counts;  // graphs, actions, routines, none, class<N>
    int line = 0;
};

struct ClassLabel {
    int32_t token_class = 0;
    std::string label;
    int line = 0;
};

struct Grammar {
    std::string root;
    int root_line = 0;
    std::optional<Totals> totals;
    // The highest step the grammar's graphs may record (its steps line).
    int32_t highest_step = kHighestStep;
    int highest_step_line = 0;
    std::vector<ClassLabel> labels;
    std::vector<GraphRow> rows;
    std::vector<BuiltRoutine> built;
    std::vector<GraphBody> bodies;
    // What the grammars taken from bring along. Their routines are defined by
    // their own builds (built there, or given a stand-in there), so none of
    // them gets a stand-in here; their built lines still bound the steps the
    // taken bodies record. A taken body may record steps for a graph that has
    // no action here (its commands are parsed and the dispatcher reports
    // them), and its alternatives that call a graph this grammar lacks are
    // left out.
    std::set<std::string> provided;
    std::vector<BuiltRoutine> provided_built;
};

}  // namespace krv_tools::graphc
