#pragma once
// Reading and changing the members of the engine's ERROR objects.
// Implemented in error_objects.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

class ZEKVariable;

// The ERROR object of the token (references followed) in the current store;
// null when the token names no ERROR.
ZEKVariable* zek_error_object(int32_t token);
// The member when it has that type; null otherwise.
ZEKVariable* zek_error_member(const ZEKVariable& error, std::string_view name, int32_t type);
// A STRING's whole text, the low byte of each character; empty when unset.
std::string zek_string_text(const ZEKVariable& text);
// A STRING member's text; empty when it is missing or unset.
std::string zek_error_member_text(const ZEKVariable& error, std::string_view name);
// The CALL_STACK array, null when the type has none.
ZEKVariable* zek_call_stack(const ZEKVariable& error);
// NOALERT set.
bool zek_error_silenced(const ZEKVariable& error);
// A new STRING holding the text, appended to the array.
void zek_append_text(ZEKVariable& array, std::string_view text);

}  // namespace krv
