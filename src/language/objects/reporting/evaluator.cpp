/*
 * Turns macro value tokens and geometry into text for the evaluators. The token paths meet in
 * zek_text_by, which calls the given routine and then reads the STRING variable it made. Geometry
 * without a format skips the tokens and is written by a query buffer.
 */
#include "language/objects/reporting/evaluator.h"

#include <array>

#include "language/expressions/plant_value_methods.h"
#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/object_values.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

bool formatted_text(int32_t value, int32_t format, std::string& text) {
    return zek_text_by(CXSTRF, value, format, text);
}

}  // namespace

bool zek_text_by(ZekStringRoutine routine, int32_t value, int32_t format, std::string& text) {
    if (value == 0) return false;
    const std::array<int32_t, 2> tokens{value, format};
    int32_t count = 2;
    int32_t error = 0;
    const int32_t result = routine(tokens, count, error);
    // The order matters: the result token is looked up only after the routine has reported error 0
    // and a token other than 0.
    return error == 0 && result != 0 && zek_get_string(result, text);
}

ZEKVariable* zek_variable_of(int32_t token) {
    return token != 0 ? zek_current_store().variableOfToken(token) : nullptr;
}

bool zek_reference_text(const DB_Element& element, int32_t format, std::string& text) {
    // A format of 0 is passed on to CXRFSF, unlike in the geometry overloads, which branch on it.
    return zek_text_by(CXRFSF, zek_dbref_from_element(element), format, text);
}

bool zek_geometry_text(const D3_Point& point, const DB_Element& origin, int32_t format, std::string& text) {
    // The origin counts only on this path; without a format it is ignored and the answer is true.
    if (format != 0) return formatted_text(zek_position_from_point(point, origin), format, text);
    QU_Buffer buffer;
    buffer.Append(point);
    text = buffer.c_str();
    return true;
}

bool zek_geometry_text(const D3_Vector& direction, const DB_Element& origin, int32_t format, std::string& text) {
    if (format != 0) return formatted_text(zek_direction_from_vector(direction, origin), format, text);
    QU_Buffer buffer;
    buffer.Append(direction, 0);
    text = buffer.c_str();
    return true;
}

bool zek_geometry_text(const D3_Matrix& orientation, const DB_Element& origin, int32_t format, std::string& text) {
    if (format != 0) return formatted_text(zek_orientation_from_matrix(orientation, origin), format, text);
    QU_Buffer buffer;
    buffer.Append(orientation);
    text = buffer.c_str();
    return true;
}

}  // namespace krv
