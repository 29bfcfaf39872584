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
#include "geometry/backend/element_boxes.h"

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
