#pragma once
// The $-substitution of an input line: "$!name", "$!!name", "$!<name>",
// "$_name", "$_a_b" and "$Vn" references, with member (".name") and index
// ("[n]", "[ $!i ]") suffixes, are replaced by their values' texts, and the
// inserted text is scanned again. "$$", "$*" (the rest is a comment), a
// "$(" ... "$)" region and a "$" in one of the last two positions are left
// alone.
// Implemented in line_substitution.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Rewrites the first length codes of the line in place within capacity
// codes (and the span). On failure the error is pending, the input processor
// abandons the line and length becomes 0.
void substituteLine(std::span<int32_t> line, int32_t capacity, int32_t& length);

}  // namespace krv
