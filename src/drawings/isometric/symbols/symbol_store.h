#pragma once
// The symbol-key store of the isometric symbol routines: the tree of user
// symbol keys, the user symbol-key definitions and the symbol library table.
// Implemented in symbol_store.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kSymbolDefinitions = 300;
inline constexpr int32_t kSymbolDefinitionWords = 25;
inline constexpr int32_t kSymbolLibraryWords = 30000;

// Words counted from 0; definition n (1 to 300) is the 25 words from word
// 25 n + 1 on, its key one character a word in its words 2 to 5.
inline constexpr int32_t kSymbolTreeRootWord = 17;
inline constexpr int32_t kSymbolTreeAreaWord = 18;
inline constexpr int32_t kSymbolCountWord = 21;
inline constexpr int32_t kSymbolAreaWord = 22;
inline constexpr int32_t kSymbolStateWord = 24;
inline constexpr int32_t kSymbolStoreWords = kSymbolDefinitionWords * kSymbolDefinitions + kSymbolDefinitionWords + 1;

struct IsoSymbolStore {
    std::array<int32_t, kSymbolStoreWords> words{};
    // Counted from 1; element 0 is unused.
    std::array<int32_t, kSymbolLibraryWords + 1> library{};
    // The user keys are held in the tree (string 2 of each element under the
    // root) rather than in the definitions.
    bool keys_in_tree = false;
};
IsoSymbolStore& iso_symbol_store();

// A plain memory area tagged "Iso Symbols Comm" for the symbol definitions;
// the tree words are cleared. area is 0 when none could be made.
void INISYM(int32_t& area);
// The symbol state word becomes true.
void ISSSYM();
void GTNSKY(int32_t& count);
void STNSKY(int32_t count);
// Definition n; zeros for a number outside 1..300.
void GTSKYP(int32_t n, std::span<int32_t, kSymbolDefinitionWords> definition);
// Word n of the symbol library table; 0 outside 1..30000.
int32_t GTSYML(int32_t n);
// Whether the key (four words, one character each) is a user symbol key.
bool SPNCHK(std::span<const int32_t> key);

}  // namespace krv
