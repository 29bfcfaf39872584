#pragma once
// The geometry object types of the macro language (LINE, ARC, PLANE,
// POINTVECTOR, XYPOSITION, the grids and the assignment test type): their
// method callbacks filed by name in the object callback table, before the
// value types bind their methods (CXINI).
// Implemented in geometry/objects/geometry_methods.cpp.

namespace krv {

void register_geometry_methods();

}  // namespace krv
