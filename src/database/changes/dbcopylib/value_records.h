#pragma once
// A value record made from values at hand rather than read from an element,
// for the conversions of a type change.
// Implemented in value_records.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A new record of an integer kind (its count: the words given); 0 when the
// scratch area cannot hold it.
int32_t make_value_record(int32_t attribute, int32_t kind, std::span<const int32_t> words);

}  // namespace krv
