#pragma once
// The auto-router's placing of one component: its angle from two
// directions, its ends turned to face them, and its position.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Makes the component current, sets its angle from the arrive and leave
// directions where its type has one, turns it so that its arrive and leave
// p-points face them and puts it at the position (all in the owner's
// co-ordinates); the current element is restored. Status 0, or a message
// number (21, 568, 570).
void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status);

// What the last ROMDEX call was handed, while the placing itself is not
// built (for the tests of its callers).
struct RomdexArguments {
    std::array<int32_t, 2> element{};
    std::array<float, 3> arrive{};
    std::array<float, 3> leave{};
    std::array<float, 3> position{};
    float selection = 0.0F;
    int32_t calls = 0;
};
const RomdexArguments& romdex_last_arguments();
void romdex_forget_arguments();

}  // namespace krv
