#pragma once
// Attribute values of the current element read for a listing, each with a
// stand-in when it cannot be read (the kernel's error then cleared).
// Implemented in attribute_reads.cpp.
#include <cstddef>
#include <cstdint>
#include <string>

namespace krv {

// An integer attribute; fallback when it cannot be read.
int32_t read_integer_attribute(int32_t attribute, int32_t fallback);

// A text attribute up to its last non-blank, at most capacity characters;
// empty when it cannot be read.
std::string read_text_attribute(int32_t attribute, std::size_t capacity);

}  // namespace krv
