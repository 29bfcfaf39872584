#pragma once
// The p-point selectors that the modelling family's row sets share: where a
// p-point's data come from (Q the catalogue p-point of the qualifier's
// number, else the element p-point of the first p-point member; A and L the
// arrive and leave p-points; H1, T1, H2, T2 the head and tail of the nearest
// branch or hanger, the element itself or its owner; D the element p-point
// of the qualifier's number) and the frame rule that carries them into the
// wrt frame: GATTRC from the element's own frame, GATTRO from the owner's
// when a head or tail was read from the owner.
// Implemented in ppoint_selectors.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

enum class PpointSelector : int32_t { Q, A, L, H1, T1, H2, T2, D };

// The data of one p-point in the frame it was read in.
struct SelectedPpoint {
    std::array<float, 3> position{};
    std::array<float, 3> direction{0.0F, 0.0F, 1.0F};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;        // the p-point's number (A and L: the element's arrive or leave number)
    bool owner_frame = false;  // read from the owner: the data are in the owner's frame
};

// What a Q read needs from the catalogue: only these values are asked of the
// p-point getters (GTPPOS, GTPDIR, GTPBOR, GTPCON) before the member fall-back.
enum PpointPart : uint32_t {
    kPpointPosition = 1U,
    kPpointDirection = 2U,
    kPpointBore = 4U,
    kPpointConnection = 8U,
    kPpointAll = 15U,
};

// Reads the selector's p-point of the element (current, of the type given);
// the qualifier numbers the p-point for Q and D. True with status 0 when
// read; false with status 0 when the element has no such p-point; false with
// 201 (no branch or hanger of the kind here) or 223 (its head or tail data
// missing) for the head and tail selectors. The current element and the
// kernel error are left as they were.
bool read_selected_ppoint(GetterElement element, int32_t type, PpointSelector selector, int32_t qualifier,
                          uint32_t parts, SelectedPpoint& ppoint, int32_t& status);

// The transform (rotation by columns, then shift) from the frame the p-point
// was read in into the wrt frame; status 231 or 233 when it cannot be formed.
bool selected_ppoint_transform(GetterElement element, int32_t type, const SelectedPpoint& ppoint, GetterElement wrt,
                               int32_t wrt_type, std::span<float, 12> transform, int32_t& status);

// Both: the p-point read and its position and direction carried into the
// wrt frame (bore, connection and number as read).
bool read_ppoint_in_frame(GetterElement element, int32_t type, PpointSelector selector, int32_t qualifier,
                          uint32_t parts, GetterElement wrt, int32_t wrt_type, SelectedPpoint& ppoint,
                          int32_t& status);

}  // namespace krv
