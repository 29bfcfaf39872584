#pragma once
// The methods of PLANE and POINTVECTOR as callbacks of the object callback
// table. Implemented in plane_methods.cpp and pointvector_methods.cpp.
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {

GeoMethod geo_plane_construct;
GeoMethod geo_plane_direction;
GeoMethod geo_plane_three_d_position;
GeoMethod geo_plane_xy_offset;
GeoMethod geo_plane_near;
GeoMethod geo_plane_towards_method;
GeoMethod geo_plane_line;
GeoMethod geo_plane_pointvector;
GeoMethod geo_plane_intersection_line;
GeoMethod geo_plane_intersection_plane;
GeoMethod geo_plane_intersection_planes;
GeoMethod geo_plane_intersection_pointvector;
GeoMethod geo_plane_intersections_arc;

GeoMethod geo_pointvector_construct;
GeoMethod geo_pointvector_towards;
GeoMethod geo_pointvector_through_method;
GeoMethod geo_pointvector_offset;
GeoMethod geo_pointvector_line_method;
GeoMethod geo_pointvector_plane_method;
GeoMethod geo_pointvector_intersection_plane;
GeoMethod geo_pointvector_intersection_line;
GeoMethod geo_pointvector_intersection_pointvector;
GeoMethod geo_pointvector_intersections_arc;

}  // namespace krv
