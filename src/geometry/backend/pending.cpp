// ---- Spatial map --------------------------------------------------------
// The spatial map is not built: it holds no element, so every query finds
// nothing and no element has a box there.
#include <algorithm>

#include "geometry/backend/spatial_map_query.h"

namespace krv {

void MAPVO2(std::span<const float, 6> /*box*/, int32_t& list, std::span<const int32_t> /*types*/,
            int32_t /*count*/, bool /*inside*/) {
    list = 0;
}

void MAPVOL(std::span<const float, 6> box, int32_t& list) { MAPVO2(box, list, {}, 0, false); }

void SPLBOX(std::span<const int32_t, 2> /*element*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv

// ---- Loops ---------------------------------------------------------------------
// Loops have no shapes yet: no loop holds a vertex.
#include "geometry/backend/loop_vertices.h"

namespace krv {

void LOOPVP(int32_t /*number*/, std::span<float, 3> position, int32_t& status) {
    std::fill(position.begin(), position.end(), 0.0F);
    status = 1;
}

int32_t NLOOPT() { return 0; }

}  // namespace krv

// ---- Boxes below elements ------------------------------------------------------
// Nothing below an element has a box yet.
#include <algorithm>

#include "geometry/backend/element_boxes.h"

namespace krv {

void BOXALL(std::span<const int32_t, 2> /*reference*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv

// ---- Boxes of element lists -------------------------------------------------------
// Until the spatial map keeps boxes, a list's box is the union of the world
// boxes of its elements with everything below them, computed afresh.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/stack_guard.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"

namespace krv {

void BOXLST(std::span<const int32_t> references, int32_t count, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
    const DB_StackGuard kept;
    const std::size_t listed = std::min(static_cast<std::size_t>(std::max(count, 0)), references.size() / 2);
    for (std::size_t k = 0; k < listed; ++k) {
        const std::span<const int32_t, 2> element = references.subspan(2 * k).first<2>();
        std::array<float, 12> world{};
        int32_t reached = 1;
        if (go_to_reference(element)) WSTRAM(world, reached);
        std::array<float, 6> own{};
        int32_t boxed = 1;
        if (reached == 0) BOXAL2(current_element_type(), world, true, own, boxed);
        db_clear_error();
        if (boxed != 0) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            box[i] = status == 0 ? std::min(box[i], own[i]) : own[i];
            box[i + 3] = status == 0 ? std::max(box[i + 3], own[i + 3]) : own[i + 3];
        }
        status = 0;
    }
}

}  // namespace krv

// ---- Values the computed attributes read -------------------------------------------
// No element has a world box yet: the world box reaches the end of the data
// at once and the box of a hierarchy finds no geometry.
#include <algorithm>

#include "geometry/backend/computed_values.h"

namespace krv {

void BOXWOR(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, std::span<float, 6> box, int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = -1;
}

void BOXAL2(int32_t /*type*/, std::span<const float, 12> /*transform*/, int32_t /*level*/, std::span<float, 6> box,
            int32_t& status) {
    std::fill(box.begin(), box.end(), 0.0F);
    status = 1;
}

}  // namespace krv

// ---- Plate size ------------------------------------------------------------------
// Plate faces are not found yet: every element is one without a plate face.
#include "geometry/backend/plate_size.h"

namespace krv {

int32_t queryPlateSize(std::span<const int32_t, 2> /*element*/, double& /*length*/, double& /*width*/,
                       double& /*angle*/) {
    return 12;
}

}  // namespace krv
