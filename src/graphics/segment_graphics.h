#pragma once
// The segment graphics calls that the construction pins make in graphics
// mode, and the draw list's arrow aid: segments by number below a parent,
// text markers, segment matrices and arrows along a local Z axis.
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
// An arrow aid along the local Z axis of the matrix from its origin, with a
// cone head of head_fraction of its length; nothing for a length not above 0
// or a fraction outside 0 to 1.
void WDARRO(int32_t flag, std::span<const float, 16> matrix, float length, float head_fraction);

// The calls made so far, one text each ("GLDELE 7"), oldest first.
std::vector<std::string>& segment_call_log();

}  // namespace krv
