#pragma once
// The kernel's two-dimensional affine transforms, boxes and windows, in single
// precision. A transform (a, b, c, d, e, f) maps (x, y) to
// (a x + c y + e, b x + d y + f); a box is (x min, y min, x max, y max).
// Truth values are -1 (true) and 0 (false). Every routine reads its inputs
// completely before it writes an output, so an output may be an input.
// Implemented in kernel_transforms.cpp, kernel_boxes.cpp, kernel_angles.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using KernelTransform = std::array<float, 6>;
using KernelBox = std::array<float, 4>;
using KernelPoint = std::array<float, 2>;

inline constexpr int32_t kKernelTrue = -1;
inline constexpr int32_t kKernelFalse = 0;
inline constexpr int32_t kernel_truth(bool value) { return value ? kKernelTrue : kKernelFalse; }

inline constexpr KernelTransform kIdentityTransform{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// out = A after B (B applies first).
void GKTRCM(const KernelTransform& a, const KernelTransform& b, KernelTransform& out);
// out = the inverse of t, det its determinant; det 0 and out unchanged when
// there is no inverse.
void GKTRIV(const KernelTransform& t, KernelTransform& out, float& det);
// True when the linear part is singular.
int32_t GKTRSG(const KernelTransform& t);
// True when t keeps angles and proportions.
int32_t GKTRCF(const KernelTransform& t);
// Maps (count + 1) / 2 points x1, y1, x2, y2, ...
void GKTRPT(std::span<const float> points, int32_t count, const KernelTransform& t, std::span<float> out);
// Maps a vector by the linear part.
void GKTRVC(const KernelPoint& vector, const KernelTransform& t, KernelPoint& out);
// Maps conic data (a start point, then spans of middle point, shape value,
// end point) of count reals; shape values are copied.
void GKTRCN(std::span<const float> data, int32_t count, const KernelTransform& t, std::span<float> out);

// The two corners mapped and put in order.
void GKBXTR(const KernelBox& box, const KernelTransform& t, KernelBox& out);
// The smallest box holding both.
void GKBXUN(const KernelBox& a, const KernelBox& b, KernelBox& out);
// B clipped to A: 1 when nothing beyond rounding was cut, -1 when some was,
// 0 when nothing is left.
int32_t GKBXCL(const KernelBox& a, const KernelBox& b, KernelBox& out);
// True when the point lies in the box, edges included.
int32_t GKPTIB(const KernelPoint& point, const KernelBox& box);
// Window onto viewport, separate scales.
void GKWVAN(const KernelBox& window, const KernelBox& viewport, KernelTransform& out);
// Window onto viewport with one scale; the alignments place it in the spare
// room (0 low side, 1 centred, 2 high side).
void GKWVIS(const KernelBox& window, const KernelBox& viewport, float x_alignment, float y_alignment,
            KernelTransform& out);
// A box of A's proportions around B, limited by C; true when no limit applied.
int32_t GKBXFT(const KernelBox& a, const KernelBox& b, const KernelBox& c, KernelBox& out);

// The intersection of line P1-P2 with line P3-P4; false for parallel lines and
// a degenerate P3-P4.
int32_t GKLNLN(const KernelPoint& p1, const KernelPoint& p2, const KernelPoint& p3, const KernelPoint& p4,
               KernelPoint& out);
// The angle in degrees of the direction (c, s).
float GKVANG(float s, float c);
// The half-angle rotation from unit vector a towards unit vector b.
void GKHALF(const KernelPoint& a, const KernelPoint& b, float& c, float& s, float& x, float& y);

}  // namespace krv
