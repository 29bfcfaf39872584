#pragma once
// The entries of a branch: each member's element entry (its catalogue box)
// and tube entry (the implied tube from its leave point to the next real
// member's arrive point or the tail), and the branch's own tube entry (head
// to the first member). A marker member whose logical is false is not real:
// it has no tube and does not interrupt the tube that passes it.
// Implemented in branch_boxes.cpp and tube_boxes.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The cross-section of an implied tube.
enum class TubeKind { round, rectangular, rectangles };
struct TubeSection {
    TubeKind kind = TubeKind::round;
    float diameter = 0.0F;    // round: outside diameter with insulation
    float insulation = 0.0F;  // round: insulation thickness
    float width = 0.0F;       // rectangular
    float height = 0.0F;
    std::array<float, 2> offsets{};
    std::array<int32_t, 3> flags{};
};

// Refiles the entries of the current branch of the type, whose world
// transform is given. change_node 0 refiles every member; otherwise only
// the members listed below that node of the change list, and the tubes
// that end at them.
void MPBXBR(std::span<const float, 12> world, int32_t change_node, int32_t type, bool clash_visible);
// The current member's box from its catalogue geometry (world transform
// given); found false when it has none.
void MBXCOM(std::span<const float, 12> member_transform, std::span<float, 6> box, bool& found,
            std::span<int32_t, 3> flags);
// The cross-section of the tube that leaves the element (a member, or the
// branch for its head tube); found false when its specification gives none.
void MGTUBE(std::span<const int32_t, 2> element, TubeSection& section, bool& found);
// The box of a round run of the radius between two points.
void MBXCY2(std::span<const float, 3> p1, std::span<const float, 3> p2, float radius, std::span<float, 6> box);
// The box of a rectangular run between two points: width across, height up
// in the duct frame (columns x, y, z with z along the run), shifted by the
// rectangle's centre offsets.
void MBXDUC(std::span<const float, 3> p1, std::span<const float, 3> p2, std::span<const float, 2> offsets,
            std::span<const float, 9> duct_frame, float width, float length, float height, std::span<float, 6> box);
// Whether the element is to be refiled under the change-list node: listed
// below it, or the node's own element flagged.
bool MBXPAR(int32_t change_node, std::span<const int32_t, 2> element);

}  // namespace krv
