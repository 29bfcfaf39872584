#pragma once
// The shared state of the positioning commands. Each command is a chain of
// graph steps: its start step resets the few fields it owns, the recording
// steps fill the rest and one step writes. Fields no start step resets keep
// their values from one command to the next, as the users of the marked
// point and the direction flags rely on.
// Positions and directions are held in the frame of the co-ordinate-system
// element: the frame the current element's own position attributes are
// stored in.
// Implemented in positioning_state.cpp.
#include <array>
#include <cstdint>

namespace krv {

using Vec3f = std::array<float, 3>;
using ElementWords = std::array<int32_t, 2>;

// The positioning state.
struct PosComRecord {
    ElementWords frame_element{};      // the co-ordinate-system element
    int32_t frame_type = 0;
    ElementWords reference_element{};  // the frame given values are read in
    int32_t reference_type = 0;
    bool valid = false;                // the command can still be carried out
    Vec3f movement_origin{};           // the point the command moves
    Vec3f movement_direction{};        // unit direction it moves along
    Vec3f plane_origin{};              // a point of the target plane
    Vec3f plane_direction{};           // the plane's normal
    float distance = 0.0F;             // the plane's offset along its normal
    bool origin_known = false;         // a movement origin was found
    Vec3f given_position{};
    bool given_position_set = false;
};
PosComRecord& poscom();

// The positioning working values.
struct PosAuxRecord {
    Vec3f relative_vector{};           // a displacement from the present position
    Vec3f given_direction{};
    bool given_direction_set = false;
    Vec3f second_target{};             // written by the bottom-or-top step
    Vec3f reference_point{};           // a p-point of this or a marked element
    Vec3f reference_direction{};
    float reference_diameter = 0.0F;
    bool reference_point_known = false;
    int32_t end_selector = 0;          // 1 head, else tail; a pin's number for pins
    Vec3f displacement{};              // applied by the displacement step
    Vec3f target_position{};           // written by the absolute step
};
PosAuxRecord& posaux();

// The element the positioning command acts on, read at its start.
struct PositRecord {
    ElementWords element{};
    int32_t type = 0;
};
PositRecord& posit_record();

// Results the moves leave for the writing steps, and the direction flags.
struct PosResRecord {
    Vec3f ppoint_result{};             // the element position of a p-point move
    Vec3f relative_result{};           // the displacement of a relative move
    std::array<int32_t, 3> direction_flags{};  // X, Y, Z: +1, -1 or 0
};
PosResRecord& posres();

// The marked point, kept until the next mark.
struct MrkComRecord {
    bool valid = false;
    float bore = 0.0F;
    int32_t connection_type = 0;
    Vec3f direction{};                 // in the marked element's frame
    Vec3f position{};
    ElementWords element{};            // the world for a pin
    int32_t element_type = 0;          // the world type for a pin, the key for a p-line
    float outside_diameter = 0.0F;
    int32_t ppoint = 0;                // the pin's number for a pin, -1 for a p-line point
};
MrkComRecord& mrkcom();

// The axis words of the p-line axes command, and the two-dimensional
// position setting.
struct TwoDimensionRecord {
    int32_t axis_selector = 1;         // 1 or 2
    float sign = 1.0F;                 // +1 or -1
    Vec3f position{};                  // the two-dimensional origin
};
TwoDimensionRecord& two_dimension_settings();

}  // namespace krv
