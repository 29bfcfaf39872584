#pragma once
// SPLIT: the current panel cut along a line in its plane, given by a plane
// the command's plane parts recorded or by an element's start and end; the
// pieces' references kept for a variable.
// Implemented in panel_split.cpp and split_variable.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv {

inline constexpr int32_t kMostSplitPieces = 100;

// The panel split's state: the panel of the command and the pieces of the
// last split, piece 1 the panel itself.
struct SplitRecord {
    int32_t panel_type = 0;
    ElementRef panel{};
    int32_t pieces_count = 0;
    std::array<ElementRef, kMostSplitPieces> pieces{};
};
SplitRecord& SPLCOM();

// The command, by step of its graph.
void PANSPL(int32_t& step);
// True when a member may not leave the panel (or what a reference member
// names may not change); the refusal is reported by the check.
bool PANLOC(std::span<const int32_t, 2> panel);
// Splits the current panel along the line through point along the unit
// direction (both in the panel's frame; z unused).
void PSPLIT(std::span<const float, 3> point, std::span<const float, 3> direction, SplitRecord& record);
// The pieces of the last split into the variable the command names.
void store_split_pieces();

}  // namespace krv
