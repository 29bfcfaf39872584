#pragma once
// The 3D view gadget: its element with two slider elements, its canvas with
// the footer labels and the borders' sliders, and its segment-library view.
// FDF3DV and FZBG3D are declared with the other kinds in
// ui/gadgets/gadget_kinds.h, FRS3VW and FRP3VW with the dispatcher's
// handlers in ui/gadgets/gadget_events.h.
// Implemented in view3d_definition.cpp, view3d_widget.cpp and view3d_borders.cpp.
#include <cstdint>

namespace krv {

// The two slider elements, children of the view (words 34 and 35).
void F3DFSL(int32_t view);
// The segment-library view on the canvas; a width or height of 0 leaves it unsized.
void FZ3VRG(int32_t view, int32_t width, int32_t height);
// The footer labels under the drawing area and, with borders on, the sliders.
void FZV3AR(int32_t view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t parent);
// The drawing area again from the gadget's or form's size, then footer and borders.
void V3ARNG(int32_t view);
// The sliders with their tick labels; removing them, or forgetting stale widgets.
void F3BDAD(int32_t view, int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height);
void F3BDDL(int32_t view);
void F3BWDL(int32_t view);
// The borders flag; a built view is arranged again.
void V3FRAM(int32_t view, int32_t flag);
// The form resized around its 3D view.
void FRSG3D(int32_t form, int32_t view);
// The segment-library view number of a 3D view; 0 for any other element.
int32_t FQG3VW(int32_t element);

}  // namespace krv
