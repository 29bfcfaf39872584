#pragma once
// Appending to the phrase buffer: every append checks the room first, so a
// token or block that would pass word 500 sets 255 and writes nothing.
#include <cstdint>
#include <span>

namespace krv::ppoint_phrase {

// The first failure of the phrase stays.
void fail(int32_t error);
void append(int32_t word);
// Two words that belong together: both or neither.
void append_pair(int32_t code, int32_t word);
// A code and the counted block after it (the block's first word its length,
// limited to the span).
void append_block(int32_t code, std::span<const int32_t> block);
// Sets the result kind of the phrase.
void set_kind(int32_t kind);
// A step outside an action's table: (2, 160) and the command abandoned.
void unknown_step();

}  // namespace krv::ppoint_phrase
