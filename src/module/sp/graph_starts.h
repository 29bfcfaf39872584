#pragma once
// What may begin each graph of a module's constant tables: per graph header,
// the token classes that can pass one of the tests the walk meets before it
// consumes a token. A call the current token cannot begin fails inside the
// callee without recording anything, so the interpreter may step past it
// instead of entering it. Built once, by the owner of tables that stay
// unchanged for the life of the program.
#include <bitset>
#include <cstdint>
#include <vector>

#include "module/sp/command_tables.h"

namespace krv {

class CiGraphStarts {
public:
    explicit CiGraphStarts(const CommandTables& tables);

    // Whether a token of the class certainly fails the graph of header at its
    // first tests, reaching at most `depth` more graph levels on the way.
    bool certainly_fails(int32_t header, int32_t token_class, int32_t& depth) const;

    // The tables the index was built from.
    const int32_t* words() const { return words_; }

private:
    // Classes below this are indexed; words (class 2) are never skipped.
    static constexpr int32_t kIndexedClasses = 128;

    struct Start {
        bool open = true;  // may pass without a token, or unknown: never skipped
        int32_t depth = 0;
        std::bitset<kIndexedClasses> passes;
    };

    const Start& build(const CommandTables& tables, int32_t header, int32_t level);

    const int32_t* words_;
    std::vector<int32_t> slot_;  // per word: 1 + the entry of the header there, 0 none
    std::vector<Start> starts_;
    std::vector<char> building_;
    Start open_;
};

}  // namespace krv
