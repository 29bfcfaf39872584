#pragma once
// The symbol-key store of the isometric symbol routines: the tree of user
// symbol keys, the user symbol-key definitions and the symbol library table.
// Implemented in symbol_store.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kSymbolDefinitions = 300;
inline constexpr int32_t kSymbolDefinitionWords = 25;
inline constexpr int32_t kSymbolLibraryWords = 30000;

// Words counted from 0; row n (0 the header, 1 to 300 the definitions, 301
// the definition being edited) is the 25 words from word 25 n + 1 on, its
// key one character a word in its words 2 to 5.
inline constexpr int32_t kSymbolTreeRootWord = 17;
inline constexpr int32_t kSymbolTreeAreaWord = 18;
inline constexpr int32_t kSymbolFileTokenWord = 19;
inline constexpr int32_t kSymbolCountWord = 21;
inline constexpr int32_t kSymbolAreaWord = 22;
inline constexpr int32_t kSymbolWriteWord = 23;
inline constexpr int32_t kSymbolStateWord = 24;
inline constexpr int32_t kSymbolNextPointWord = 25;
inline constexpr int32_t kSymbolEditedRow = kSymbolDefinitions + 1;
inline constexpr int32_t kSymbolStoreWords = kSymbolDefinitionWords * (kSymbolEditedRow + 1) + 1;
inline constexpr std::size_t kSymbolFileNameChars = 120;

// Words of a definition row, counted from 1.
inline constexpr int32_t kRowOwnKeyLength = 1;
inline constexpr int32_t kRowBaseKeyLength = 6;
inline constexpr int32_t kRowThirdKeyLength = 11;
inline constexpr int32_t kRowSizeWord = 16;
inline constexpr int32_t kRowFirstPoint = 23;
inline constexpr int32_t kRowLastPoint = 24;
inline constexpr int32_t kRowElement = 25;
inline constexpr int32_t kRowDeleted = -1;

struct IsoSymbolStore {
    std::array<int32_t, kSymbolStoreWords> words{};
    // Counted from 1; element 0 is unused.
    std::array<int32_t, kSymbolLibraryWords + 1> library{};
    // The file read was a symbol library: the user keys are held in its tree
    // rather than in the definitions, which are then read-only.
    bool keys_in_tree = false;
    // The edited row redefines a legal key (rather than defining a new one).
    bool edited_redefines = false;
    // The symbol file named, and whether it was named and read.
    std::string file_name;
    bool file_named = false;
    // The symbol-file action reports no failure to open.
    bool quiet = false;
    // The key collected by the defining and deleting actions, and the row
    // word (own or base key length) a deletion searches by.
    std::string collected_key;
    int32_t delete_search_word = 1;
};
// Word w (1 to 25) of row n (0 to 301).
int32_t& symbol_row_word(int32_t row, int32_t word);
// The key of the row whose length word is word w, four characters, blank
// for a length of 0.
std::string symbol_row_key(int32_t row, int32_t length_word);
void set_symbol_row_key(int32_t row, int32_t length_word, std::string_view key);
int32_t symbol_row_count();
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
