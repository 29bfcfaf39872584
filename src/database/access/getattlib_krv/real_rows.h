#pragma once
// The rows of the modelling family's reals that read p-points, positions and
// boxes: the coordinates of a position, the bores, slopes and outside
// diameters at the p-point selectors, the boxes in the wrt frame and the
// values found up a catalogue element's owner chain. Each answers whether it
// serves the attribute; when it does, the request carries its outcome.
// Implemented in real_ppoint_rows.cpp, real_box_rows.cpp and
// real_chain_rows.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv::modelling_rows {

struct RealRequest {
    GetterElement element;
    int32_t type;
    int32_t attribute;
    int32_t qualifier;
    GetterElement wrt;
    int32_t wrt_type;
    std::span<float> values;
    int32_t& count;
    bool& found;
    int32_t& status;
};

// E, W, N, S, U, D: a signed coordinate of the element's position, of a
// p-point's (the qualifier its number) or of a position attribute (the
// qualifier its code), in the wrt frame.
bool coordinate_rows(RealRequest& request);
// The bores of the implied tube, at Q, at the arrive and leave numbers, the
// larger of those two, at the heads and tails and at the element p-point D.
bool bore_rows(RealRequest& request);
// The slope of a selector's p-point direction in the wrt frame.
bool slope_rows(RealRequest& request);
// The outside diameter at a selector's p-point.
bool outside_diameter_rows(RealRequest& request);
// The world box, the box with the members and the box alone in the wrt
// frame; six values.
bool box_rows(RealRequest& request);
// A real read up the owner chain of the element's catalogue component, at
// the level below the owner whose number is the qualifier.
bool chain_rows(RealRequest& request);

// One value answered.
void one_value(RealRequest& request, float value);
// The values fit the getter's buffer; 154 otherwise.
bool room_for(RealRequest& request, int32_t count);

}  // namespace krv::modelling_rows
