// New positions, directions, orientations and DBREFs from object-layer
// values, over the shared value helpers of the object types.
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"

namespace krv {

int32_t geo_new_dbref(const DB_Element& element) { return zek_dbref_from_element(element); }

int32_t geo_new_position(const D3_Point& point, const DB_Element& origin) {
    return zek_position_from_point(point, origin);
}

int32_t geo_new_direction(const D3_Vector& direction, const DB_Element& origin) {
    return zek_direction_from_vector(direction, origin);
}

int32_t geo_new_orientation(const D3_Matrix& matrix, const DB_Element& origin) {
    return zek_orientation_from_matrix(matrix, origin);
}

DB_Element& geo_dbref_element(DB_Element& element, int32_t dbref) { return zek_element_from_dbref(element, dbref); }

void geo_point_to_floats(const D3_Point& point, float out[3]) {
    out[0] = static_cast<float>(point.x());
    out[1] = static_cast<float>(point.y());
    out[2] = static_cast<float>(point.z());
}

}  // namespace krv
