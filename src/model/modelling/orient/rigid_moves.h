#pragma once
// Rigid moves and rotations of elements: a transform of twelve reals (the
// rotation by columns, then the shift) applied to every position, direction
// and orientation that fixes an element in its owner's frame. With
// translate_only the directions, orientations and section angles are left
// alone. Descendants follow their owner, except below elements that store
// no position of their own, whose members are moved one by one.
// Implemented in orient/.
#include <cstdint>
#include <span>

namespace krv {

// The end selector of ROTEL and ROTBRA for head-and-tail elements.
inline constexpr int32_t kMoveHeadEnd = 1;
inline constexpr int32_t kMoveTailEnd = 2;
inline constexpr int32_t kMoveBothEnds = 0;

// Moves every member of the group that is not itself a group (groups are
// entered), the transform given in the world frame and re-expressed in each
// member's owner's frame. The current element is kept.
void ROTGRO(std::span<const int32_t, 2> group, int32_t type, std::span<const float, 12> transform,
            bool translate_only);
// Moves one element (and its position-less descendants) by a transform in
// its owner's frame; data access control is on again on every exit.
void ROTEL(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
           std::span<const float, 12> transform, bool translate_only);
// The head and tail (and, for both ends, the members) of a head-and-tail
// element.
void ROTBRA(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
            std::span<const float, 12> transform, bool translate_only);
// The per-type move of an element without an ordinary position; member is
// FALSE for the top element of the move.
void STROT(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 12> transform,
           bool translate_only, bool member);
// One position or direction attribute read from the current element, moved
// and put on the given element; an unreadable attribute is skipped.
void ROTPOS(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 12> transform);
void ROTDIR(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 12> transform);
// The offset of a joint end from its owner's position.
void ROTDEL(std::span<const int32_t, 2> element, std::span<const float, 12> transform);
// The angle of a section about its own axis, in hundredths of a degree,
// after the rotation of the transform.
void ROTBAN(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 12> transform);

// The section angle (hundredths of a degree) of a section of the
// orientation once turned by the transform's rotation: measured from the
// section's natural up, snapped to 0 and 18000 within 2e-6 in the cosine.
int32_t section_angle_after(std::span<const float, 9> orientation, std::span<const float, 12> transform);

// The rotate-to-align command's action.
void ROALG(int32_t& step);

}  // namespace krv
