#pragma once
// Linear joints across a split: the panel's own joints split like its
// outline into joints of the pieces, and the joints elsewhere that lead
// both ends of a cut panel edge given a vertex at the cut.
// Implemented in split_joints.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "model/modelling/split/split_pieces.h"

namespace krv {

// Whether the rectangle meets the k-curve's region in exactly one region;
// the rectangle is put in order in place.
bool INSID(int32_t kcurve, std::span<float, 4> rectangle);
// The piece (from 1) whose k-curve holds the point; 0 when none does.
int32_t CONTLP(std::span<const int32_t> pieces, std::span<const float, 2> point, float size);
// The current joint's operation list written into operations; status 1
// when the joint is left unsplit.
void PROPLJ(std::span<const float, 2> point, std::span<const float, 2> direction, float size,
            std::span<const int32_t> pieces, int32_t operations, int32_t& words, int32_t& status);
// Applies the joint's operation list; pieces are the panels of the pieces.
void DOOPR1(std::span<const int32_t, 2> joint, int32_t operations, int32_t words,
            const std::vector<ElementRef>& pieces);
// A joint vertex at each cut whose edge's ends follow neighbours of one
// joint, followed by both cut vertices.
void ANALJT(const std::vector<CutEdge>& cut_edges);

}  // namespace krv
