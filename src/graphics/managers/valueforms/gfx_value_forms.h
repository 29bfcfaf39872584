#pragma once
// The module-wide value-entry forms.
// Implemented in graphics/managers/pending.cpp.
namespace krv {

// True while a value-entry form drives a move.
bool gfx_value_form_open();

}  // namespace krv
