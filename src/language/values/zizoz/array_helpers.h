#pragma once
// What the ARRAY methods share: their preconditions, arguments, copies of
// elements and the walk in the engine's element order.
// Implemented in array_methods.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace krv {

// The array must be assignable: (2, 763) naming the method otherwise.
bool nx_array_assignable(int32_t array, std::string_view method, int32_t& error);
// The array must hold no element at index 0: (2, 772) otherwise.
bool nx_array_no_zero(int32_t array, int32_t& error);
// The REAL argument at the position truncated toward zero; (2, 754) naming
// the method when it has no value.
bool nx_index_argument(std::span<const int32_t> tokens, std::size_t position, std::string_view method,
                       int32_t& value, int32_t& error);
// A new unnamed variable holding a copy of the value.
int32_t nx_copy_of(int32_t token);
// The elements in the engine's order (ascending index from 0), untyped ones
// passed over: index and token.
std::vector<std::pair<int32_t, int32_t>> nx_array_elements(int32_t array);
// The highest used index, 0 for an empty array.
int32_t nx_highest(int32_t array);
// (2, 752) with the text as insert 1.
int32_t nx_missing_element(std::string_view which);
// (2, 771) and (2, 773).
int32_t nx_below_one();
int32_t nx_negative_count();
// Sorts, or makes unique, the array: mode 1 sort, 2 sort without
// duplicates, 3 sorted indices, 5 unique in place, 6 unique into a new
// array. The array itself, the new array, or an error.
int32_t NXSORT(int32_t mode, int32_t array);

}  // namespace krv
