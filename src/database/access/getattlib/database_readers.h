#pragma once
// The stored source of the typed getters: an attribute of the current element
// read from the database kernel into the getter's own buffer. found is false
// when the element holds no value the reader could take (with status 0, so
// that a pseudo source may still answer) or with a status: 154 when the
// values do not fit, 223 when none are held, or a dictionary read error.
// No kernel error is left behind.
// Implemented in database_readers.cpp and frame_readers.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

// References (two words each; count counts references), logicals (-1 or 0),
// reals, integers and words, the single or the array form first as the
// dictionary's SIZE says, the other one when the kernel holds the attribute
// in that form.
void GATRRF(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
void GATRLG(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
void GATRRE(int32_t attribute, std::span<float> values, int32_t& count, bool& found, int32_t& status);
// Integers: an ITYP 20 attribute keeps its values under the negated code;
// an integer table answers its first value.
void GATRIN(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
void GATRWD(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
// A text, one character per word.
void GATRTX(int32_t attribute, std::span<int32_t> text, int32_t& length, bool& found, int32_t& status);

// A position, direction or orientation in the frame of the wrt element (both
// words 0: the owner's frame, as stored).
void GATRPO(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status);
void GATRDI(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status);
void GATROR(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status);

// The transform (rotation by columns, then the shift) from the frame of the
// current element's owner into the frame of the wrt element: the unit
// transform for no wrt element or for the owner itself; 233 when the owner
// cannot be found, 231 when the transform cannot be formed. The companion
// word is not used.
void GATTRO(GetterElement wrt, int32_t companion, std::span<float, 12> transform, int32_t& status);

}  // namespace krv
