#pragma once
// The sizes, centres and axes of the current catalogue primitive evaluated
// for the design element of the evaluation context, in millimetres and
// radians in the design element's frame, from which the geometry back end
// builds solids; the walk over a component's primitive sets; and p-line
// axes of plane sections. Orientations are 3 x 3 by columns. A status is 0
// or the status of the axis or p-line that failed.
// Implemented in primitive_sizes.cpp, plane_sections.cpp and
// primitive_sets.cpp.
#include <cstdint>
#include <span>

namespace krv {

void QSBOX(std::span<float, 9> orientation, std::span<float, 3> position, float& x, float& y, float& z,
           int32_t& extra);
void QSCONE(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& top, float& bottom,
            int32_t& status);
void QSCYLI(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            int32_t& status);
void QLCYLI(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            int32_t& status);
// The slopes are the x and y slopes of the top and of the bottom, radians.
void QSSLCY(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            std::span<float, 4> slopes, int32_t& status);
void QSDISH(std::span<float, 3> axis, std::span<float, 3> position, float& height, float& diameter,
            float& radius, int32_t& status);
void QSDISC(std::span<float, 3> axis, std::span<float, 3> position, float& diameter, int32_t& status);
void QSSPHE(std::span<float, 3> axis, std::span<float, 3> position, float& diameter, int32_t& status);
void QLSNOU(std::span<float, 9> orientation, std::span<float, 3> position, float& height, float& first,
            float& second, float& offset, int32_t& extra, int32_t& status);
// Sizes 1a and 1b are one side's at the bottom and the top, 2a and 2b the
// other side's.
void QLPYRA(std::span<float, 9> orientation, std::span<float, 3> position, float& size1a, float& size1b,
            float& size2a, float& size2b, float& x_offset, float& y_offset, float& height, int32_t& status);
void QCTORU(std::span<float, 9> orientation, std::span<float, 3> centre, float& inside, float& outside,
            float& angle, int32_t& status);
void QRTORU(std::span<float, 9> orientation, std::span<float, 3> centre, float& inside, float& outside,
            float& height, float& angle, int32_t& status);
void QTORUS(std::span<float, 9> orientation, std::span<float, 3> centre, float& radius, float& angle,
            int32_t& status);
void QSSREV(std::span<float, 9> orientation, std::span<float, 3> position, float& angle, int32_t& status);
void QSSEXT(std::span<float, 9> orientation, std::span<float, 3> position, float& height, int32_t& status);
void QSRECT(std::span<float, 9> orientation, std::span<float, 3> position, float& value1, float& value2,
            float depth, float& x_size, float& y_size, float& value3, float& value4, int32_t& status);
void QSANNU(std::span<float, 9> orientation, std::span<float, 3> position, float& value1, float& value2,
            float& angle, float depth, float& x_size, float& y_size, float& value3, float& value4,
            int32_t& status);
void QSPROF(std::span<float, 9> orientation, std::span<float, 3> position, int32_t& status);
void QTUBE(float& diameter, int32_t& extra);
void QBOXI(std::span<float, 3> axis, std::span<float, 3> base, float& first, float& second, int32_t& status);
// A height not above 0 is negated, and the vector with it.
void HCHECK(float& height, std::span<float, 3> vector);

// Statuses of the primitive walk and sets.
inline constexpr int32_t kNoFurtherPrimitive = 100;
inline constexpr int32_t kPrimitiveSetUnreachable = 2;
inline constexpr int32_t kNoNegativeSet = -1;
// The next primitive of the current set (the first while first is set,
// which it clears); its type.
void GTPRIM(int32_t& type, bool& first, int32_t& status);
// Goes to the set the reference attribute of the current element leads to,
// with the element made the evaluation context.
void GOSSET(int32_t attribute, int32_t ignored, int32_t& status);
void GOGEOM(int32_t ignored, int32_t& status);
void GONVGM(int32_t ignored, int32_t& status);

// Statuses of p-line axes and p-line data.
inline constexpr int32_t kPlineNotAPline = 210;
inline constexpr int32_t kPlineDataUnreadable = 211;
inline constexpr int32_t kPlineAxisInvalid = 212;
inline constexpr int32_t kPlineAxisNamed = 213;
// The angle (radians, in (-pi, pi]) of the p-line axis words for the current
// element or the element given.
void PIPLAX(std::span<const int32_t, 2> axis, float& angle, int32_t& status);
void GTPLAX(std::span<const int32_t, 2> element, std::span<const int32_t, 2> axis, float& angle, int32_t& status);
// The kind of p-line axis words: 1 principal, 2 in hundredths of a degree,
// 3 by an argument word, 4 named or invalid.
void PLXVLD(std::span<const int32_t, 2> axis, int32_t& kind, bool& valid);
// The position, angle and two values of a p-line element.
void GPLDET(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, float& value1, float& value2,
            int32_t& status);
void PIPLDT(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, float& value1, float& value2,
            int32_t& status);
// With false, GPLDET works every p-line's details out afresh, the constant
// ones it keeps otherwise too (for tests comparing the two).
void keep_pline_details(bool keep);

}  // namespace krv
