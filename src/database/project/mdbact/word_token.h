#pragma once
// The current word token of a command as text.
// Implemented in word_token.cpp.
#include <cstddef>
#include <string>

namespace krv {

// Upper case as the scanner keeps it, cut at limit characters.
std::string word_token(std::size_t limit);

}  // namespace krv
