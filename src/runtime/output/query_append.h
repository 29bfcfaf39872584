#pragma once
// What every query routine shares: the current level (set up on first use) and
// appending codes or byte texts at its end.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The handle of the current level; sets the query area up when nothing has yet.
int32_t query_current_level();

// The mode of the current level.
int32_t query_mode();

// Appends codes (0 to 255 each) or the bytes of a text at the end of the
// current level.
void query_append_codes(std::span<const int32_t> codes);
void query_append_bytes(std::string_view text);
void query_append_code(int32_t code);

// The characters of the current level, valid until the level next changes.
std::span<const int32_t> query_level_codes();

}  // namespace krv
