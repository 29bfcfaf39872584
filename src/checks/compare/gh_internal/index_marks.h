#pragma once
// The marks the database graph drivers keep for their items: the bits of
// data word 1 of each element-index record (bit m for mark m).
// Implemented in index_marks.cpp.
#include <cstdint>
#include <span>

namespace krv {

uint32_t index_mark_bit(int32_t mark);
// The identifier's record in the index and its mark word; 0 when it is
// not indexed.
int32_t index_mark_record(int32_t index, std::span<const int32_t> id, int32_t& marks);
// Sets (value 1) or clears mark m in the record; false when it cannot be
// written.
bool put_index_mark(int32_t index, int32_t record, int32_t marks, int32_t mark, int32_t value);
// Clears mark m in records 1 to entries; false at the first that fails.
bool clear_index_marks(int32_t index, int32_t entries, int32_t mark);

}  // namespace krv
