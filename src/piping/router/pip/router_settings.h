#pragma once
// The pipe router's settings and command state, one record for the module,
// and the two reporting helpers every routine of the pipe router uses. All
// router messages are of module 9: raised ones go out at once as errors,
// printed ones onto the terminal line.
// Implemented in router_settings.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kRouterMessageModule = 9;
// A list of the router keeps this many elements; more are ignored.
inline constexpr int32_t kRouterListRoom = 20;
inline constexpr float kDefaultClearanceFactor = 4.0F;

struct RouterElementList {
    std::array<std::array<int32_t, 2>, kRouterListRoom> elements{};
    int32_t count = 0;
};

struct PipeRouterSettings {
    std::array<int32_t, 2> frame_element{};  // null until one is named
    std::array<int32_t, 2> route_element{};
    RouterElementList planes;
    RouterElementList volumes;
    RouterElementList obstacles;
    int32_t component_type = 0;  // the elbow or the bend type, as a name code
    float clearance_factor = kDefaultClearanceFactor;
    int32_t route_error = 0;  // 0 when the current branch can be routed
    int32_t path_points = 0;
    float corner_angle = 0.0F;  // degrees, of the corner whose component is being chosen
};
PipeRouterSettings& PIPCOM();

// Appends the element; false, the list unchanged, when it is full.
bool add_to_router_list(RouterElementList& list, std::span<const int32_t, 2> element);

void PIPINI();
// The branch cannot be routed: keeps the code, forgets the path and raises
// message 20 + code.
void PIPERR(int32_t code);
// Raises the message with no database error left pending.
void PIPMSG(int32_t number);

}  // namespace krv
