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

#include "module/sp/scanner.h"

namespace krv {

CiGraphStarts::CiGraphStarts(const CommandTables& tables)
    : words_(tables.words.data()), slot_(tables.words.size(), 0), building_(tables.words.size(), 0) {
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

}  // namespace krv
