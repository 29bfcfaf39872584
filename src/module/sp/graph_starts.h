#pragma once
// What may begin each graph of a module's constant tables: per graph header,
// the token classes that can pass one of the tests the walk meets before it
// consumes a token, and for a word the first letters its keyword tests take.
// A call the current token cannot begin fails inside the callee without
// recording anything, so the interpreter may step past it instead of
// entering it. Built once, by the owner of tables that stay unchanged for the
// life of the program.
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "module/sp/command_tables.h"
#include "module/sp/scanner.h"

namespace krv {

class CiGraphStarts {
public:
    explicit CiGraphStarts(const CommandTables& tables);

    // The letter of a word token (its first character as the tables pack
    // it) that the word tests index, or kAnyLetter for another token or a
    // character outside them.
    static constexpr int32_t kAnyLetter = -1;
    static int32_t word_letter(int32_t token_class, std::span<const int32_t> value) {
        if (token_class != kClassWord || value.size() < 2 || value[0] < 1) return kAnyLetter;
        return letter_bit(static_cast<int32_t>(static_cast<uint32_t>(value[1]) >> 24));
    }

    // Whether a token of the class (a word of the letter) certainly fails the
    // graph of header at its first tests, reaching at most `depth` more graph
    // levels on the way.
    bool certainly_fails(int32_t header, int32_t token_class, int32_t& depth, int32_t letter = kAnyLetter) const;

    // From the alternative at node, the node past the next few alternatives
    // when a token of the class (a word of the letter) certainly fails each
    // of them at the depth of the walk; node itself when not.
    int32_t past_failing_alternatives(int32_t node, int32_t token_class, int32_t depth, int32_t depth_limit,
                                      int32_t letter = kAnyLetter) const {
        int32_t reach = 0;
        const int32_t next = failing_chunk(node, token_class, letter, reach);
        return next != node && depth + reach <= depth_limit ? next : node;
    }

    // The tables the index was built from.
    const int32_t* words() const { return words_; }

    // What a walk standing at node does with a token of the class (a word
    // of the letter) as far as the graph words alone decide it: the calls it
    // enters and leaves open, in order, as (call node, header) pairs, and
    // the node it goes on from, whose test the token passes when matched
    // (else the walk goes on there as it would have). Only the same as the
    // walk when the walk's depth plus need stays within its limit. Worked
    // out the first time it is asked for and kept with the index.
    struct Descent {
        int32_t resume = 0;
        bool matched = false;
        int32_t need = 0;
        int32_t first_call = 0;  // into calls()
        int32_t call_count = 0;
        int32_t next = 0;  // 1 + the entry of another key at the same node, 0 none
        int32_t key = 0;
    };
    const Descent& descent(int32_t node, int32_t token_class, int32_t letter) const {
        if (node > 0 && static_cast<std::size_t>(node) < descent_slot_.size()) [[likely]] {
            const int32_t key = token_class == kClassWord ? kIndexedClasses + letter : token_class;
            for (int32_t at = descent_slot_[static_cast<std::size_t>(node)]; at != 0;) {
                const Descent& d = descents_[static_cast<std::size_t>(at - 1)];
                if (d.key == key) return d;
                at = d.next;
            }
        }
        return keep_descent(node, token_class, letter);
    }
    std::span<const int32_t> calls(const Descent& d) const {
        return std::span<const int32_t>(descent_calls_).subspan(static_cast<std::size_t>(d.first_call),
                                                                static_cast<std::size_t>(2 * d.call_count));
    }
    // Whether descents are kept for the class at all (the class indexed).
    static bool descends(int32_t token_class, int32_t letter) {
        return token_class >= 0 && token_class < kIndexedClasses && (token_class != kClassWord || letter != kAnyLetter);
    }

private:
    // Classes below this are indexed; a word (class 2) passes every class
    // test, so only keyword tests tell words apart, by their first letter.
    static constexpr int32_t kIndexedClasses = 128;

    // First letters ' ' to '_' (keywords are upper case), a bit each; a word
    // or keyword beginning with another character is never told apart.
    using Letters = uint64_t;
    static constexpr Letters kEveryLetter = ~Letters{0};
    static int32_t letter_bit(int32_t c) { return c >= 0x20 && c < 0x60 ? c - 0x20 : kAnyLetter; }

    struct Start {
        bool open = true;  // may pass without a token, or unknown: never skipped
        int32_t depth = 0;
        std::bitset<kIndexedClasses> passes;
        Letters letters = kEveryLetter;  // the words that may pass
    };

    // A few alternatives in a row that no token of a class outside passes can
    // pass: a keyword test, a class test, or a call whose graph is not open;
    // reach is the deepest level a skipped call would have entered.
    struct Chunk {
        std::bitset<kIndexedClasses> passes;
        int32_t next = 0;
        int32_t reach = 0;
    };

    // The same for a word: keyword tests of other first letters, and calls
    // whose first tests take no word of the letter.
    struct WordChunk {
        Letters letters = 0;
        int32_t next = 0;
        int32_t reach = 0;
    };

    // The node past the run of alternatives at node that the token
    // certainly fails, and the deepest level a call among them would have
    // entered; node itself when there is none.
    int32_t failing_chunk(int32_t node, int32_t token_class, int32_t letter, int32_t& reach) const {
        if (node <= 0 || static_cast<std::size_t>(node) >= chunk_slot_.size() || token_class < 0 ||
            token_class >= kIndexedClasses)
            return node;
        if (token_class == kClassWord) {
            if (letter == kAnyLetter) return node;
            const int32_t slot = word_chunk_slot_[static_cast<std::size_t>(node)];
            if (slot == 0) return node;
            const WordChunk& chunk = word_chunks_[static_cast<std::size_t>(slot - 1)];
            if (((chunk.letters >> letter) & 1u) != 0) return node;
            reach = chunk.reach;
            return chunk.next;
        }
        const int32_t slot = chunk_slot_[static_cast<std::size_t>(node)];
        if (slot == 0) return node;
        const Chunk& chunk = chunks_[static_cast<std::size_t>(slot - 1)];
        if (chunk.passes.test(static_cast<std::size_t>(token_class))) return node;
        reach = chunk.reach;
        return chunk.next;
    }

    Descent work_out_descent(int32_t node, int32_t token_class, int32_t letter) const;
    const Descent& keep_descent(int32_t node, int32_t token_class, int32_t letter) const;

    const Start& build(const CommandTables& tables, int32_t header, int32_t level);
    void index_alternative_chunks(const CommandTables& tables);
    bool add_alternative(const CommandTables& tables, int32_t node, Chunk& chunk) const;
    bool add_word_alternative(const CommandTables& tables, int32_t node, WordChunk& chunk) const;

    const int32_t* words_;
    std::vector<int32_t> slot_;  // per word: 1 + the entry of the header there, 0 none
    std::vector<Start> starts_;
    std::vector<char> building_;
    std::vector<int32_t> chunk_slot_;  // per node: 1 + the entry of its chunk, 0 none
    std::vector<Chunk> chunks_;
    std::vector<int32_t> word_chunk_slot_;  // per node: 1 + the entry of its word chunk, 0 none
    std::vector<WordChunk> word_chunks_;
    Start open_;
    std::size_t word_count_ = 0;
    // The descents worked out so far, per node a chain of keys.
    mutable std::vector<int32_t> descent_slot_;
    mutable std::vector<Descent> descents_;
    mutable std::vector<int32_t> descent_calls_;
};

}  // namespace krv
