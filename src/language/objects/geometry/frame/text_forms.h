#pragma once
// The one-line texts of geometry objects: the type name and labelled member
// texts, each member shown in its own frame and the current distance unit.
// Positions, directions and orientations read as their own STRING method
// writes them, numbers and booleans as the general STRING function does.
// Implemented in text_forms.cpp.
#include <cstdint>
#include <string>

namespace krv {

// The text of one member; false when the member cannot be read.
bool geo_position_text(int32_t token, std::string& text);
bool geo_direction_text(int32_t token, std::string& text);
bool geo_orientation_text(int32_t token, std::string& text);
bool geo_real_text(int32_t token, std::string& text);
bool geo_bool_text(int32_t token, std::string& text);

// Appended to text; false, appending nothing, when the object's reader
// refuses it. A member without a text leaves LINE, XYPOSITION and
// POINTVECTOR empty but true, and makes the others false.
bool geo_line_text(int32_t token, std::string& text);
bool geo_xyposition_text(int32_t token, std::string& text);
bool geo_pointvector_text(int32_t token, std::string& text);
bool geo_arc_text(int32_t token, std::string& text);
bool geo_plane_text(int32_t token, std::string& text);
bool geo_linear_grid_text(int32_t token, std::string& text);
bool geo_plant_grid_text(int32_t token, std::string& text);
bool geo_radial_grid_text(int32_t token, std::string& text);

}  // namespace krv
