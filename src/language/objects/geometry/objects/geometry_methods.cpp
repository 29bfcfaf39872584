#include "language/objects/geometry_objects.h"

#include "language/objects/geometry/objects/text_methods.h"
#include "language/values/object_callbacks.h"

namespace krv {
namespace {

void method(std::string_view owner, std::string_view name, std::string_view arguments, ObjectCallback* callback) {
    register_object_callback(object_method_name(owner, name, arguments), callback);
}

}  // namespace

void register_geometry_methods() {
    method("LINE", "STRING", "", geo_line_string);
    method("XYPOSITION", "STRING", "", geo_xyposition_string);
    method("POINTVECTOR", "STRING", "", geo_pointvector_string);
    method("ARC", "STRING", "", geo_arc_string);
    method("PLANE", "STRING", "", geo_plane_string);
    method("LINEARGRID", "STRING", "", geo_linear_grid_string);
    method("PLANTGRID", "STRING", "", geo_plant_grid_string);
    method("RADIALGRID", "STRING", "", geo_radial_grid_string);

    method("XYPOSITION", "XYPOSITION", "REAL,REAL", geo_xyposition_construct);
    method("DESTRUCTASSIGNTEST", "DESTRUCTASSIGNTEST", "ARRAY,ARRAY", geo_assign_test_construct);
    method("DESTRUCTASSIGNTEST", "ASSIGN", "DESTRUCTASSIGNTEST", geo_assign_test_assign);
    method("DESTRUCTASSIGNTEST", "TOKEN", "", geo_assign_test_token);
    register_object_callback(object_destructor_name("DESTRUCTASSIGNTEST"), geo_assign_test_destroyed);
}

}  // namespace krv
