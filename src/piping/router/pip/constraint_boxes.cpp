// The entries of the constraint tables: routing planes, and the boxes of
// preferred volumes and obstacles in frame co-ordinates.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "piping/router/pip/frame_points.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Transform = std::array<float, 12>;

constexpr int32_t kTablesFull = 16;
constexpr int32_t kConstraintsIncomplete = 26;
constexpr int32_t kPositionAttribute = name_code("POS");
constexpr std::array<int32_t, 3> kSizeAttributes{name_code("XLEN"), name_code("YLEN"), name_code("ZLEN")};
constexpr int32_t kWeightAttribute = name_code("PVWT");

// Shared by the plane table and the box table; the message names the route element, not the
// constraint that was turned away.
void report_full_tables() {
    PIPMSG(kTablesFull);
    MRSREF(1, PIPCOM().route_element);
    PRMESS(-kRouterMessageModule, kConstraintsIncomplete);
}

// ierr 1, after the report, when no more boxes can be stored.
bool box_table_full(int32_t& ierr) {
    // Preferred volumes and obstacles share one box table, so the limit applies to their sum. ierr
    // is also reset to 0 here when there is room.
    ierr = PIPCST().box_count >= kRoutingBoxRoom ? 1 : 0;
    if (ierr != 0) report_full_tables();
    return ierr != 0;
}

// A size that cannot be read, or is not positive, spans nothing.
float size_of(int32_t attribute) {
    float value = 0.0F;
    if (!ppoint_reads::real(attribute, value)) return 0.0F;
    return std::max(value, 0.0F);
}


}  // namespace

// axis runs from 1 to 3. The translation sits in elements 9 to 11 of the transform, so axis 2
// takes its coordinate from element 10. A plane that finds the table full is reported and dropped,
// with no error returned to the caller.
void NEWRP(std::span<const float, 12> transform, std::span<const int32_t, 2> reference, int32_t axis) {
    RoutingConstraints& tables = PIPCST();
    if (tables.plane_count >= kRoutingPlaneRoom) {
        report_full_tables();
        return;
    }
    RoutingPlane& plane = tables.planes[static_cast<std::size_t>(tables.plane_count++)];
    plane.axis = axis;
    plane.coordinate = transform[static_cast<std::size_t>(9 + axis - 1)];
    plane.source = {reference[0], reference[1]};
}

// The sizes and weights are read from the current element, so the caller must already stand on the
// volume; reference is merely recorded. The transform must lead from the volume's co-ordinates
// into the frame's.
void NEWPV(std::span<const float, 12> transform, std::span<const int32_t, 2> reference, int32_t& ierr) {
    RoutingConstraints& tables = PIPCST();
    if (box_table_full(ierr)) return;
    std::array<float, 3> half{};
    // The volume is centred on its origin: a length of 10 spans -5 to 5.
    for (std::size_t axis = 0; axis < 3; ++axis) half[axis] = size_of(kSizeAttributes[axis]) / 2.0F;
    std::array<float, 3> weights{};
    // Weights that cannot be read count as zero, and the volume is still stored.
    if (!ppoint_reads::three_reals(kWeightAttribute, weights)) weights = {};
    const std::array<float, 3> low = mapped_point(transform, {-half[0], -half[1], -half[2]});
    const std::array<float, 3> high = mapped_point(transform, half);
    RoutingBox& box = tables.boxes[static_cast<std::size_t>(tables.box_count++)];
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // The rotation can swap the corners: half a turn about Z takes a low X of -5 to +5. The
        // limits must be stored as low, high for each axis.
        box.limits[2 * axis] = std::min(low[axis], high[axis]);
        box.limits[2 * axis + 1] = std::max(low[axis], high[axis]);
        // Row axis of the rotation (columns in elements 0 to 8) applied to the weights.
        float weight = 0.0F;
        for (std::size_t column = 0; column < 3; ++column) weight += transform[3 * column + axis] * weights[column];
        // The sign only reflects which way the axis was turned. With weights (2, 0, 0) and the
        // volume's X along the frame's -Y, the sum for Y is -2 and the stored weight is 2.
        box.weights[axis] = std::fabs(weight);
    }
    // References are counted by volume_count, not box_count, so the two indices differ once
    // obstacles have been stored before a volume.
    tables.volume_references[static_cast<std::size_t>(tables.volume_count++)] = {reference[0], reference[1]};
}

void NEWOB(std::span<const int32_t, 2> reference, int32_t type, int32_t& ierr) {
    RoutingConstraints& tables = PIPCST();
    if (box_table_full(ierr)) return;
    constexpr std::array<float, 3> kAlongX{1.0F, 0.0F, 0.0F};
    std::array<float, 3> minimum{};
    std::array<float, 3> maximum{};
    int32_t box_error = 0;
    BOXLMP(reference, type, PIPCOM().frame_element, kAlongX, minimum, maximum, box_error);
    // An obstacle without a box is skipped with ierr still 0, so the caller does not take it for a
    // full table. No slot has been used yet.
    if (box_error != 0) return;
    RoutingBox& box = tables.boxes[static_cast<std::size_t>(tables.box_count++)];
    for (std::size_t axis = 0; axis < 3; ++axis) {
        box.limits[2 * axis] = minimum[axis];
        box.limits[2 * axis + 1] = maximum[axis];
    }
    box.weights = {kObstacleWeight, kObstacleWeight, kObstacleWeight};
    tables.obstacle_references[static_cast<std::size_t>(tables.obstacle_count++)] = {reference[0], reference[1]};
}

// Boxes the element in axes turned to the direction, then turns that box back and encloses it
// along the frame's axes. minimum and maximum are written on success alone; a failure returns a
// nonzero ierr and leaves them as they were.
void BOXLMP(std::span<const int32_t, 2> reference, int32_t type, std::span<const int32_t, 2> frame_element,
            std::span<const float, 3> direction, std::span<float, 3> minimum, std::span<float, 3> maximum,
            int32_t& ierr) {
    const ppoint_reads::StackKeeper keep;
    // Set beforehand for the case where the element cannot be reached; the later calls overwrite
    // it.
    ierr = 1;
    if (!go_to_reference(reference)) return;
    // DIRMAT receives the first nine elements, so the translation stays zero and turn is a pure
    // rotation.
    Transform turn{};
    DIRMAT(std::span<float, 9>(turn.data(), 9), direction, ierr);
    if (ierr != 0) return;
    Transform back = turn;
    INTRAM(back);
    // The element's own geometry hangs on the nearest element that is
    // positioned: itself, or an owner.
    CLIMBA(kPositionAttribute, ierr);
    if (ierr != 0) return;
    const ElementRef holder = current_reference();
    Transform into_frame{};
    CSTRAM(into_frame, frame_element, holder, ierr);
    if (ierr != 0) return;
    // The climb may have moved to an owner, and BOXAL2 is given no reference, so the element
    // itself must be current again.
    if (!go_to_reference(reference)) {
        ierr = 1;
        return;
    }
    Transform transform{};
    CONCAT(transform, back, into_frame);
    std::array<float, 6> box{};
    BOXAL2(type, transform, true, box, ierr);
    if (ierr != 0) return;
    // The limits start reversed so that the first corner replaces both.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        minimum[axis] = 1e30F;
        maximum[axis] = -1e30F;
    }
    // The three bits of corner choose low or high for X, Y and Z: corner 5 (binary 101) takes
    // box[3], box[1] and box[5]. All eight are needed because after a turn any of them can hold an
    // extreme.
    for (std::size_t corner = 0; corner < 8; ++corner) {
        const std::array<float, 3> point{box[(corner & 1U) != 0 ? 3 : 0], box[(corner & 2U) != 0 ? 4 : 1],
                                         box[(corner & 4U) != 0 ? 5 : 2]};
        const std::array<float, 3> image = mapped_point(turn, point);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            minimum[axis] = std::min(minimum[axis], image[axis]);
            maximum[axis] = std::max(maximum[axis], image[axis]);
        }
    }
}

}  // namespace krv
