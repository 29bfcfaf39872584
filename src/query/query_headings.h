#pragma once
// A heading line of a query answer: the message of the query module alone on
// its line.
// Implemented in queryact/attribute_texts.cpp.
#include <cstdint>

namespace krv {

void append_heading(int32_t number);

}  // namespace krv
