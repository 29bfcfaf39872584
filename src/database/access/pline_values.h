#pragma once
// P-line values in a frame, the composite text of an element and bore
// ranges of the specification table. Implemented in krvgetattlib/pline_frame_values.cpp,
// krvgetattlib/composite_text.cpp and krvgetattlib/bore_ranges.cpp.
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv {

// The words of a p-line point, passed to the p-line routines: its key, its
// mode (pline_points.h), whether it is measured from the end, the proportion
// of the length and the distance (reals, as their bits), the spine form, and
// the element the point starts from (null: the element itself). The ninth
// word of a direction is the axis, of an offset the second key.
namespace pline_words {
inline constexpr std::size_t kKey = 0;
inline constexpr std::size_t kMode = 1;
inline constexpr std::size_t kFromEnd = 2;
inline constexpr std::size_t kProportion = 3;
inline constexpr std::size_t kDistance = 4;
inline constexpr std::size_t kSpine = 5;
inline constexpr std::size_t kSecond = 6;  // two words
inline constexpr std::size_t kAxisOrKey = 8;
}  // namespace pline_words

// A p-line point's position, direction or offset in the wrt frame: 224
// (the element inserted) when the p-line is not found, 220 (the element and
// PPOS or PDIR inserted) when the value or the frame cannot be had.
void GATPLP(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 8> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> position, int32_t& status);
void GATPLD(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 9> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> direction, int32_t& status);
void GATPLO(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 9> arguments,
            std::span<const int32_t, 2> wrt, int32_t companion, std::span<float, 3> offset, int32_t& status);
// The composite text (one character per word).
void GATCTX(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            bool& found);
// Pairs of reals of the specification table for the key (0: the element's
// type) and code. 201 for an element that is neither a branch nor a piping
// component, 52 when the specification cannot be made current, 252 (that
// member inserted) when the member before a component has no leave p-point;
// no selector, row or range is no values and status 0.
void GTRANG(std::span<const int32_t, 2> element, int32_t type, int32_t key, int32_t code, std::span<float> values,
            int32_t& count, int32_t& status);

}  // namespace krv
