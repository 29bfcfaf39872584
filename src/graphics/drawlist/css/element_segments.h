#pragma once
// The segments of the draw list's elements in the segment graphics library:
// the fixed segments made at start-up, the structure segment of each
// list-level element under (1, 0), the element segment of each drawn
// element, named by its reference (w0, w1), and the tube-piece segment
// (-w0, w1) of piping and hanger components; and the temporary segment
// numbers counted down from -101. Every routine asks whether its segment
// exists before it opens, deletes or changes it, so a missing segment does
// nothing. With bit value 8 of trace flag 40 set, each writes one line on
// the channel "DEBUG".
// Implemented in fixed_segments.cpp, structure_segments.cpp,
// segment_builds.cpp and segment_settings.cpp.
#include <cstdint>
#include <span>

namespace krv {

using SegmentWords = std::span<const int32_t, 2>;

// The highlight colour SEGHIL gives.
inline constexpr int32_t kHighlightColour = 193;

// The fixed tree under the root (0, 1000): (2, 0) holding (20, 0) to
// (26, 0), then (4, 0), (1, 0) and (28, 0) to (31, 0) beside it; the
// temporary counter at -100; drawing hint 1 on in module mode 3.
void CSSINI();
// Sets the temporary counter; answers it.
int32_t css_reset_segment_number(int32_t value);
// The counter less one; it stops at INT32_MIN + 1 and answers that again.
int32_t css_next_segment_number();

// The structure segment of a list-level element, defined under (1, 0) with
// the element's world transform, the colour, the translucency and, when the
// edges flag is set, edges on. It stays open.
void STRCRE(SegmentWords name, int32_t colour, int32_t translucency, bool edges);
// The structure segment's matrix from the element's world transform.
void STRTRA(SegmentWords name);
// STRTRA of the named element's segment, the element current with the
// reference and type the caller has just read, so that they are not read
// again.
void structure_matrix_of_current(SegmentWords name, std::span<const int32_t, 2> self, int32_t type);
// The colour attribute of the open segment.
void COLREP(int32_t colour);

// An element segment (w0 not negative) under the open segment with its
// model, or a tube-piece segment with its implied tube unless the tube is
// shorter than the length tolerance; then back to the owner segment. The
// element is current.
void SEGCRE(SegmentWords name);
// An empty element segment under the open one, left open.
void SEGNEW(SegmentWords name);
// Deletes the segment when it exists and builds it again.
void SEGREP(SegmentWords name);
// Deletes a tube-piece segment when it exists and defines it again empty in
// its place, left open.
void tube_segment_renew(SegmentWords name);

// Opens the segment when it exists.
void SEGOPN(SegmentWords name, bool& found);
void SEGDEL(SegmentWords name);
// The element segment's matrix from the current element's transform
// relative to its owner.
void SEGTRA(SegmentWords name);
// Colour 0 (the segment's own) or the highlight colour.
void SEGLOL(SegmentWords name);
void SEGHIL(SegmentWords name);
// Colours the segment; the current element's segment, when it lies inside
// the named element, goes back to its own colour.
void SEGCOL(SegmentWords name, int32_t colour);
// The same, by a caller that has just read the current element's reference:
// it is not read again.
void colour_segment_with_current(SegmentWords name, int32_t colour, SegmentWords current);
// The translucency of the element's segment (of its tube-piece segment for
// a type drawn by its tube piece).
void SEGTRN(SegmentWords name, int32_t level);

}  // namespace krv
