#pragma once
// The text that shows an element: its name, or a name constructed from its
// type, its place among its owner's members of that type and its nearest
// named owner ("EQUI 3 of ZONE /Z1"), in the form that the caller names by
// the code of the name attribute it answers for; the special texts of null
// and unknown references; the prefixes of implied tubes and rods.
//
// Texts of the routine layer are one character per word; the capacity is the
// size of the span given. None of the routines moves the current element or
// leaves a kernel error pending.
// Implemented in dbgenlib/element_names.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The forms, by the codes of their name attributes: 639374 the name (the
// reference text when unnamed), 816521 the name without a leading "/",
// 797856 the full name with the reference of an unknown element, 817539 the
// bare full name, 897000 the full name (the constructed name when unnamed),
// 79215293 always the constructed name, 311005946 type, place and name,
// 194006549 type and name; any other code the default form.
//
// Status: 0; 205 null or unknown reference (the text says which; integer
// inserts 1 and 2 of the message hold the reference's words); 151 an unnamed
// element without a named owner; 221 the text does not fit. Some text is
// written in every case; length is its number of characters. With prefixed
// set, a piping component or branch is led by "ileave tube of " and a hanger
// component or hanger by "ileave rod of ".
void ELNAME(std::span<const int32_t, 2> reference, int32_t prefixed, int32_t form, std::span<int32_t> text,
            int32_t& length, int32_t& status);
// ELNAME with room for 121 characters, copied into the byte text
// blank-padded; length is set only when the status is 0.
void ELNAMS(std::span<const int32_t, 2> reference, int32_t prefixed, int32_t form, std::span<char> text,
            int32_t& length, int32_t& status);
// The name form into the byte text; length 0 on any failure.
void UTNMRF(std::span<const int32_t, 2> reference, std::span<char> text, int32_t& length);
// The element's own name, or its type and its place among its owner's
// members of that type ("EQUI 3"); length 0 when it cannot be reached.
void UTNAME(std::span<const int32_t, 2> reference, std::span<char> text, int32_t& length);
// The full name with reference form; "Nulref" for a null reference and
// "Illegal reference" for any other failure.
void NAMTRE(std::span<const int32_t, 2> reference, std::span<char> text);
// The partial name of the current element at the start of the text (whose
// size is the room): its type, a blank and its name with a leading "/"
// (done true), or its type, its place and " of " (done false). Status 1 when
// it does not fit.
void LNPART(std::span<int32_t> text, int32_t& length, bool& done, int32_t& status);
// " =<first>/<second> " and the constructed name on the current output line,
// which stays open.
void REFPRT(std::span<const int32_t, 2> reference);

}  // namespace krv
