#pragma once
// Naming, finding and text attributes through counted texts: word 0 holds the
// length, words 1 on one character each; capacity is the number of words for
// characters. Each routine leaves its outcome in KERROR (0 success) and leaves
// no kernel error pending:
//   23  no room or nothing given (capacity or length not positive, or a
//       length beyond the capacity or the array)
//   27  the name is given to another element already
//   28  the reference is null, or the element has no name
//   30  no element has that name
// Any other code is the kernel's. An element given by reference is worked on
// where it is: the caller's current element is kept, unless there was none,
// in which case the element stays current.
// Implemented in counted_text_routines.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kCountedTextNoRoom = 23;
inline constexpr int32_t kCountedTextNameInUse = 27;
inline constexpr int32_t kCountedTextNoName = 28;
inline constexpr int32_t kCountedTextUnknownName = 30;

// The element's name into name.
void DDECOD(std::span<const int32_t, 2> reference, std::span<int32_t> name, int32_t capacity);
// The element of that name in the current database.
void DENCOD(std::span<int32_t, 2> reference, std::span<const int32_t> name, int32_t capacity);
// Gives the element that name.
void DDEFIN(std::span<const int32_t, 2> reference, std::span<const int32_t> name, int32_t capacity);
// Takes the element's name away.
void DUNDEF(std::span<const int32_t, 2> reference);

// Sets a text attribute of the current element; when the text does not fit,
// size receives its length plus one.
void DPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t& size);
// Reads a text attribute of the current element into at most used - 1
// characters; used comes back as the words filled (0 for an empty text).
void DGETTX(int32_t attribute, std::span<int32_t> text, int32_t& used);
// Moves to the member found from the direction whose text attribute holds the
// text.
void DFINTX(int32_t direction, int32_t attribute, std::span<const int32_t> text);

}  // namespace krv
