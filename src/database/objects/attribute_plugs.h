#pragma once
// The object layer's attribute plugs as the routine layer asks them: a string
// plug or an element-list plug registered for a pseudo attribute answers it
// before the pseudo-attribute families.
// Implemented in attribute_plug_bridges.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The string plug of the attribute: true when it answered (text one character
// per word, length the whole text's); otherwise status is the message number
// of the plug's last error, 0 when there is no plug.
bool OLPTXT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t> text, int32_t& length, int32_t& status);
// The element-list plug of the attribute: true when it answered, its entries
// (reference, element type) appended to the memory-area list and counted;
// otherwise status as OLPTXT's.
bool OLPELS(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, int32_t& status);

}  // namespace krv
