#pragma once
// The helpers of the driver's picture output that view control and the
// primitive output call: output contexts, segment contexts and the drawing
// of pictures with the auto-blanking passes.
// Implemented in picture_output.cpp, output_contexts.cpp.
#include <array>
#include <cstdint>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/store/picture_traversal.h"

namespace krv {

// Builds the output contexts of the views of a picture (at most 8).
void GKCTXB(int32_t picture);
// Fills output context i (1 to 8) from the view record at a position.
void GKCTXF(int32_t position, int32_t context);
// Makes the picture the current output picture with a fresh segment context.
void GKCPIC(int32_t picture);
// Saves and restores the whole output state on the context stack.
void GKCPSH();
void GKCPOP();
// Brings the output state in line with the store's current picture.
void GKCSYN(int32_t picture);
// Sets the blanking level (1 to 4).
void GKCLVL(int32_t level);
// Recomputes every output context's combined transform.
void combine_transforms();
// The blanking codes of a level for a normal, erasable or blanking segment.
std::array<int32_t, 3> blanking_codes(int32_t level, int32_t row);
// The current output context.
OutputContext& current_output_context();
// Rebuilds the context stack for a segment.
void GKCPTH(int32_t segment);
// Draws with the auto-blanking passes: a whole picture, a segment, group or
// element (position as the walker takes it), a range of elements of the
// store's current group.
void GKDRWP(int32_t picture);
void GKDRWS(const std::array<int32_t, 3>& position, int32_t link);
void GKDRWR(int32_t first, int32_t last);
// The walker's visitor that hands every event to the primitive output.
TraversalVisitor primitive_visitor();

}  // namespace krv
