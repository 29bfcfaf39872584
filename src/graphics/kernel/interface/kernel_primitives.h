#pragma once
// The interface routines of primitive output in the open picture: markers,
// polylines, filled and blanking areas, arc polylines in bulge form,
// polyconics, circles and ellipses, mapped through the picture transform
// and sent to the picture store with the picture's bundle of their kind.
// Points and data are read no further than the caller's spans hold.
// Implemented in primitive_routines.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

using KernelXY = std::array<float, 2>;

void GOPPMK(int32_t n, std::span<const float> points);
void GOPPLN(int32_t n, std::span<const float> points);
void GOPFLN(int32_t n, std::span<const float> points);
void GOPBLN(int32_t n, std::span<const float> points);
// A start point, then n groups (bulge, end point).
void GOPPCC(int32_t n, std::span<const float> data);
void GOPFCC(int32_t n, std::span<const float> data);
void GOPBCC(int32_t n, std::span<const float> data);
// A start point, then n groups (middle point, shape value, end point).
void GOPPCN(int32_t n, std::span<const float> data);
void GOPFCN(int32_t n, std::span<const float> data);
void GOPBCN(int32_t n, std::span<const float> data);
void GOPCCL(const KernelXY& centre, const KernelXY& point);
void GOPFCL(const KernelXY& centre, const KernelXY& point);
void GOPBCL(const KernelXY& centre, const KernelXY& point);
void GOPELL(const KernelXY& centre, const KernelXY& end, float length);
void GOPFEL(const KernelXY& centre, const KernelXY& end, float length);
void GOPBEL(const KernelXY& centre, const KernelXY& end, float length);

// The closed polyconic of two half arcs from (px, py) about (cx, cy), the
// other axis scaled by f.
void GKARCP(float cx, float cy, float px, float py, float f, std::array<float, 12>& out);
// Arcs in bulge form, or polyconic groups, checked and put into the
// scratch element as polyconic data (mapped by the picture transform);
// false after the error.
bool GKPKCC(int32_t n, std::span<const float> data, int32_t& count);
bool GKPKCN(int32_t n, std::span<const float> data, int32_t& count);

}  // namespace krv
