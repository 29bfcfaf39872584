#pragma once
// What the routine layer asks of the session: the user's name, the slot and
// module numbers, whether a user is set.
// Implemented in session_queries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The current user's stored name ("/SYSTEM"), blank-padded into the field
// (50 characters are read); length 0 when the user element cannot be reached.
// The current element is kept.
void UQUSER(std::span<char> text, int32_t& length);
int32_t UQRNUM();
int32_t UQRMOD();
bool UQSETU();

}  // namespace krv
