#pragma once
// The mirror command: the current element and everything below it reflected
// in a plane. Points and vectors are reflected; an orientation is reflected
// and made right-handed again by reversing one local axis (the kept axis k),
// chosen so that a symmetric component maps onto itself; bearing angles of
// structural elements are corrected, a few values negated or flags
// inverted, and the members of a polygon put in reverse order.
// Implemented in reflections.cpp and mirror_element.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using MirrorVector = std::array<float, 3>;
using MirrorMatrix = std::array<float, 9>;  // columns X, Y, Z

MirrorVector REFVEC(const MirrorVector& v, const MirrorVector& normal);
MirrorVector REFPOS(const MirrorVector& p, const MirrorVector& point, const MirrorVector& normal);
// The reflection combined with the reversal of local axis k (1 to 3): a
// proper rotation.
MirrorMatrix REFMAT(const MirrorMatrix& m, const MirrorVector& normal, int32_t k);
// The same on three orientation angles.
MirrorVector REFORI(const MirrorVector& angles, const MirrorVector& normal, int32_t k);
// The new bearing angle (hundredths of a degree) of an element of the type
// with axes (columns X, Y, Z).
int32_t REFBAN(int32_t type, const MirrorMatrix& axes, int32_t bangle, const MirrorVector& normal);
// The angle from a to b about the axis, in radians; 0 when a . b is nearly 0.
float SANGLE(const MirrorVector& a, const MirrorVector& b, const MirrorVector& axis);
// The kept axis of the current component from its p-point directions in its
// own frame; error 1 when none fits (k stays as it was).
void SYMAXI(int32_t& k, int32_t& error);

void MIRRO(int32_t& step);
void MIRINI();
void MIRROR(std::span<const int32_t, 2> element, int32_t type, const MirrorVector& normal, const MirrorVector& point,
            const MirrorVector& top_normal, const MirrorVector& top_point, int32_t& error);

}  // namespace krv
