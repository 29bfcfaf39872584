#pragma once
// The consistency checker's default options and tolerances: the default
// minimum tube length, the maximum angle and attachment checking, kept in
// the drawing tolerances (graphics/drawlist/build/representation_settings.h)
// that the TOLERANCE command also sets.
// Implemented in pending.cpp.

namespace krv {

void OPTDEF();

}  // namespace krv
