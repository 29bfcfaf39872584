#pragma once
// What a view's next render must draw again. Each change of what a
// segment's subtree draws (its matrix, attributes, flashing, primitives,
// markers, its removal) is noted, before and after it, as a box in the world
// in every drawn view whose contents hold the segment; a change above a
// view's contents, or one without bounds, makes that view's next render
// whole. The render then draws again only the pixels the boxes reach
// (render.cpp), which gives the picture a whole render would give.
// Internal to platform/pelvane/.
#include <array>
#include <cstdint>

#include "platform/pelvane/library.h"

namespace pelvane {

// The subtree's reach in the segment's own frame, found and kept.
const Reach& segment_reach(Segment& segment);
// The same through the segment's own matrix, in its owner's frame.
const Reach& placed_reach(Segment& segment);
// The reach of the segment and of its owners is to be found again: what the
// segment or one below it draws, or a child's matrix, changed.
void forget_reach(Segment* segment);
// The segment's placed reach is to be found again as well: its own matrix
// changed.
void forget_placed_reach(Segment& segment);
// A child came or went: the segment's runs of children are made again whole.
void forget_children_runs(Segment* segment);

// The subtree as it draws now, noted in every view that shows it.
void note_change(Segment& segment);
// A part of the segment: a box in its own frame and a marker text's length.
void note_change(const Segment& segment, const Box3& box, int32_t text, bool unbounded);
// The segment's own matrix changed: where it drew (its placed reach before)
// and where it draws now.
void note_move(Segment& segment, const Reach& before);
// Every view draws whole at its next render.
void note_whole_change();

// The world's box round a change.
Box3 change_box(const Change& change);
// The pixels (x0, y0, x1, y1, corners included, rows from the top) that the
// view's changes reach, cut to its picture; false when they cannot be bounded
// on the screen (a corner at or behind the eye), and the render is whole.
bool changed_pixels(const View& view, std::array<int32_t, 4>& pixels, bool& none);

// The colour table as the view's next picture would read it is the one its
// picture was drawn with (kept by keep_colours).
bool same_colours(const View& view);
void keep_colours(View& view);

}  // namespace pelvane
