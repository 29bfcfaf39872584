#pragma once
// The implied tube piece in front of a piping or hanger element: the
// straight tube between the leave point of one member of a branch and the
// arrive point of the next (or a branch end), drawn into the element's
// tube-piece segment. LIMPOK is the alignment test that the export, the
// drag and the clash code share.
// Implemented in implied_tube_ends.cpp and implied_tube_body.cpp.
#include <cstdint>
#include <span>

#include "graphics/drawlist/replibx/primitive_definition.h"

namespace krv {

// Ends at or above this nominal bore difference are not joined.
inline constexpr float kNominalBoreTolerance = 0.005F;
// The stub of a branch end without components: twice the bore, at most
// this length.
inline constexpr float kStubLengthLimit = 1000.0F;

// Whether both ends exist; aligned tells whether a straight tube joins them.
bool LIMPOK(std::span<const float, 3> arrive_position, std::span<const float, 3> arrive_direction, float arrive_bore,
            bool arrive_exists, bool arrive_valid, std::span<const float, 3> leave_position,
            std::span<const float, 3> leave_direction, float leave_bore, bool leave_exists, bool leave_valid,
            bool& aligned);

// The element's implied tube piece into the open segment, and its
// translucent copy into the segment (-w0, -w1) when insulation or
// obstruction is shown translucent. The current-element stack is kept.
void BLDIMP(std::span<const int32_t, 2> element);
// Only the part of that piece between two distances from its arrive end,
// into the open segment; a part of a piece that cannot be drawn straight
// is drawn as BLDIMP draws the whole.
void build_implied_tube_part(std::span<const int32_t, 2> element, float from, float to);

// The piece's body (cylinder or duct) from the tube catalogue's members at
// the level, or its centre line; the element's outside diameter when the
// catalogue names no tube or box member. Positions and matrices in the
// segment's space.
void IMPDRA(std::span<const int32_t, 2> element, std::span<const float, 3> arrive_position,
            std::span<const float, 3> ignored, std::span<const float, 3> leave_position, bool insulation,
            int32_t level, int32_t word, PrimitiveMatrix centre_line_matrix, PrimitiveMatrix tube_matrix,
            PrimitiveMatrix duct_matrix);

}  // namespace krv
