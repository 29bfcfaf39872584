#pragma once
// The STRING methods of the geometry objects and the XYPOSITION and
// DESTRUCTASSIGNTEST types, as callbacks of the object callback table.
// Implemented in text_methods.cpp and xyposition_methods.cpp.
#include <cstdint>
#include <span>

namespace krv {

int32_t geo_line_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_xyposition_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_pointvector_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_arc_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_plane_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_linear_grid_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_plant_grid_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_radial_grid_string(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// XYPOSITION(REAL, REAL): X and Y set, or (2, 785) with the object unchanged.
int32_t geo_xyposition_construct(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
// DESTRUCTASSIGNTEST(ARRAY, ARRAY), ASSIGN, TOKEN and the destruction hook.
int32_t geo_assign_test_construct(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_assign_test_assign(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_assign_test_token(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
int32_t geo_assign_test_destroyed(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

}  // namespace krv
