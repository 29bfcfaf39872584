#pragma once
// The routine layer's typed attribute getters: one attribute of one element
// in one value kind. Each takes the element's two reference words, its type
// key and the attribute key first and sets a status last (0 success; 201 the
// attribute cannot be given, 202 the element cannot be reached, 206 not a
// single value, 223 no value, 163 a bad index range), with the routine
// layer's message inserts set on a failure.
//
// A buffer is the caller's room: a getter writes at most its size and answers
// the whole count, so a caller sees a count beyond its room as a value it did
// not get. Index ranges count from 1; first and last 0 ask for every value.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The buffers the object layer reads into.
inline constexpr int32_t kGetterTextRoom = 1001;      // a size of 1 counts as 1,000 characters
inline constexpr int32_t kGetterIntegerRoom = 1500;   // an attribute of size 0
inline constexpr int32_t kGetterRealRoom = 200;
inline constexpr int32_t kGetterLogicalRoom = 538;
inline constexpr int32_t kGetterReferenceRoom = 1000;  // references of two words
inline constexpr int32_t kGetterCodeRoom = 1000;       // element types and attributes

using GetterElement = std::span<const int32_t, 2>;

// The value as text whatever its kind; word values as their names.
void GATSTR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<char> text,
            int32_t& length, int32_t& status);

// Integers, and word values as name codes.
void GATINT(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
void GATWRH(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
void GATREA(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<float> values, int32_t& count, int32_t& status);
// Logical words: true -1, false 0.
void GATLOG(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status);
// Reference word pairs; the count is of references.
void GATREF(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> references, int32_t& count, int32_t& status);

// The identified elements, three words each (two reference words and the
// element's type key), from word 1 of the memory-area element; a handle of 0
// is replaced by a new scratch element that the caller deletes.
void GATIDR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& handle,
            int32_t& count, int32_t& status);

// The one value of an attribute of size 1 (206 otherwise).
void GATINQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);
void GATWRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);
void GATREQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, float& value,
            int32_t& status);
void GATLGQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
            int32_t& status);
void GATIDQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
            std::span<int32_t, 2> reference, int32_t& element_type, int32_t& status);

// A position, direction or orientation (three angles in degrees) in the frame
// of the wrt element (two reference words and its type key; the null element
// for the stored frame).
void GATPOS(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, int32_t& status);
void GATDIR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, int32_t& status);
void GATORI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, int32_t& status);

}  // namespace krv
