#pragma once
// The routine layer's typed attribute getters: the values of one attribute of
// one element in one value kind, from whichever source the dictionary names:
// the database (stored attributes), the user-defined attribute library
// (codes above 387951929) or the pseudo-attribute families (computed ones).
//
// Every getter takes the element's two reference words, its element type (as
// the caller knows it: it may be the implied tube's), the attribute and, for
// the qualified forms, a qualifier handed unchanged to the pseudo source. It
// sets a status last: 0, or a message of module 2 (getter_statuses.h) with,
// unless said otherwise, the attribute asked for as name insert 1 and the
// element as reference insert 1. Every getter leaves the kernel's current
// element where it found it and no kernel error behind.
//
// Index ranges count from 1: first and last 0 ask for every value, a first
// index of 0 reads from the first value, a last index beyond the values stops
// at the last one; none in the range is 223. A buffer is the caller's room:
// a getter writes at most its size and answers the whole count (a length for
// texts), so a caller sees a count beyond its room as values it did not get.
// Implemented in general_getters.cpp, value_forms.cpp, word_texts.cpp,
// identified_elements.cpp, frame_values.cpp and getattlib_banner.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

// ---- General getters ------------------------------------------------------------

// References: two words each, count counts references.
void GATREF(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> references, int32_t& count, int32_t& status);
// Logical words: true -1, false 0.
void GATLOG(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
// Reals; the wrt element (both words 0 for none) and its companion word go
// to the pseudo source. One value of a catalogue parameter list (first and
// last equal, not 0) comes from the component's catalogue.
void GATREA(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            GetterElement wrt, int32_t companion, std::span<float> values, int32_t& count, int32_t& status);
void GATINT(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
// Words (name codes); no user-defined attributes (156).
void GATWRH(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
// A text, one character code per word; length is the whole text's.
void GATTXT(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, int32_t& status);

// ---- First, qualified and array forms ------------------------------------------
// The first value (indexes 1 to 1, qualifier 0) and the qualified value
// (indexes 1 to 1 with the qualifier). Except GATRF1, each needs an attribute
// of SIZE 1 and answers 206 for any other without reading.

void GATRF1(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t, 2> value, int32_t& status);
void GATLG1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status);
void GATRE1(GetterElement element, int32_t type, int32_t attribute, float& value, int32_t& status);
void GATIN1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status);
void GATWR1(GetterElement element, int32_t type, int32_t attribute, int32_t& value, int32_t& status);

void GATRFQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t, 2> value,
            int32_t& status);
void GATLGQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);
void GATREQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, float& value,
            int32_t& status);
void GATINQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);
void GATWRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);

// Every value, qualifier 0.
void GATLAR(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t> values, int32_t& count,
            int32_t& status);
void GATRAR(GetterElement element, int32_t type, int32_t attribute, std::span<float> values, int32_t& count,
            int32_t& status);
void GATIAR(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t> values, int32_t& count,
            int32_t& status);

// ---- Words as texts and text-like values ---------------------------------------

// The word value at the index (below 1: the first) as its name: "Rule for "
// before the name of a negated value, ":" before a UDA's name, an empty text
// for 0; 226 when fewer values are held than the index.
void GATWRT(GetterElement element, int32_t type, int32_t attribute, int32_t index, int32_t qualifier,
            std::span<int32_t> text, int32_t& length, int32_t& status);
// A word attribute as GATWRT's first name, any other as GATTXT's text, into a
// blank-padded byte text; length is the whole text's.
void GATSTR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<char> text,
            int32_t& length, int32_t& status);

// ---- Identified elements --------------------------------------------------------

// Appends entries of three words (reference, element type) to the caller's
// memory-area list; count is the number appended. A UDA or a stored attribute
// is 206 without inserts.
void GATIDR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, int32_t& status);
// The first identified element and its type.
void GATID1(GetterElement element, int32_t type, int32_t attribute, std::span<int32_t, 2> reference,
            int32_t& element_type, int32_t& status);
void GATIDQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t, 2> reference, int32_t& element_type, int32_t& status);

// ---- Positions, directions and orientations -------------------------------------
// Three reals (orientations: three angles in degrees) in the frame of the wrt
// element; with no wrt element (both words 0), in the owner's frame as stored.

void GATPOS(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status);
void GATDIR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status);
void GATORI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status);

void GATPS1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status);
void GATDR1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status);
void GATOR1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status);
void GATPSQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status);
void GATDRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status);
void GATORQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status);

// The current element's orientation matrix (3 x 3 by columns) from the
// orientation attribute; the unit matrix when it cannot be read.
void GTDORI(int32_t attribute, std::span<float, 9> matrix, int32_t& status);

// The banner "GETATTLIB 1.0", blank-padded; its length.
void GATBAN(std::span<char> text, int32_t& length);

}  // namespace krv
