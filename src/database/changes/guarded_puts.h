#pragma once
// The routine layer's guarded puts: writes of one attribute of an element
// named by its two reference words and hard-type key, with the reason of a
// refusal kept for BPGETE; and the modification checks' state.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

using ElementWordsIn = std::span<const int32_t, 2>;

void BPUTI(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void BPUTR(int32_t attribute, float value, ElementWordsIn element, int32_t type, bool& ok);
// value: the routine layer's logical (true when its lowest bit is set).
void BPUTL(int32_t attribute, int32_t value, ElementWordsIn element, int32_t type, bool& ok);
void BPUTIA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTRA(int32_t attribute, std::span<const float> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTLA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
void BPUTF(int32_t attribute, std::span<const int32_t, 2> value, ElementWordsIn element, int32_t type, bool& ok);
// count references, two words each.
void BPUTFA(int32_t attribute, std::span<const int32_t> values, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// text: word 0 the number of characters, then one character a word.
void BPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element,
            int32_t type, bool& ok);
// The element's name, one character a word.
void BPUTNA(std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t type, bool& ok);
// Resets the attribute to its default.
void SDEFAT(int32_t attribute, int32_t attribute_type, ElementWordsIn element, int32_t type, bool& ok);

// The error number the last refused check or put kept: 25 when the database
// is not open for writing, 18 when the element is locked, 605 when another
// user holds its claim.
void BPGETE(int32_t& number);
// Forgets the last element the modification checks passed.
void BTSINI();
// Switches the report of the checked puts' errors on or off.
void BPSETF(bool report);

}  // namespace krv
