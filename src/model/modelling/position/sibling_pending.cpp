// ---- Rigid moves (orient) -------------------------------------------------------
// Until the rigid moves land, a displacement moves the element's own position
// (or the selected end of a branch) and nothing below it; groups stay.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/objects/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/rigid_moves.h"
#include "system/text/name_codes.h"

namespace krv {

void ROTGRO(std::span<const int32_t, 2> /*group*/, int32_t /*type*/, std::span<const float, 12> /*transform*/,
            bool /*translate_only*/) {}

void ROTEL(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
           std::span<const float, 12> transform, bool /*translate_only*/) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return;
    int32_t attribute = name_code("POS");
    if (type == kBranchType || type == kHangerType) attribute = end_selector == 1 ? name_code("HPOS") : name_code("TPOS");
    frame_reads::Vector position{};
    if (!frame_reads::three_reals(attribute, position)) return;
    std::array<float, 3> moved{};
    TRAVEC(moved, transform, position);
    bool ok = false;
    BPUTRA(attribute, moved, 3, element, type, ok);
}

}  // namespace krv
