/*
 * Turns symbols and definitions held in memory into two binary files. A library is built first as
 * a tree in a temporary area, one branch a symbol, and the whole area is then dumped to the file
 * in one go. Definitions are flattened into a plain list of integers by definition_words, which
 * write_definition_words puts out unchanged, so a caller can also alter the list in between. Both
 * writers replace what the path held and answer false when the file cannot be opened or closed.
 */
#include "tools/isosym/symbol_file_writer.h"

#include <algorithm>

#include "system/files/binary_files.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

namespace krv::isosym {
namespace {

constexpr int32_t kRowWords = 25;
constexpr int32_t kStoreWords = 30000;
constexpr int32_t kLastMember = 6;

// At least one word is asked for at creation even when the element is to hold none; HLENIR is then
// given the true count. Parent 0 marks the root, which is not inserted anywhere.
int32_t tree_element(int32_t area, int32_t parent, int32_t words, int32_t strings) {
    int32_t element = 0;
    HCRTEL(area, std::max(words, 1), strings, element);
    HLENIR(element, words);
    if (parent != 0) HINSEL(element, parent, kLastMember);
    return element;
}

void put_text(int32_t element, int32_t n, const std::string& text) {
    HPUTS1(element, n, text, static_cast<int32_t>(text.size()));
}

void put_point(int32_t element, const std::array<int32_t, 2>& point) {
    HPUTIA(element, 1, point, 2);
}

// Takes five words: the length at length_word (counted from 1), then four character codes padded
// with blanks. "AB" at word 6 gives row[5] = 2, row[6] = 65, row[7] = 66 and 32 in row[8] and
// row[9]. Longer keys are cut to four characters.
void put_key(std::vector<int32_t>& row, int32_t length_word, const std::string& key) {
    const auto length = static_cast<int32_t>(std::min<std::size_t>(key.size(), 4));
    row[static_cast<std::size_t>(length_word - 1)] = length;
    for (int32_t i = 0; i < 4; ++i)
        row[static_cast<std::size_t>(length_word + i)] = i < length ? static_cast<unsigned char>(key[static_cast<std::size_t>(i)]) : ' ';
}

}  // namespace

bool write_symbol_library(const std::string& path, const std::vector<LibrarySymbol>& symbols) {
    int32_t area = 0;
    HCRTAR("TREE", area);
    if (area == 0) return false;
    const int32_t root = tree_element(area, 0, 1, 0);
    for (const LibrarySymbol& symbol : symbols) {
        const int32_t element = tree_element(area, root, 0, 2);
        put_text(element, 1, symbol.key);
        put_text(element, 2, symbol.base);
        const int32_t drawing = tree_element(area, element, 9, 1);
        put_text(drawing, 1, symbol.third);
        const std::array<int32_t, 9> values = {symbol.values[0], symbol.values[1], symbol.values[2], symbol.values[3],
                                               0, 0, symbol.origin[0], symbol.origin[1], symbol.ninth};
        HPUTIA(drawing, 1, values, 9);
        for (const Primitive& primitive : symbol.primitives) {
            const int32_t item = tree_element(area, element, 2, 1);
            put_text(item, 1, primitive.kind);
            put_point(item, primitive.point);
            for (const auto& list : primitive.lists) {
                // A poly's points are grouped under a list element; a tee's
                // points are its own children.
                const int32_t owner = primitive.kind == "TEE" ? item : tree_element(area, item, 0, 0);
                for (const auto& point : list) put_point(tree_element(area, owner, 2, 0), point);
            }
        }
    }
    int32_t token = 0;
    bool written = FHFIND(path, "NEW,WRITE", "SB", token);
    if (written) {
        HDMPAR(area, token);
        written = FHLOSE(token, "KEEP");
    }
    // The area is deleted whether or not the file could be opened.
    HDLTAR(area);
    return written;
}

std::vector<int32_t> definition_words(const std::vector<Definition>& definitions) {
    std::vector<int32_t> words{static_cast<int32_t>(definitions.size())};
    std::vector<int32_t> store;
    for (const Definition& definition : definitions) {
        std::vector<int32_t> row(kRowWords, 0);
        put_key(row, 1, definition.own);
        put_key(row, 6, definition.base);
        put_key(row, 11, definition.third);
        for (std::size_t i = 0; i < 5; ++i) row[15 + i] = definition.words[i];
        row[21] = definition.words[5];
        // First and last point count from 1 across all rows. Rows of 3, 2 and 0 points get 1 to 3,
        // 4 to 5, and 6 to 5: a last below the first means no points.
        row[22] = static_cast<int32_t>(store.size()) + 1;
        store.insert(store.end(), definition.points.begin(), definition.points.end());
        row[23] = static_cast<int32_t>(store.size());
        words.insert(words.end(), row.begin(), row.end());
    }
    if (!definitions.empty()) {
        // The store has a fixed size, so two rows make 1 + 50 + 30000 words; without rows the list
        // is the single word 0.
        store.resize(kStoreWords, 0);
        words.insert(words.end(), store.begin(), store.end());
    }
    return words;
}

bool write_definition_words(const std::string& path, const std::vector<int32_t>& words) {
    int32_t token = 0;
    if (!FHFIND(path, "NEW,WRITE", "SB", token)) return false;
    BWINIT(token);
    if (!words.empty()) BWIA(words, static_cast<int32_t>(words.size()), token);
    BWEND(token);
    return FHLOSE(token, "KEEP");
}

bool write_definitions_file(const std::string& path, const std::vector<Definition>& definitions) {
    return write_definition_words(path, definition_words(definitions));
}

}  // namespace krv::isosym
