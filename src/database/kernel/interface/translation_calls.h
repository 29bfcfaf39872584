#pragma once
// The object layer's calls on the kernel's lookup table as a translation of
// element references: the old reference is the key, the new one the value.
// Codes are the lookup table's (lookup_table.h): 0, 1005 when a key is not
// held, 1006 at the end of a walk.
// dt_reset is implemented with the table's frames (table_frames.cpp), the
// others in translation_calls.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Empties the table and its walk position.
void dt_reset();
// Inserts the pair, or replaces the value held for the key.
void dt_insert(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value, int32_t& code);
// The value held for the key.
void dt_lookup(std::span<const int32_t, 2> key, std::span<int32_t, 2> value, int32_t& code);
// The next pair of the walk: the key 0/0 starts before the smallest key, any
// other key continues after the position the previous call reached.
void dt_next(std::span<int32_t, 2> key, std::span<int32_t, 2> value, int32_t& code);

}  // namespace krv
