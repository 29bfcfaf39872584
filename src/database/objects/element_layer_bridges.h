#pragma once
// The element layer's bridges that the routine layer calls: whether an
// element changed since a session, the setting of a text pseudo attribute
// through the string plugs, the dictionary's attribute list, and the element
// layer's last message, which the bridges keep on failure.
// Implemented in history_routines.cpp, attribute_plug_bridges.cpp and
// attribute_list_routine.cpp.
#include <cstdint>
#include <span>

namespace krv {

// True when the element changed since the session of the extract; status 1
// with the kernel's message kept when that cannot be told.
bool ELECHG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status);
// Whether the element was created or deleted, or its attribute or that
// attribute's rule changed, since the session of the extract; the keys of
// the attributes (ATCHNG) or of the rules (RUCHNG) changed, within the room
// of keys. Status 1 with the reason in the change queries' error record when
// that cannot be told.
bool ELECRE(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status);
bool ELEDEL(std::span<const int32_t, 2> element, int32_t extract, int32_t session, int32_t& status);
bool ATTCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t extract, int32_t session,
            int32_t& status);
bool RULCHG(std::span<const int32_t, 2> element, int32_t attribute, int32_t extract, int32_t session,
            int32_t& status);
void ATCHNG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, std::span<int32_t> keys,
            int32_t& count, int32_t& status);
void RUCHNG(std::span<const int32_t, 2> element, int32_t extract, int32_t session, std::span<int32_t> keys,
            int32_t& count, int32_t& status);
// The session in which the element was claimed in its database; 0 when it
// is not claimed or no open database has its database number.
int32_t CLMSES(std::span<const int32_t, 2> element);
// Sets a text pseudo attribute of the element to the counted text (word 0
// the count, then one character a word) of characters characters; false with
// the message kept on failure.
bool USTXPS(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> text,
            int32_t characters);
// Prints the element layer's last message.
void USERRP();
// The dictionary's attribute codes from position start (from 1) on, as many
// as values holds; available is how many there are from start (count - start
// + 1, always written); status 1, nothing copied, when start is past the end
// or before the first.
void ATALIS(int32_t start, std::span<int32_t> values, int32_t& available, int32_t& status);

}  // namespace krv
