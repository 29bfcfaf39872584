#pragma once
// Writes the two kinds of isometric symbol file the symbol reader takes: a
// symbol library (an area dump of a tree of symbols) and a definitions file
// (binary integers: N, N rows of 25, then the 30,000 points of the store).
// Used by the isosym tool and by the tests that make faulty files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krv::isosym {

struct Primitive {
    std::string kind;                                     // ARRI, POLY, SPIN, TEE or LEAV
    std::array<int32_t, 2> point{};                       // ARRI, SPIN, LEAV
    std::vector<std::vector<std::array<int32_t, 2>>> lists;  // POLY: point lists; TEE: one list
};

struct LibrarySymbol {
    std::string key;
    std::string base;
    std::string third = "NONE";
    std::array<int32_t, 4> values{};  // integers 1 to 4 of the drawing element
    int32_t ninth = 0;
    std::array<int32_t, 2> origin{};
    std::vector<Primitive> primitives;
};

struct Definition {
    std::string own;   // empty: the row redefines the base key
    std::string base;
    std::string third = "NONE";
    std::array<int32_t, 6> words{};  // row words 16 to 20 and 22
    std::vector<int32_t> points;     // appended to the point store
};

// Each answers whether the file was written.
bool write_symbol_library(const std::string& path, const std::vector<LibrarySymbol>& symbols);
bool write_definitions_file(const std::string& path, const std::vector<Definition>& definitions);
// The words as they stand, for files that are short or out of range.
bool write_definition_words(const std::string& path, const std::vector<int32_t>& words);
// The words of a definitions file of the definitions.
std::vector<int32_t> definition_words(const std::vector<Definition>& definitions);

}  // namespace krv::isosym
