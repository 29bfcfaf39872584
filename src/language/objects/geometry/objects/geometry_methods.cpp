/*
 * Fills the object callback table with the methods of the geometry types. Each method entry ties
 * an owner type, a name and a list of argument types to one callback; the three together make the
 * key, so one name can lead to several callbacks. The types are registered group by group through
 * a small helper, one destructor is added directly, and the profile methods are registered last by
 * a function of their own. Nothing is computed here: reading arguments, naming the result type and
 * raising errors belong to the callbacks.
 */
#include "language/objects/geometry_objects.h"

#include "language/objects/geometry/objects/arc_methods.h"
#include "language/objects/geometry/objects/grid_methods.h"
#include "language/objects/geometry/objects/line_methods.h"
#include "language/objects/geometry/objects/plane_methods.h"
#include "language/objects/geometry/objects/position_methods.h"
#include "language/objects/geometry/objects/text_methods.h"
#include "language/objects/geometry/profile/profile_methods.h"
#include "language/values/object_callbacks.h"

namespace krv {
namespace {

// Joins the three parts into one key before registering. The lists are written in call order with
// commas and no blanks, and left empty for a method without arguments.
void method(std::string_view owner, std::string_view name, std::string_view arguments, ObjectCallback* callback) {
    register_object_callback(object_method_name(owner, name, arguments), callback);
}

}  // namespace

// The table carries no result type; a callback names it when it builds its frame, as
// geo_direction_angle does with REAL. An argument list and its callback must be changed together,
// because the first type listed is what the callback reads from frame.copy(1), the second from
// frame.copy(2), and so on.
void register_geometry_methods() {
    // The owner is not part of the list. ANGLE here involves three positions: the one it is called
    // on and the two listed.
    method("POSITION", "ANGLE", "POSITION,POSITION", geo_position_angle);
    method("POSITION", "ARC", "POSITION,POSITION", geo_position_arc);
    method("POSITION", "ARCCENTRE", "POSITION,POSITION,POSITION,DIRECTION,REAL", geo_position_arc_centre);
    method("POSITION", "ARCFILLET", "POSITION,POSITION,DIRECTION,REAL", geo_position_arc_fillet);
    method("POSITION", "ARCRADIUS", "POSITION,POSITION,DIRECTION,REAL,BOOLEAN", geo_position_arc_radius);
    method("POSITION", "ARC3LINES", "LINE,LINE,LINE,DIRECTION", geo_position_arc_three_lines);
    // The two ARCTHRU entries share their first three types, and only the closing REAL tells them
    // apart.
    method("POSITION", "ARCTHRU", "POSITION,POSITION,DIRECTION", geo_position_arc_through);
    method("POSITION", "ARCTHRU", "POSITION,POSITION,DIRECTION,REAL", geo_position_arc_bend);
    method("POSITION", "DIRECTION", "POSITION", geo_position_direction);
    // DISTANCE is chosen by the type of its one argument, with a callback for each, since each has
    // to read copy(1) as something different.
    method("POSITION", "DISTANCE", "POSITION", geo_position_distance);
    method("POSITION", "DISTANCE", "LINE", geo_position_distance_line);
    method("POSITION", "DISTANCE", "PLANE", geo_position_distance_plane);
    method("POSITION", "DISTANCE", "ARC", geo_position_distance_arc);
    method("POSITION", "LINE", "POSITION", geo_position_line);
    method("POSITION", "MIDPOINT", "POSITION", geo_position_midpoint);
    method("POSITION", "NEAR", "POSITION,REAL", geo_position_near);
    method("POSITION", "OFFSET", "DIRECTION,REAL", geo_position_offset);
    method("POSITION", "PLANE", "POSITION,POSITION", geo_position_plane);

    // Implemented in direction_methods.cpp. CROSS and ORTHOGONAL both rest on the cross product,
    // but CROSS returns it as it stands, even for parallel directions, while ORTHOGONAL makes it a
    // unit vector and fails with 890 for them.
    method("DIRECTION", "ANGLE", "DIRECTION", geo_direction_angle);
    method("DIRECTION", "BISECT", "DIRECTION", geo_direction_bisect);
    method("DIRECTION", "CROSS", "DIRECTION", geo_direction_cross);
    method("DIRECTION", "DOT", "DIRECTION", geo_direction_dot);
    method("DIRECTION", "ISPARALLEL", "DIRECTION", geo_direction_is_parallel);
    method("DIRECTION", "OPPOSITE", "", geo_direction_opposite);
    method("DIRECTION", "ORTHOGONAL", "DIRECTION", geo_direction_orthogonal);
    method("DIRECTION", "PROJECTED", "PLANE", geo_direction_projected);

    // A method named like its owner is the constructor, here LINE under LINE. As geo_arc_construct
    // shows, such a callback gets the object to fill as token 0 and does not create a result.
    method("LINE", "LINE", "POSITION,POSITION", geo_line_construct);
    // Without an argument DIRECTION asks for the line's own direction; with a DIRECTION it goes to
    // the redirecting callback below.
    method("LINE", "DIRECTION", "", geo_line_direction_method);
    method("LINE", "DIRECTION", "DIRECTION", geo_line_redirect_method);
    method("LINE", "DISTANCE", "LINE", geo_line_distance_line);
    method("LINE", "DISTANCE", "POSITION", geo_line_distance_position);
    method("LINE", "DRAW", "REAL,REAL,REAL", geo_line_draw);
    // In the LINE group a callback ending in _method has a namesake without that ending in
    // geometry_algorithms.h, which does the computation on plain values. Registering the namesake
    // instead would not fit the callback's parameters.
    method("LINE", "EXTENDEND", "REAL", geo_line_extend_end_method);
    method("LINE", "EXTENDEND", "PLANE", geo_line_extend_end_plane);
    method("LINE", "EXTENDSTART", "REAL", geo_line_extend_start_method);
    method("LINE", "EXTENDSTART", "PLANE", geo_line_extend_start_plane);
    method("LINE", "FROM", "POSITION", geo_line_from);
    // The singular name is used between types without an ARC, and INTERSECTIONS wherever one
    // partner is an ARC, as a line can cut a circle in two points.
    method("LINE", "INTERSECTION", "LINE", geo_line_intersection_line);
    method("LINE", "INTERSECTION", "PLANE", geo_line_intersection_plane);
    method("LINE", "INTERSECTION", "POINTVECTOR", geo_line_intersection_pointvector);
    method("LINE", "INTERSECTIONS", "ARC", geo_line_intersections_arc);
    method("LINE", "LENGTH", "", geo_line_length_method);
    method("LINE", "NEAR", "POSITION", geo_line_near);
    method("LINE", "OFFSET", "DIRECTION,REAL", geo_line_offset_method);
    method("LINE", "ON", "POSITION", geo_line_on);
    method("LINE", "ONPROJECTED", "POSITION", geo_line_on_projected);
    method("LINE", "OVERLAP", "LINE", geo_line_overlap_method);
    method("LINE", "PARALLEL", "POSITION", geo_line_parallel);
    method("LINE", "PLANE", "", geo_line_plane);
    method("LINE", "POINTVECTOR", "", geo_line_pointvector);
    method("LINE", "PROJECTED", "PLANE", geo_line_projected);
    method("LINE", "PROPORTION", "REAL", geo_line_proportion);
    method("LINE", "REVERSESENSE", "", geo_line_reverse_sense);
    method("LINE", "SETLENGTHEND", "REAL", geo_line_set_length_end_method);
    method("LINE", "SETLENGTHSTART", "REAL", geo_line_set_length_start_method);
    method("LINE", "STRING", "", geo_line_string);
    method("LINE", "TO", "POSITION", geo_line_to);
    method("LINE", "TOWARDS", "POSITION", geo_line_towards_method);
    method("LINE", "UNION", "LINE", geo_line_union_method);

    method("XYPOSITION", "STRING", "", geo_xyposition_string);
    method("POINTVECTOR", "POINTVECTOR", "POSITION,DIRECTION", geo_pointvector_construct);
    method("POINTVECTOR", "INTERSECTION", "PLANE", geo_pointvector_intersection_plane);
    method("POINTVECTOR", "INTERSECTION", "LINE", geo_pointvector_intersection_line);
    method("POINTVECTOR", "INTERSECTION", "POINTVECTOR", geo_pointvector_intersection_pointvector);
    // The same pairing also stands under ARC with POINTVECTOR as the argument. Two callbacks are
    // needed because the object in copy(0) is a different type in each.
    method("POINTVECTOR", "INTERSECTIONS", "ARC", geo_pointvector_intersections_arc);
    method("POINTVECTOR", "LINE", "REAL", geo_pointvector_line_method);
    method("POINTVECTOR", "OFFSET", "REAL", geo_pointvector_offset);
    method("POINTVECTOR", "PLANE", "", geo_pointvector_plane_method);
    method("POINTVECTOR", "STRING", "", geo_pointvector_string);
    method("POINTVECTOR", "THROUGH", "POSITION", geo_pointvector_through_method);
    method("POINTVECTOR", "TOWARDS", "POSITION", geo_pointvector_towards);
    method("ARC", "DRAW", "REAL,REAL,REAL", geo_arc_draw);
    // The six types follow the order in which geo_arc_construct assigns members: position,
    // orientation, start angle, end angle, radius, sense. The first two REAL values are in
    // degrees. Swapping REAL entries would go unnoticed here, as the key would stay the same.
    method("ARC", "ARC", "POSITION,ORIENTATION,REAL,REAL,REAL,BOOLEAN", geo_arc_construct);
    method("ARC", "ANGLE", "", geo_arc_angle);
    method("ARC", "ANGLEDIRECTION", "REAL", geo_arc_angle_direction);
    method("ARC", "ANGLEPOSITION", "REAL", geo_arc_angle_position);
    method("ARC", "ANGLETANGENT", "REAL", geo_arc_angle_tangent);
    // With no argument CHORD and CHORDHEIGHT measure the arc and return a REAL; with a REAL they
    // return an arc whose end is moved to give that value.
    method("ARC", "CHORD", "", geo_arc_chord);
    method("ARC", "CHORD", "REAL", geo_arc_chord_set);
    method("ARC", "CHORDHEIGHT", "", geo_arc_chord_height);
    method("ARC", "CHORDHEIGHT", "REAL", geo_arc_chord_height_set);
    // The plain form keeps the sense of the arc, while the BOOLEAN form sets it.
    method("ARC", "CIRCLE", "", geo_arc_circle);
    method("ARC", "CIRCLE", "BOOLEAN", geo_arc_circle_sense);
    method("ARC", "COMPLEMENT", "", geo_arc_complement);
    method("ARC", "ENDPOSITION", "POSITION", geo_arc_end_position);
    method("ARC", "ENDTANGENT", "", geo_arc_end_tangent);
    // These four take any of the types an arc is cut with; LINE, POINTVECTOR and PLANE have the
    // reverse entry in their own groups.
    method("ARC", "INTERSECTIONS", "LINE", geo_arc_intersections_line);
    method("ARC", "INTERSECTIONS", "POINTVECTOR", geo_arc_intersections_pointvector);
    method("ARC", "INTERSECTIONS", "PLANE", geo_arc_intersections_plane);
    method("ARC", "INTERSECTIONS", "ARC", geo_arc_intersections_arc);
    method("ARC", "LENGTH", "", geo_arc_length);
    method("ARC", "NEAR", "POSITION", geo_arc_near);
    // NEWARC and NEWCIRCLE are called on an arc but take nothing from it: their callbacks read
    // only the three arguments.
    method("ARC", "NEWARC", "POSITION,POSITION,POSITION", geo_arc_new_arc);
    method("ARC", "NEWCIRCLE", "POSITION,ORIENTATION,REAL", geo_arc_new_circle);
    method("ARC", "ON", "POSITION", geo_arc_on);
    method("ARC", "ONEXTENDED", "POSITION", geo_arc_on_extended);
    method("ARC", "ONPROJECTED", "POSITION", geo_arc_on_projected);
    method("ARC", "PLANE", "", geo_arc_plane);
    // The REAL is a fraction between the ends and not an angle; 0.5 gives the angle halfway
    // between start and end.
    method("ARC", "PROPORTION", "REAL", geo_arc_proportion);
    method("ARC", "STARTPOSITION", "POSITION", geo_arc_start_position);
    method("ARC", "STARTTANGENT", "", geo_arc_start_tangent);
    method("ARC", "STRING", "", geo_arc_string);
    method("ARC", "TANGENTS", "POSITION", geo_arc_tangents_position);
    method("ARC", "TANGENTS", "ARC", geo_arc_tangents_arc);
    method("ARC", "THROUGH", "POSITION", geo_arc_through);
    method("ARC", "XYOFFSET", "POSITION", geo_arc_xy_offset);
    method("ARC", "SPLIT", "REAL", geo_arc_split);
    method("ARC", "POLE", "", geo_arc_pole);
    method("PLANE", "PLANE", "POSITION,ORIENTATION", geo_plane_construct);
    method("PLANE", "DIRECTION", "", geo_plane_direction);
    method("PLANE", "INTERSECTION", "LINE", geo_plane_intersection_line);
    // With the owner this makes three planes, which in general meet in a point, whereas the entry
    // below has two, which meet in a line. The length of the list keeps the two apart.
    method("PLANE", "INTERSECTION", "PLANE,PLANE", geo_plane_intersection_planes);
    method("PLANE", "INTERSECTION", "PLANE", geo_plane_intersection_plane);
    method("PLANE", "INTERSECTION", "POINTVECTOR", geo_plane_intersection_pointvector);
    method("PLANE", "INTERSECTIONS", "ARC", geo_plane_intersections_arc);
    method("PLANE", "LINE", "REAL", geo_plane_line);
    method("PLANE", "NEAR", "POSITION", geo_plane_near);
    method("PLANE", "POINTVECTOR", "", geo_plane_pointvector);
    method("PLANE", "STRING", "", geo_plane_string);
    method("PLANE", "THREEDPOSITION", "XYPOSITION", geo_plane_three_d_position);
    method("PLANE", "TOWARDS", "POSITION", geo_plane_towards_method);
    method("PLANE", "XYOFFSET", "POSITION", geo_plane_xy_offset);
    method("LINEARGRID", "LINEARGRID", "POSITION,ORIENTATION,REAL,REAL", geo_linear_grid_construct);
    // From here to XYOFFSET the callbacks are shared by the three grid types, which list the same
    // nine entries. A change to one of these callbacks therefore reaches LINEARGRID, PLANTGRID and
    // RADIALGRID alike.
    method("LINEARGRID", "GRIDPOINT", "REAL,REAL", geo_grid_point);
    method("LINEARGRID", "PLANE", "", geo_grid_plane);
    method("LINEARGRID", "SNAP", "LINE", geo_grid_snap_line);
    method("LINEARGRID", "SNAP", "POINTVECTOR", geo_grid_snap_pointvector);
    method("LINEARGRID", "SNAP", "POSITION", geo_grid_snap_position);
    method("LINEARGRID", "SNAPTOCENTRE", "LINE", geo_grid_centre_line);
    method("LINEARGRID", "SNAPTOCENTRE", "POINTVECTOR", geo_grid_centre_pointvector);
    method("LINEARGRID", "SNAPTOCENTRE", "POSITION", geo_grid_centre_position);
    method("LINEARGRID", "XYOFFSET", "POSITION", geo_grid_xy_offset);
    // The two grids given by ARRAY arguments share one constructor callback; LINEARGRID takes two
    // REAL values there and has its own.
    method("PLANTGRID", "PLANTGRID", "POSITION,ORIENTATION,ARRAY,ARRAY", geo_list_grid_construct);
    method("PLANTGRID", "GRIDPOINT", "REAL,REAL", geo_grid_point);
    method("PLANTGRID", "PLANE", "", geo_grid_plane);
    method("PLANTGRID", "SNAP", "LINE", geo_grid_snap_line);
    method("PLANTGRID", "SNAP", "POINTVECTOR", geo_grid_snap_pointvector);
    method("PLANTGRID", "SNAP", "POSITION", geo_grid_snap_position);
    method("PLANTGRID", "SNAPTOCENTRE", "LINE", geo_grid_centre_line);
    method("PLANTGRID", "SNAPTOCENTRE", "POINTVECTOR", geo_grid_centre_pointvector);
    method("PLANTGRID", "SNAPTOCENTRE", "POSITION", geo_grid_centre_position);
    method("PLANTGRID", "XYOFFSET", "POSITION", geo_grid_xy_offset);
    method("RADIALGRID", "RADIALGRID", "POSITION,ORIENTATION,ARRAY,ARRAY", geo_list_grid_construct);
    method("RADIALGRID", "GRIDPOINT", "REAL,REAL", geo_grid_point);
    // A shared callback cannot tell from its table entry which grid it was called on; the owner is
    // part of the key only.
    method("RADIALGRID", "PLANE", "", geo_grid_plane);
    method("RADIALGRID", "SNAP", "LINE", geo_grid_snap_line);
    method("RADIALGRID", "SNAP", "POINTVECTOR", geo_grid_snap_pointvector);
    method("RADIALGRID", "SNAP", "POSITION", geo_grid_snap_position);
    method("RADIALGRID", "SNAPTOCENTRE", "LINE", geo_grid_centre_line);
    method("RADIALGRID", "SNAPTOCENTRE", "POINTVECTOR", geo_grid_centre_pointvector);
    method("RADIALGRID", "SNAPTOCENTRE", "POSITION", geo_grid_centre_position);
    method("RADIALGRID", "XYOFFSET", "POSITION", geo_grid_xy_offset);
    // OUTOFBOUNDS, XSIZE and YSIZE are registered for PLANTGRID alone; the other two grid types
    // have no such entries.
    method("PLANTGRID", "OUTOFBOUNDS", "POSITION", geo_grid_out_of_bounds);
    method("PLANTGRID", "XSIZE", "", geo_grid_x_size);
    method("PLANTGRID", "YSIZE", "", geo_grid_y_size);
    // STRING is the one method common to the three grids that has a separate callback for each.
    method("LINEARGRID", "STRING", "", geo_linear_grid_string);
    method("PLANTGRID", "STRING", "", geo_plant_grid_string);
    method("RADIALGRID", "STRING", "", geo_radial_grid_string);

    method("XYPOSITION", "XYPOSITION", "REAL,REAL", geo_xyposition_construct);
    method("DESTRUCTASSIGNTEST", "DESTRUCTASSIGNTEST", "ARRAY,ARRAY", geo_assign_test_construct);
    method("DESTRUCTASSIGNTEST", "ASSIGN", "DESTRUCTASSIGNTEST", geo_assign_test_assign);
    method("DESTRUCTASSIGNTEST", "TOKEN", "", geo_assign_test_token);
    // A destructor has no method name or argument list, so its key is made by
    // object_destructor_name from the type alone and the helper above is bypassed.
    register_object_callback(object_destructor_name("DESTRUCTASSIGNTEST"), geo_assign_test_destroyed);
    // The profile methods join the same registration run, so a caller needs only this one function
    // for both sets.
    register_profile_methods();
}

}  // namespace krv
