#pragma once
// The description that a new master database keeps of its making: who, when,
// on which system and node, with which program.
// Implemented in creation_text.cpp.
#include <cstdint>
#include <span>

namespace krv {

// "<user> at hh:mm:ss on <date> using <system> <version> on <node> with
// <banner>", packed four characters to a word into at most capacity words (and
// the room of words); count is the number of words written.
void DBCRTX(std::span<int32_t> words, int32_t capacity, int32_t& count);

}  // namespace krv
