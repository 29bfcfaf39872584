/*
 * Holds the one shared store of isometric symbol data and answers whether a key is a user symbol.
 * Header words, definition rows and the edited row lie in a single word array, reached through row
 * and word arithmetic. The key test goes to the library tree or to the rows, depending on
 * keys_in_tree. INISYM records the memory area and clears the tree words, but leaves the rows, the
 * count and that flag as they are.
 */
#include "drawings/isometric/symbols/symbol_store.h"

#include <algorithm>
#include <string>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "module/logical_words.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

inline constexpr int32_t kFirstMember = 5;
inline constexpr int32_t kNextSibling = 4;
inline constexpr int32_t kKeyString = 2;

// Index of a row's first word: row 1 starts at 26, row 2 at 51.
int32_t definition_start(int32_t n) { return kSymbolDefinitionWords * n + 1; }

// Gives four characters whatever the span's length: missing ones are blank, extra ones are
// dropped, so keys compare at equal length.
std::string key_text(std::span<const int32_t> key) {
    std::string text(kIsoKeyChars, ' ');
    for (std::size_t i = 0; i < std::min(key.size(), text.size()); ++i) text[i] = static_cast<char>(key[i] & 0xff);
    return text;
}

bool key_in_tree(std::span<const int32_t> key) {
    const std::string wanted = key_text(key);
    const int32_t root = iso_symbol_store().words[kSymbolTreeRootWord];
    if (root == 0) return false;
    int32_t element = 0;
    bool found = HQTREE(root, kFirstMember, element);
    while (found && element != 0) {
        // The buffer is blanked for each element, so a string shorter than four characters
        // compares as blank-padded and keeps nothing from the sibling before.
        std::array<char, kIsoKeyChars> text;
        text.fill(' ');
        int32_t n = 0;
        HGETS1(element, kKeyString, text, n);
        if (std::string_view(text.data(), text.size()) == wanted) return true;
        found = HQTREE(element, kNextSibling, element);
    }
    return false;
}

bool key_in_definitions(std::span<const int32_t> key) {
    const IsoSymbolStore& store = iso_symbol_store();
    const std::string wanted = key_text(key);
    const int32_t count = std::clamp(store.words[kSymbolCountWord], 0, kSymbolDefinitions);
    for (int32_t n = 1; n <= count; ++n) {
        // The extra 1 steps over the own key's length word: row 1 has its key in words 27 to 30.
        const auto first = static_cast<std::size_t>(definition_start(n) + 1);
        if (EQKEY(wanted, std::span(store.words).subspan(first, kIsoKeyChars))) return true;
    }
    return false;
}

}  // namespace

// There is no range check, so row must be 0 to 301 and word 1 to 25. Row 301, word 25 is index
// 7550, the last in the array. Row 0 reaches the header words, which is why the header constants
// can be used as plain indexes.
int32_t& symbol_row_word(int32_t row, int32_t word) {
    return iso_symbol_store().words[static_cast<std::size_t>(kSymbolDefinitionWords * row + word)];
}

std::string symbol_row_key(int32_t row, int32_t length_word) {
    std::string key(kIsoKeyChars, ' ');
    // A stored length outside 0 to 4 is brought into range, and characters past the length come
    // back blank whatever their words hold.
    const int32_t length = std::clamp(symbol_row_word(row, length_word), 0, kIsoKeyChars);
    for (int32_t i = 0; i < length; ++i)
        key[static_cast<std::size_t>(i)] = static_cast<char>(symbol_row_word(row, length_word + 1 + i) & 0xff);
    return key;
}

void set_symbol_row_key(int32_t row, int32_t length_word, std::string_view key) {
    const auto length = static_cast<int32_t>(std::min(key.size(), static_cast<std::size_t>(kIsoKeyChars)));
    symbol_row_word(row, length_word) = length;
    // All four character words are written, so a short key leaves nothing of a longer one that
    // stood there.
    for (int32_t i = 0; i < kIsoKeyChars; ++i)
        symbol_row_word(row, length_word + 1 + i) = i < length ? static_cast<unsigned char>(key[static_cast<std::size_t>(i)]) : ' ';
}

// Clamped so that loops over the rows stay inside the table; GTNSKY hands out the count word as it
// stands.
int32_t symbol_row_count() { return std::clamp(iso_symbol_store().words[kSymbolCountWord], 0, kSymbolDefinitions); }

IsoSymbolStore& iso_symbol_store() {
    static IsoSymbolStore store;
    return store;
}

void INISYM(int32_t& area) {
    HCRTAR(" ", area);
    if (area != 0) HTAGAR(area, "Iso Symbols Comm");
    IsoSymbolStore& store = iso_symbol_store();
    // Stored even when it is 0, so the header then shows that there is no area.
    store.words[kSymbolAreaWord] = area;
    store.words[kSymbolTreeRootWord] = 0;
    store.words[kSymbolTreeAreaWord] = 0;
}

void ISSSYM() { iso_symbol_store().words[kSymbolStateWord] = kRoutineTrue; }

void GTNSKY(int32_t& count) { count = iso_symbol_store().words[kSymbolCountWord]; }

void STNSKY(int32_t count) { iso_symbol_store().words[kSymbolCountWord] = count; }

void GTSKYP(int32_t n, std::span<int32_t, kSymbolDefinitionWords> definition) {
    // Zeroed before the range check, so a number out of range still leaves a defined result.
    std::fill(definition.begin(), definition.end(), 0);
    if (n < 1 || n > kSymbolDefinitions) return;
    const auto first = iso_symbol_store().words.begin() + definition_start(n);
    std::copy_n(first, kSymbolDefinitionWords, definition.begin());
}

int32_t GTSYML(int32_t n) {
    if (n < 1 || n > kSymbolLibraryWords) return 0;
    return iso_symbol_store().library[static_cast<std::size_t>(n)];
}

bool SPNCHK(std::span<const int32_t> key) {
    return iso_symbol_store().keys_in_tree ? key_in_tree(key) : key_in_definitions(key);
}

}  // namespace krv
