#pragma once
// Containers: a forms element holding a numbered list of members of one
// shape, a fixed number of integers and of texts each, under its owner.
// Members and numbers count from 1. Result codes: 0 done, 1 an integer or
// text number outside the shape, 2 a member number outside 1..N.
// Implemented in fmlib/containers.cpp.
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
// Adds a member whose integers are 0 and texts empty: appended for k 0 or
// below, else inserted before member k (k beyond N adds nothing). The new
// number of members, or 0 when nothing was added.
int32_t FZCNAD(int32_t container, int32_t k);
// Removes member k (the last for k 0 or below), the later ones moving down;
// the new number of members, or -1 when there was no such member.
int32_t FZCNRM(int32_t container, int32_t k);
// Removes every member.
void FZCNCL(int32_t container);
// Text j of member k := the text (as it stands, or cut or blank-padded to
// width characters); and read back.
int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text);
int32_t FZCPTS(int32_t container, int32_t k, int32_t j, int32_t width, std::string_view text);
int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text);
// Text j of member k read in place, as FZCGTS reads it; the view holds
// until the container next changes.
int32_t container_text(int32_t container, int32_t k, int32_t j, std::string_view& text);
// Integer i of member k := value; and read back (0 unless the code is 0).
int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value);
int32_t FZCGTI(int32_t container, int32_t k, int32_t i, int32_t& value);
// The first member from start on (start outside 1..N: from member 1) whose
// text j equals the text, trailing blanks not counting and case counting;
// an empty text matches only an empty one. 0 when none does.
int32_t FZCNFV(int32_t container, std::string_view text, int32_t j, int32_t start);

}  // namespace krv
