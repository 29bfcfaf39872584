#pragma once
// The compiled tables of one command module, as graphc writes them from a
// grammar source: the graph words the interpreter walks, and the name, class
// and action tables the dispatcher reads. A module's tables are one object,
// so a sub-mode or a test's fixture grammar has tables of its own beside the
// main module's. All of it is constant data compiled into the program.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace krv {

// An action routine: receives the step number of its graph.
using CommandAction = void (*)(int32_t& step);

// Words of the graph table with a fixed meaning.
inline constexpr int32_t kOpenListStep = 316542;
inline constexpr int32_t kCloseListStep = 514849;
inline constexpr int32_t kEndOfAlternatives = -1;
inline constexpr int32_t kAlwaysTest = 0;
inline constexpr int32_t kReturnTerminator = 0;

// The class entries: classes 1 to 49, 70 to 76 and 99, three words each from
// word 2, so that the root graph's header follows at word 173.
inline constexpr int32_t kClassEntryCount = 57;
inline constexpr int32_t kFirstClassEntry = 2;
inline constexpr int32_t kRootHeaderWord = kFirstClassEntry + 3 * kClassEntryCount;

// Graph names are six characters, blank-padded, back to back.
inline constexpr int32_t kGraphNameLength = 6;

// Where a step was written in the grammar source, for traces of a parse.
struct CommandStepSource {
    int32_t graph;
    int32_t step;
    int32_t line;
};

struct CommandTables {
    // The graph words, 1-based as they are numbered inside the table: word k
    // is words[k], and words[0] is an unused 0.
    std::span<const int32_t> words;
    // A graph's description (words H+3 .. S-1 of its header) is packed like
    // a keyword's text, its last word filled with blanks.
    // Per graph number g (1..graph_count): the header index of its body, 0
    // for a graph without body; index 0 unused.
    std::span<const int32_t> headers;
    // graph_count * 6 characters, entry g at (g - 1) * 6.
    std::string_view names;
    // Per graph number, index 0 unused.
    std::span<const int32_t> classes;
    // Per graph number, index 0 unused; null for a graph without action (and
    // everywhere when the grammar was compiled without actions).
    std::span<const CommandAction> actions;
    // Sorted by graph, then step, then line; a step written at several places
    // appears once per place.
    std::span<const CommandStepSource> step_sources;
    // The short labels of the class entries, eight characters each
    // (blank-padded) in the order of the entries.
    std::string_view class_labels;
    // "(" platform ")  (" date " : " time ")" of the table generation.
    std::string_view stamp;
    // The grammar source's file name (without folders), for messages.
    std::string_view source_name;
    int32_t graph_count;
};

// ---- queries over one module's tables ---------------------------------------

// The six-character name of graph g (blanks kept); empty outside 1..count.
inline std::string_view command_graph_name(const CommandTables& tables, int32_t graph) {
    if (graph < 1 || graph > tables.graph_count) return {};
    return tables.names.substr(static_cast<std::size_t>(graph - 1) * kGraphNameLength,
                               kGraphNameLength);
}

// The token classes that have a class entry, in the order of the entries.
inline constexpr std::array<int32_t, kClassEntryCount> kEntryClasses = [] {
    std::array<int32_t, kClassEntryCount> classes{};
    std::size_t i = 0;
    for (int32_t c = 1; c <= 49; ++c) classes[i++] = c;
    for (int32_t c = 70; c <= 76; ++c) classes[i++] = c;
    classes[i] = 99;
    return classes;
}();
inline constexpr std::size_t kClassLabelLength = 8;

// The graph number named name (trailing blanks optional), 0 when none.
inline int32_t command_graph_number(const CommandTables& tables, std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty() || name.size() > kGraphNameLength) return 0;
    for (int32_t g = 1; g <= tables.graph_count; ++g) {
        std::string_view entry = command_graph_name(tables, g);
        if (entry.substr(0, name.size()) == name &&
            entry.find_first_not_of(' ', name.size()) == std::string_view::npos)
            return g;
    }
    return 0;
}

// The source line of the first place that writes step of graph, 0 when none.
inline int32_t command_step_line(const CommandTables& tables, int32_t graph, int32_t step) {
    const auto key = [](const CommandStepSource& s) { return std::pair(s.graph, s.step); };
    auto it = std::lower_bound(
        tables.step_sources.begin(), tables.step_sources.end(), std::pair(graph, step),
        [&](const CommandStepSource& s, const std::pair<int32_t, int32_t>& k) { return key(s) < k; });
    if (it == tables.step_sources.end() || it->graph != graph || it->step != step) return 0;
    return it->line;
}

// The short label of a token class (trailing blanks removed); empty for a
// class without entry.
inline std::string_view command_class_label(const CommandTables& tables, int32_t token_class) {
    const auto* it = std::find(kEntryClasses.begin(), kEntryClasses.end(), token_class);
    if (it == kEntryClasses.end()) return {};
    const std::size_t at = static_cast<std::size_t>(it - kEntryClasses.begin()) * kClassLabelLength;
    if (tables.class_labels.size() < at + kClassLabelLength) return {};
    std::string_view label = tables.class_labels.substr(at, kClassLabelLength);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

// ---- the main module's tables (generated from data/grammar/main.grm) --------

const CommandTables& main_command_tables();
// The router and isometric sub-modes' tables (data/grammar/router.grm and
// isometric.grm).
const CommandTables& router_command_tables();
const CommandTables& isometric_command_tables();

}  // namespace krv
