#pragma once
// What the object types of the macro language share to read and make
// values: members by name, plain values by kind, array elements, element
// references held in DBREFs, positions, directions and orientations with
// their ORIGIN, the distance unit, and raising a numbered error.
// Implemented in object_values.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

// The member variable of that name; 0 when the variable has none.
int32_t zek_member(int32_t token, std::string_view member);
// true, with the value, when the member exists and holds a real.
bool zek_member_real(int32_t token, std::string_view member, double& value);

// true, with the value, when the variable holds a value of that kind.
bool zek_get_real(int32_t token, double& value);
bool zek_get_bool(int32_t token, bool& value);
bool zek_get_string(int32_t token, std::string& value);
// The variable's type name, trimmed.
void zek_type_name(int32_t token, std::string& name);

void zek_set_real(int32_t token, double value);
// Sets the REAL value of the variable; the flag is kept for the callers'
// shape and changes nothing.
void zek_set_real_value(int32_t token, int32_t flag, double value);

// Stores the element at the index; false, with the token of the ERROR
// object, when the index is out of range.
bool zek_set_array_element(int32_t array, int32_t index, int32_t element, int32_t& error);
// Appends every element's token in index order; false when an element's type
// differs from a non-empty expected type name.
bool zek_array_elements(int32_t array, std::vector<int32_t>& elements, std::string_view type);
// The highest index, -1 when the array is empty.
int32_t zek_array_last_index(int32_t array);
// How many elements are set.
int32_t zek_array_set_count(int32_t array);

// A new DBREF naming the element: REF1 and REF2 its reference, TYPE its
// type's key.
int32_t zek_dbref_from_element(const DB_Element& element);
// The element REF1 and REF2 name; the null element when either is missing.
DB_Element& zek_element_from_dbref(DB_Element& element, int32_t dbref);

// New POSITION, DIRECTION and ORIENTATION values (EAST, NORTH, UP or ALPHA,
// BETA, GAMMA) whose ORIGIN names the element.
int32_t zek_position_from_point(const D3_Point& point, const DB_Element& origin);
int32_t zek_direction_from_vector(const D3_Vector& vector, const DB_Element& origin);
int32_t zek_orientation_from_matrix(const D3_Matrix& matrix, const DB_Element& origin);
// The three numbers; false when one is missing. A direction of three zeros
// raises (2, 891) and answers false.
bool zek_get_position(int32_t token, D3_Point& point);
bool zek_get_direction(int32_t token, D3_Vector& direction);
bool zek_get_orientation(int32_t token, double& alpha, double& beta, double& gamma);

// Whether the current distance unit is millimetres.
bool zek_distance_unit_check();

// Raises the numbered error as the pending error of the command, its text
// from the message file; NOALERT is set when alert is 0. Answers 0.
int32_t zek_raise_error(int32_t module, int32_t number, int32_t alert);

}  // namespace krv
