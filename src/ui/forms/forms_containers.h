#pragma once
// Containers: a forms element holding a numbered list of members of one
// shape, a fixed number of integers and of texts each, under its owner.
// Members and numbers count from 1. Result codes: 0 done, 1 an integer or
// text number outside the shape, 2 a member number outside 1..N.
// Implemented in pending.cpp: only what the radio groups need so far.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The words of a container: integers and texts per member, the creator's
// kind code and the number of members.
namespace container_word {
inline constexpr int32_t INTEGERS = 1;
inline constexpr int32_t TEXTS = 2;
inline constexpr int32_t KIND = 3;
inline constexpr int32_t COUNT = 4;
}  // namespace container_word

// Creates the container as the owner's last tree child; 0 on failure.
int32_t FZCRCN(int32_t owner, int32_t kind, int32_t integers, int32_t texts);
// Appends a member (k 0 or below) whose integers are 0 and texts empty; the
// new number of members, or 0 when nothing was added.
int32_t FZCNAD(int32_t container, int32_t k);
// Text j of member k := the text; and read back.
int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text);
int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text);
// Integer i of member k := value.
int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value);

}  // namespace krv
