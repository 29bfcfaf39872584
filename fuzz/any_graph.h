#pragma once
// A small hand-written command table for the targets that run command lines:
// the root calls ANY again and again. ANY opens a nested list on entry and
// takes a word (step 4), an Sdigit (3), a "(" (5) that goes on to a ")"
// closing the list, a newline (6), or the keywords NEXT (1, from one letter)
// and PREVIOUS (2, from four, the token then carrying the whole word).
#include <cstdint>
#include <vector>

#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "tests/support/graph_words.h"

namespace krv::fuzzing {

inline std::vector<int32_t> any_graph_words() {
    using krv::testing::append_keyword_entry;
    using krv::testing::append_looping_root;
    constexpr auto class_entry = krv::testing::class_entry_index;
    std::vector<int32_t> w = krv::testing::class_entry_words();
    const int32_t any = append_looping_root(w);
    const int32_t first = any + 3;
    const int32_t inside = first + 18 + 1;
    const int32_t next = inside + 6 + 1;
    const int32_t previous = next + 4;
    w.insert(w.end(), {2, first, krv::kOpenListStep,
                       class_entry(2), 4, 0,
                       class_entry(3), 3, 0,
                       class_entry(8), 5, -inside,
                       class_entry(1), 6, 0,
                       -next, 1, 0,
                       -previous, 2, 0,
                       krv::kEndOfAlternatives,
                       class_entry(2), 4, -inside,
                       class_entry(9), krv::kCloseListStep, 0,
                       krv::kEndOfAlternatives});
    append_keyword_entry(w, "NEXT", 1);
    append_keyword_entry(w, "PREVIOUS", -4);
    return w;
}

// The tables over those words; ANY is graph 2.
inline const krv::CommandTables& any_graph_tables() {
    static const std::vector<int32_t> words = any_graph_words();
    static const std::vector<int32_t> headers{0, 173, 179};
    static const std::vector<int32_t> classes{0, 0, 0};
    static const krv::CommandTables record{words, headers, "ROOT  ANY   ", classes, {}, {}, {}, "", "fuzz", 2};
    return record;
}

}  // namespace krv::fuzzing
