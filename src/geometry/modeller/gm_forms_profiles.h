#pragma once
// Reference-style forms of the profile functions. A profile travels as rows
// of three reals: x and y of a span's start vertex, then the span's bulge.
#include <cstdint>
#include <span>

namespace krv {

// A closed profile of n spans from the first n rows of rows: row k's vertex
// starts span k, whose bulge is row k's. Fewer than one span gives 2021, more
// rows than rows holds 2013 (argument 2); then no profile and 0.
int32_t GMCPRO(std::span<const float> rows, int32_t n);
int32_t GMCPRP(std::span<const float, 2> start);
void GMASPN(float bulge, std::span<const float, 2> end, int32_t profile);
void GMAESP(float bulge, int32_t profile);
int32_t GMQNSP(int32_t profile);
// One row per span; an array too small for them all gives 2300 and is left
// as it was.
void GMQPRO(int32_t profile, std::span<float> rows);
// Start x, start y, bulge, end x, end y; index from 1.
void GMQSPN(int32_t profile, int32_t index, std::span<float, 5> span);

}  // namespace krv
