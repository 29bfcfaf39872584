#pragma once
// The segment graphics calls that the construction pins make in graphics
// mode: segments by number below a parent, text markers and segment
// matrices.
// Implemented in pending.cpp: until the graphics managers are built every
// call is written to a log that a segment's existence is read from.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// 1 when the segment was defined and not deleted since, else 0.
int32_t GLXIST(int32_t segment);
void GLDELE(int32_t segment);
// Makes the segment current: later definitions go below it.
void GLGOTO(int32_t segment);
// Defines a segment below the current one; kind is the library's code.
void GLDFSG(int32_t kind, int32_t segment);
// A text marker at a point of the current segment.
void GLMK(std::span<const float, 3> point, std::string_view text);
// The current segment's 4 x 4 matrix.
void GLSMAT(std::span<const float, 16> matrix);

// The calls made so far, one text each ("GLDELE 7"), oldest first.
std::vector<std::string>& segment_call_log();

}  // namespace krv
