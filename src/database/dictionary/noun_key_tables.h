#pragma once
// Fixed lists of element-type keys that the library is built with, each made
// of numbered tables under a selector's name code. Generated from the keys
// statements of data/dictionary by dictc during the build, with the table of
// the database types.
#include <cstdint>
#include <span>

namespace krv {

struct NounKeyTable {
    int32_t selector = 0;  // name code of the selector
    int32_t number = 0;    // the table's place in the selector's list, from 1
    std::span<const int32_t> keys;
};

// Every table, by selector and then by number.
extern const std::span<const NounKeyTable> noun_key_tables;

}  // namespace krv
