#pragma once
// A daemon's answer to a session query as the asking side reads it: the
// count, then key and value fields separated by '|' ("1|USRN|u-1|RNAME|x"),
// each field handed on ended by a NUL. The text is outside input: it is
// read within its own length and the buffer's, never beyond.
// Implemented in session_reply.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The count and the fields into the buffer (blanked first; a field that
// does not fit with its NUL is left out with every later one); false when
// the text does not begin with a count.
bool unpack_session_reply(std::string_view text, std::span<char> reply, int32_t& count);

}  // namespace krv
