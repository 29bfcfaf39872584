#pragma once
// The methods of LINEARGRID, PLANTGRID and RADIALGRID as callbacks of the
// object callback table; one callback serves a method of all three types,
// reading the object into the grid class of its type.
// Implemented in grid_methods.cpp.
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {

GeoMethod geo_linear_grid_construct;
// PLANTGRID and RADIALGRID: the four arguments copied, unchecked.
GeoMethod geo_list_grid_construct;
GeoMethod geo_grid_point;
GeoMethod geo_grid_snap_position;
GeoMethod geo_grid_snap_line;
GeoMethod geo_grid_snap_pointvector;
GeoMethod geo_grid_centre_position;
GeoMethod geo_grid_centre_line;
GeoMethod geo_grid_centre_pointvector;
GeoMethod geo_grid_plane;
GeoMethod geo_grid_xy_offset;
GeoMethod geo_grid_x_size;
GeoMethod geo_grid_y_size;
GeoMethod geo_grid_out_of_bounds;

}  // namespace krv
