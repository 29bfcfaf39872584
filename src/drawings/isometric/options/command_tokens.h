#pragma once
// The texts of the command's last number-text and name tokens, one
// character per byte, at most the limit (and the tokens' 256).
// Implemented in command_tokens.cpp.
#include <cstddef>
#include <string>

namespace krv {

std::string number_token_text(std::size_t limit = 256);
std::string name_token_text(std::size_t limit = 256);

}  // namespace krv
