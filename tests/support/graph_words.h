#pragma once
// Pieces of command graph words for tables written by hand (tests, fuzz
// targets, benchmarks): the index of a class entry and the words of a keyword
// entry, laid out as the interpreter reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "module/sp/command_tables.h"

namespace krv::testing {

// Text packed four characters per word, the first in the high byte.
inline std::vector<int32_t> pack_text(std::string_view text) {
    std::vector<int32_t> words((text.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
        words[i / 4] = static_cast<int32_t>(static_cast<uint32_t>(words[i / 4]) | c << (24 - 8 * (i % 4)));
    }
    return words;
}

// The index of the class entry of a token class (0 for a class without one).
inline int32_t class_entry_index(int32_t token_class) {
    for (std::size_t i = 0; i < kEntryClasses.size(); ++i) {
        if (kEntryClasses[i] == token_class) return kFirstClassEntry + 3 * static_cast<int32_t>(i);
    }
    return 0;
}

// Appends a keyword entry: minimum, word count + 1, length, packed text.
inline void append_keyword_entry(std::vector<int32_t>& words, std::string_view text, int32_t minimum) {
    const std::vector<int32_t> packed = pack_text(text);
    words.push_back(minimum);
    words.push_back(static_cast<int32_t>(packed.size()) + 1);
    words.push_back(static_cast<int32_t>(text.size()));
    words.insert(words.end(), packed.begin(), packed.end());
}

// The word 0, the root reference (to be set) and the 57 class entries.
inline std::vector<int32_t> class_entry_words() {
    std::vector<int32_t> words{0, 0};
    for (int32_t c : kEntryClasses) words.insert(words.end(), {-c, 0, 0});
    return words;
}

// Appends a root graph (number 1, no steps) whose one state calls the graph
// written next and loops back; answers that graph's header index.
inline int32_t append_looping_root(std::vector<int32_t>& words) {
    const auto root = static_cast<int32_t>(words.size());
    words[1] = root;
    const int32_t start = root + 3;
    const int32_t next = start + 3;
    words.insert(words.end(), {1, start, 0, next, -start, kEndOfAlternatives});
    return next;
}

}  // namespace krv::testing
