// The start index of a module's graphs. A test the walk meets before a graph
// consumes its first token is, along the graph's alternatives, a keyword
// (passed only by a word), a class test (passed by its class or one the
// converter turns into it) or a call (passed as its callee's first tests
// are); an always node, or a callee that can be passed without a token,
// leaves the graph open to every token. A keyword test is passed only by a
// word of its first letter; a class test by no word, or by any when the
// dictionary may convert a word to its class.
#include "module/sp/graph_starts.h"

#include <algorithm>

#include "module/sp/input_records.h"

#include "module/sp/scanner.h"

namespace krv {

CiGraphStarts::CiGraphStarts(const CommandTables& tables)
    : words_(tables.words.data()), slot_(tables.words.size(), 0), building_(tables.words.size(), 0),
      word_count_(tables.words.size()) {
    starts_.reserve(tables.headers.size());
    for (const int32_t header : tables.headers) {
        if (header > 0 && static_cast<std::size_t>(header) + 2 < tables.words.size()) build(tables, header, 0);
    }
    index_alternative_chunks(tables);
}

namespace {

constexpr int32_t kAlternativesPerChunk = 8;

int32_t chunk_graph_word(std::span<const int32_t> w, int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < w.size() ? w[static_cast<std::size_t>(k)] : kEndOfAlternatives;
}

// The node after the alternative at node, as a failed one is skipped: past
// its test, its steps and its terminator; the terminator's value through
// terminator.
int32_t chunk_next_alternative(std::span<const int32_t> w, int32_t node, int32_t& terminator) {
    int32_t k = node + 1;
    while (chunk_graph_word(w, k) > 0) ++k;
    terminator = chunk_graph_word(w, k);
    return k + 1;
}

// The first letter of the keyword test at entry, as a word's is packed.
int32_t keyword_letter(std::span<const int32_t> w, int32_t entry) {
    if (chunk_graph_word(w, entry + 1) < 2 || chunk_graph_word(w, entry + 2) < 1) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(chunk_graph_word(w, entry + 3)) >> 24);
}

}  // namespace

// Adds the alternative at node to the chunk; false when a token could pass
// it without its class being known here (an always node, the end of the
// alternatives, an open call).
bool CiGraphStarts::add_alternative(const CommandTables& tables, int32_t node, Chunk& chunk) const {
    const std::span<const int32_t> w = tables.words;
    const int32_t v = chunk_graph_word(w, node);
    if (v == kAlwaysTest || v == kEndOfAlternatives) return false;
    if (v < 0) {
        chunk.passes.set(static_cast<std::size_t>(kClassWord));
        return true;
    }
    if (static_cast<std::size_t>(v) >= w.size()) return false;
    if (chunk_graph_word(w, v) >= 0) {
        const int32_t slot = slot_[static_cast<std::size_t>(v)];
        if (slot == 0) return false;
        const Start& start = starts_[static_cast<std::size_t>(slot - 1)];
        if (start.open) return false;
        chunk.passes |= start.passes;
        chunk.reach = std::max(chunk.reach, start.depth);
        return true;
    }
    const int32_t wanted = -chunk_graph_word(w, v);
    for (int32_t c = 0; c < kIndexedClasses; ++c) {
        if (c == wanted || c == kClassWord || ci_class_may_pass(wanted, c)) chunk.passes.set(static_cast<std::size_t>(c));
    }
    return true;
}

// Adds the alternative at node to the word chunk; false when a word of a
// letter not yet known could pass it (an always node, the end of the
// alternatives, a class test a word may pass, a call open to such words).
bool CiGraphStarts::add_word_alternative(const CommandTables& tables, int32_t node, WordChunk& chunk) const {
    const std::span<const int32_t> w = tables.words;
    const int32_t v = chunk_graph_word(w, node);
    if (v == kAlwaysTest || v == kEndOfAlternatives) return false;
    if (v < 0) {
        const int32_t bit = letter_bit(keyword_letter(w, -v));
        if (bit == kAnyLetter) return false;
        chunk.letters |= Letters{1} << bit;
        return true;
    }
    if (static_cast<std::size_t>(v) >= w.size()) return false;
    if (chunk_graph_word(w, v) < 0) return !ci_word_may_pass(-chunk_graph_word(w, v));
    const int32_t slot = slot_[static_cast<std::size_t>(v)];
    if (slot == 0) return false;
    const Start& start = starts_[static_cast<std::size_t>(slot - 1)];
    if (start.open || start.letters == kEveryLetter) return false;
    chunk.letters |= start.letters;
    chunk.reach = std::max(chunk.reach, start.depth);
    return true;
}

// Every node a walk can stand at: the first of each graph and of each list
// of alternatives a terminator leads to, and the alternatives after them.
void CiGraphStarts::index_alternative_chunks(const CommandTables& tables) {
    const std::span<const int32_t> w = tables.words;
    chunk_slot_.assign(w.size(), 0);
    word_chunk_slot_.assign(w.size(), 0);
    std::vector<char> seen(w.size(), 0);
    std::vector<int32_t> lists;
    for (const int32_t header : tables.headers) {
        if (header > 0 && static_cast<std::size_t>(header) + 2 < w.size()) lists.push_back(chunk_graph_word(w, header + 1));
    }
    std::vector<int32_t> nodes;
    while (!lists.empty()) {
        int32_t node = lists.back();
        lists.pop_back();
        while (node > 0 && static_cast<std::size_t>(node) < w.size() && seen[static_cast<std::size_t>(node)] == 0) {
            seen[static_cast<std::size_t>(node)] = 1;
            if (chunk_graph_word(w, node) == kEndOfAlternatives) break;
            nodes.push_back(node);
            int32_t terminator = 0;
            const int32_t next = chunk_next_alternative(w, node, terminator);
            if (terminator < 0) lists.push_back(-terminator);
            node = next;
        }
    }
    for (const int32_t node : nodes) {
        Chunk chunk;
        int32_t at = node;
        int32_t taken = 0;
        while (taken < kAlternativesPerChunk && add_alternative(tables, at, chunk)) {
            int32_t terminator = 0;
            at = chunk_next_alternative(w, at, terminator);
            ++taken;
        }
        if (taken >= 2) {
            chunk.next = at;
            chunks_.push_back(chunk);
            chunk_slot_[static_cast<std::size_t>(node)] = static_cast<int32_t>(chunks_.size());
        }
        // A word goes past single alternatives too: it has no call test of
        // its own to step past them.
        WordChunk word_chunk;
        at = node;
        taken = 0;
        while (taken < kAlternativesPerChunk && add_word_alternative(tables, at, word_chunk)) {
            int32_t terminator = 0;
            at = chunk_next_alternative(w, at, terminator);
            ++taken;
        }
        if (taken == 0) continue;
        word_chunk.next = at;
        word_chunks_.push_back(word_chunk);
        word_chunk_slot_[static_cast<std::size_t>(node)] = static_cast<int32_t>(word_chunks_.size());
    }
}

const CiGraphStarts::Start& CiGraphStarts::build(const CommandTables& tables, int32_t header, int32_t level) {
    const std::span<const int32_t> w = tables.words;
    const auto at = static_cast<std::size_t>(header);
    if (slot_[at] != 0) return starts_[static_cast<std::size_t>(slot_[at] - 1)];
    // A call cycle that consumes nothing, or nesting past any walk's limit:
    // left open rather than guessed.
    if (building_[at] != 0 || level > kMaxGraphDepth) return open_;
    building_[at] = 1;
    Start start;
    start.open = false;
    start.depth = 1;
    start.letters = 0;
    std::vector<int32_t> wanted;
    auto word = [&](int32_t k) { return k >= 0 && static_cast<std::size_t>(k) < w.size() ? w[static_cast<std::size_t>(k)] : kEndOfAlternatives; };
    int32_t node = word(header + 1);
    while (!start.open && node > 0 && static_cast<std::size_t>(node) < w.size()) {
        const int32_t v = word(node);
        if (v == kEndOfAlternatives) break;
        if (v == kAlwaysTest) {
            start.open = true;
        } else if (v > 0 && word(v) >= 0) {
            const Start callee = build(tables, v, level + 1);
            if (callee.open) {
                start.open = true;
            } else {
                start.passes |= callee.passes;
                start.letters |= callee.letters;
                start.depth = std::max(start.depth, 1 + callee.depth);
            }
        } else if (v > 0) {
            wanted.push_back(-word(v));
            if (ci_word_may_pass(-word(v))) start.letters = kEveryLetter;
        } else {
            const int32_t bit = letter_bit(keyword_letter(w, -v));
            start.letters |= bit == kAnyLetter ? kEveryLetter : Letters{1} << bit;
        }
        int32_t k = node + 1;
        while (word(k) > 0) ++k;
        node = k + 1;
    }
    building_[at] = 0;
    if (start.open) start.letters = kEveryLetter;
    // Words pass every graph: keyword tests and the dictionary's conversions
    // read the word itself.
    for (int32_t c = 0; c < kIndexedClasses; ++c) {
        if (start.open || c == kClassWord) {
            start.passes.set(static_cast<std::size_t>(c));
            continue;
        }
        for (const int32_t test : wanted) {
            if (ci_class_may_pass(test, c)) {
                start.passes.set(static_cast<std::size_t>(c));
                break;
            }
        }
    }
    starts_.push_back(start);
    slot_[at] = static_cast<int32_t>(starts_.size());
    return starts_.back();
}

bool CiGraphStarts::certainly_fails(int32_t header, int32_t token_class, int32_t& depth, int32_t letter) const {
    if (token_class < 0 || token_class >= kIndexedClasses || header <= 0 ||
        static_cast<std::size_t>(header) >= slot_.size())
        return false;
    const int32_t slot = slot_[static_cast<std::size_t>(header)];
    if (slot == 0) return false;
    const Start& start = starts_[static_cast<std::size_t>(slot - 1)];
    if (start.open) return false;
    if (token_class == kClassWord) {
        if (letter == kAnyLetter || ((start.letters >> letter) & 1u) != 0) return false;
    } else if (start.passes.test(static_cast<std::size_t>(token_class))) {
        return false;
    }
    depth = start.depth;
    return true;
}

// The walk's loop over one token, from node, with no limit on its depth:
// it stops where what happens next depends on more than the graph words and
// the token's class (an always node, the end of the alternatives it started
// in, a test the token's text or the dictionary decides) or where a test is
// passed. Calls entered and failed leave nothing behind but the depth they
// reached.
CiGraphStarts::Descent CiGraphStarts::work_out_descent(int32_t node, int32_t token_class, int32_t letter) const {
    const std::span<const int32_t> w(words_, word_count_);
    const int32_t node_at_start = node;
    Descent d;
    std::vector<int32_t> open_calls;  // (call node, header) pairs
    const auto past_node = [&](int32_t at) {
        int32_t terminator = 0;
        return chunk_next_alternative(w, at, terminator);
    };
    // A bound on the steps only for a graph whose calls never end: past it
    // the walk is left to find that out itself.
    for (int32_t steps = 0;; ++steps) {
        if (steps == 100000) return Descent{node_at_start, false, 0, 0, 0, 0, 0};
        // The walk goes on from the start of the step that stops: its own
        // loop steps past what fails there.
        d.resume = node;
        int32_t reach = 0;
        const int32_t at = failing_chunk(node, token_class, letter, reach);
        const int32_t depth = static_cast<int32_t>(open_calls.size() / 2);
        if (at != node) d.need = std::max(d.need, depth + reach);
        const int32_t v = chunk_graph_word(w, at);
        if (at <= 0 || static_cast<std::size_t>(at) >= w.size() || v == kAlwaysTest) break;
        if (v == kEndOfAlternatives) {
            if (depth == 0) break;
            node = past_node(open_calls[open_calls.size() - 2]);
            open_calls.resize(open_calls.size() - 2);
            continue;
        }
        if (v > 0 && static_cast<std::size_t>(v) >= w.size()) break;
        if (v > 0 && w[static_cast<std::size_t>(v)] >= 0) {
            if (depth + 1 > kMaxGraphDepth) break;
            d.need = std::max(d.need, depth + 1);
            int32_t callee_reach = 0;
            if (certainly_fails(v, token_class, callee_reach, letter)) {
                d.need = std::max(d.need, depth + callee_reach);
                node = past_node(at);
                continue;
            }
            open_calls.push_back(at);
            open_calls.push_back(v);
            node = chunk_graph_word(w, v + 1);
            continue;
        }
        if (v > 0) {
            const int32_t wanted = -w[static_cast<std::size_t>(v)];
            if (token_class == kClassWord) {
                // Whether a word touches a number, or the dictionary takes
                // it, is the line's to say.
                if (ci_word_may_pass(wanted)) break;
            } else if (token_class == wanted) {
                d.matched = true;
                d.resume = at;
                break;
            } else if (ci_class_may_pass(wanted, token_class)) {
                break;
            }
        } else if (token_class == kClassWord) {
            const int32_t bit = letter_bit(keyword_letter(w, -v));
            if (bit == kAnyLetter || bit == letter) break;
        }
        node = past_node(at);
    }
    d.first_call = static_cast<int32_t>(descent_calls_.size());
    d.call_count = static_cast<int32_t>(open_calls.size() / 2);
    descent_calls_.insert(descent_calls_.end(), open_calls.begin(), open_calls.end());
    return d;
}

// The first time a token of the class stands at the node.
const CiGraphStarts::Descent& CiGraphStarts::keep_descent(int32_t node, int32_t token_class, int32_t letter) const {
    if (node <= 0 || static_cast<std::size_t>(node) >= word_count_) {
        // Nothing to keep: the walk goes on at the node as it stands.
        static thread_local Descent none;
        none = Descent{node, false, 0, 0, 0, 0, 0};
        return none;
    }
    if (descent_slot_.empty()) descent_slot_.assign(word_count_, 0);
    const int32_t key = token_class == kClassWord ? kIndexedClasses + letter : token_class;
    int32_t& slot = descent_slot_[static_cast<std::size_t>(node)];
    Descent d = work_out_descent(node, token_class, letter);
    d.key = key;
    d.next = slot;
    descents_.push_back(d);
    slot = static_cast<int32_t>(descents_.size());
    return descents_.back();
}

}  // namespace krv
