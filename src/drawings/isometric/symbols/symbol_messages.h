#pragma once
// Inserts and tokens that the symbol actions share: a text as message
// insert 1, and the key typed in the command.
// Implemented in symbol_messages.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

void symbol_text_insert(int32_t slot, std::string_view text);
// The key token (a word or a quoted text), cut to four characters with the
// warning (41, 79) when longer.
std::string symbol_key_token();
// Refused with 714 while a library is loaded (the line abandoned): true when refused.
bool symbol_library_refuses();

}  // namespace krv
