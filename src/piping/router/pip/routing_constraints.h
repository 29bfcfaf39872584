#pragma once
// The constraint tables of the pipe router, in the co-ordinates of the
// routing frame element: axis-normal routing planes that add grid lines, and
// boxes inside which travel costs a weight per axis (preferred volumes, with
// their own weights, and obstacles, at 1000 a unit length). SETCON rebuilds
// them from the settings' lists; the network builder reads them for every
// branch routed until the next SETCON.
// Implemented in routing_constraints.cpp and constraint_boxes.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kRoutingPlaneRoom = 300;
inline constexpr int32_t kRoutingBoxRoom = 1000;
inline constexpr float kObstacleWeight = 1000.0F;

struct RoutingPlane {
    int32_t axis = 0;  // 1 to 3
    float coordinate = 0.0F;
    std::array<int32_t, 2> source{};
};

struct RoutingBox {
    // Minimum and maximum on X, then on Y, then on Z.
    std::array<float, 6> limits{};
    std::array<float, 3> weights{};
};

struct RoutingConstraints {
    std::array<RoutingPlane, kRoutingPlaneRoom> planes{};
    int32_t plane_count = 0;
    // Volumes and obstacles share the one box table and its count.
    std::array<RoutingBox, kRoutingBoxRoom> boxes{};
    int32_t box_count = 0;
    std::array<std::array<int32_t, 2>, kRoutingBoxRoom> volume_references{};
    int32_t volume_count = 0;
    std::array<std::array<int32_t, 2>, kRoutingBoxRoom> obstacle_references{};
    int32_t obstacle_count = 0;
};
RoutingConstraints& PIPCST();

void SETCON();
// A routing plane normal to frame axis (1 to 3) through the shift of the
// element's transform into the frame.
void NEWRP(std::span<const float, 12> transform, std::span<const int32_t, 2> reference, int32_t axis);
// A preferred volume from the current element, its transform into the frame
// given. ierr 1 when the box table was full.
void NEWPV(std::span<const float, 12> transform, std::span<const int32_t, 2> reference, int32_t& ierr);
// An obstacle boxed with its members; ierr 1 when the box table was full.
void NEWOB(std::span<const int32_t, 2> reference, int32_t type, int32_t& ierr);
// The box of the element and its members in frame co-ordinates, aligned with
// the frame axes and computed in a frame whose Z axis is the direction.
// ierr 0 with the corners, otherwise the box service's error.
void BOXLMP(std::span<const int32_t, 2> reference, int32_t type, std::span<const int32_t, 2> frame_element,
            std::span<const float, 3> direction, std::span<float, 3> minimum, std::span<float, 3> maximum,
            int32_t& ierr);

}  // namespace krv
