#pragma once
// Hands the box library the map's routines (its stored boxes, the volume
// walk and the refiling of listed changes), which it cannot include.
// Implemented in map_access.cpp.

namespace krv {

void install_spatial_map_access();

}  // namespace krv
