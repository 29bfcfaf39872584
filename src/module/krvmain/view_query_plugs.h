#pragma once
// Hands the queries of the 3D views the draw list, clip box and aid stores
// they read.
// Implemented in view_query_plugs.cpp.

namespace krv {

void install_view_query_sources();

}  // namespace krv
