#pragma once
// The auto-router's placing of one component: its angle from two
// directions, its ends turned to face them, and its position. Every routine
// works on the element given, in its owner's co-ordinates, and restores the
// current element.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Makes the component current, sets its angle from the arrive and leave
// directions where its type has one, turns it so that its arrive and leave
// p-points face them and puts it at the position (all in the owner's
// co-ordinates); the current element is restored. Status 0, or a message
// number (21, 568, 570).
// A component of any other type takes no angle; one whose two directions
// are in line is rolled as its owner's default orientation asks. A straight
// bend or elbow is no error here.
void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status);
// The same, and a bend or elbow whose angle changes is chosen again from its
// specification with the selection value; a straight one is refused (569).
void ROMDEF(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status);
// A branch member (else 563) placed from the leave direction alone: it
// arrives along its movement direction as the positioning commands measure
// it. ROMDEB lays it backwards: it arrives from the direction given and
// leaves against its movement, measured in the backward navigation mode.
void ROMDEL(std::span<const int32_t, 2> element, std::span<const float, 3> leave, std::span<const float, 3> position,
            int32_t& status);
void ROMDEB(std::span<const int32_t, 2> element, std::span<const float, 3> direction,
            std::span<const float, 3> position, int32_t& status);

// What the last ROMDEX call was handed (for the tests of its callers).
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
