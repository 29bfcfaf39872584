/*
 * Keeps one shared record of a size, stored in characters and lines whatever unit it was given in.
 * The unit matters only to the two plain setters, so it must be chosen before they are called.
 */
#include "ui/forms/imvshape/view_shape.h"

#include "ui/forms/fmgadget/gadget_layout.h"

namespace krv {

ViewShape& view_shape() {
    static ViewShape record;
    return record;
}

void VSHBEG(float width, float height) { view_shape() = {view_shape_unit::CHARACTERS, width, height}; }

void VSHEND() { view_shape() = {view_shape_unit::CHARACTERS, 0.0F, 0.0F}; }

void VSTPIX() { view_shape().unit = view_shape_unit::PIXELS; }

float VGTWID() { return view_shape().width; }

float VGTHEI() { return view_shape().height; }

void VSTWID(float width) {
    ViewShape& shape = view_shape();
    shape.width = shape.unit == view_shape_unit::PIXELS ? FTRWCH(width) : width;
}

void VSTHEI(float height) {
    ViewShape& shape = view_shape();
    shape.height = shape.unit == view_shape_unit::PIXELS ? FTRHCH(height) : height;
}

// The other side must be set first: width comes from the stored height, and VSTHAS works the other
// way round.
void VSTWAS(float aspect) { view_shape().width = FXVSHP(true, view_shape().height, aspect); }

void VSTHAS(float aspect) { view_shape().height = FXVSHP(false, view_shape().width, aspect); }

}  // namespace krv
