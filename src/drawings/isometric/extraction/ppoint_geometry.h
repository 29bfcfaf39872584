#pragma once
// P-point and point helpers of the branch walk, the current element's
// transform relative to the isometric axes element, and its connection
// references.
// Implemented in ppoint_geometry.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The third p-point of a three-way component: 6 - a - b.
int32_t LASTPP(int32_t a, int32_t b);
// The two further p-points of a four-way component arrived at a and left at
// b; message 184 and both 0 for a p-point of 5 or more.
void FWPPTS(int32_t a, int32_t b, int32_t& out1, int32_t& out2);
// Whether C lies on the segment from A to B (1 mm slack); distance is |AC|,
// 0 when C is within 1 mm of A.
bool ONSEGM(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c, float& distance);
// Snaps P onto the line through A along D when it lies within the length
// tolerance of that line.
void ADJUST(std::span<const float, 3> a, std::span<float, 3> p, std::span<float, 3> d);
// The current element's transform into the frame of the axes element of the
// option record; the identity when an element cannot be reached.
void IGTRAM(std::span<float, 12> transform);
// The connection references of a multi-way component: the array attribute,
// else the single reference placed in entry 6 - a - b; count in/out.
void GTCRFA(std::span<int32_t> references, int32_t& count, int32_t a, int32_t b);
// The single connection reference, else the last entry of the array; null
// when there is none.
void GTCREF(std::span<int32_t, 2> reference);

}  // namespace krv
