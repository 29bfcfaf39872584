#pragma once
// The elements connected to an element through its reference attributes and
// tables, appended (reference, type) to a memory-area list; and the check of
// an element's connections, whose message texts go into a scratch element as
// its strings.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void CONNEC(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status);
// Checks the element's connections (with members_below, of every element
// below it too) and writes one string a message into the scratch element;
// count is their number.
void CKCONN(std::span<const int32_t, 2> element, bool members_below, bool corrections, int32_t messages,
            int32_t& count, int32_t& status);

}  // namespace krv
