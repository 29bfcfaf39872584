/*
 * Declares the callbacks of the ARC type, which the registration table ties to method names and
 * argument lists. GeoMethod is a function type, so each line declares a function with the same
 * parameters and return value, and a definition has to match it exactly. The first group makes
 * arcs, the second measures them, and the third covers intersections, tangents, splitting and
 * drawing.
 */
#pragma once
// The methods of ARC as callbacks of the object callback table.
// Implemented in arc_methods.cpp, arc_measures.cpp and arc_intersections.cpp.
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {

GeoMethod geo_arc_construct;
GeoMethod geo_arc_plane;
GeoMethod geo_arc_start_position;
GeoMethod geo_arc_end_position;
GeoMethod geo_arc_through;
// This and geo_arc_chord_set share their method names with the measures geo_arc_chord_height and
// geo_arc_chord; a REAL argument selects them.
GeoMethod geo_arc_chord_height_set;
GeoMethod geo_arc_chord_set;
GeoMethod geo_arc_circle;
GeoMethod geo_arc_circle_sense;
GeoMethod geo_arc_complement;
GeoMethod geo_arc_new_circle;
GeoMethod geo_arc_new_arc;

GeoMethod geo_arc_angle_position;
GeoMethod geo_arc_angle_direction;
GeoMethod geo_arc_start_tangent;
GeoMethod geo_arc_end_tangent;
GeoMethod geo_arc_angle_tangent;
GeoMethod geo_arc_xy_offset;
GeoMethod geo_arc_proportion;
GeoMethod geo_arc_angle;
GeoMethod geo_arc_near;
GeoMethod geo_arc_chord;
GeoMethod geo_arc_length;
GeoMethod geo_arc_chord_height;
GeoMethod geo_arc_on;
GeoMethod geo_arc_on_projected;
GeoMethod geo_arc_on_extended;

GeoMethod geo_arc_intersections_line;
GeoMethod geo_arc_intersections_pointvector;
GeoMethod geo_arc_intersections_plane;
GeoMethod geo_arc_intersections_arc;
GeoMethod geo_arc_tangents_position;
GeoMethod geo_arc_tangents_arc;
GeoMethod geo_arc_split;
GeoMethod geo_arc_pole;
GeoMethod geo_arc_draw;

}  // namespace krv
