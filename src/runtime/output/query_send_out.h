#pragma once
// A command whose answer may grow past what one level of the query buffer can
// hold (a level is one memory-area element of at most 16,777,215 words) sends
// the finished lines out as it goes once the level is nearly full, so that a
// large answer comes out as one that fits does instead of ending the module.
// Implemented in query_send_out.cpp.
#include <cstddef>

namespace krv {

// What a level holds, in words, before the finished lines go out: a little
// below the element's limit, so that the line being composed still fits.
inline constexpr std::size_t kQueryHeldWords = 16777215 - 65536;

// Sends the finished lines of the current level out (QUFLSH) when it holds
// the limit or more; the unfinished line stays.
void query_send_out_when_full();

// The limit, kQueryHeldWords unless tests lower it to send an answer out line
// by line and compare it with the one held whole.
void set_query_held_words(std::size_t words);

}  // namespace krv
