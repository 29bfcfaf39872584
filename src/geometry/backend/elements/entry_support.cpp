/*
 * Small helpers around the modelling library's objects, where an id of 0 stands for no object and
 * is passed over by the removal and the listing.
 */
#include "geometry/backend/elements/entry_support.h"

#include <algorithm>

#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_output.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

void ovx_identity_reals(std::span<float, 12> transform) {
    std::fill(transform.begin(), transform.end(), 0.0F);
    // Places 0, 4 and 8 are the diagonal of the rotation; the last three reals, the shift, stay 0.
    transform[0] = transform[4] = transform[8] = 1.0F;
}

int32_t ovx_new_transform(const D3_Transform& value) {
    const int32_t transform = gm_CreateTransform();
    gm_SetTransform(transform, value);
    return transform;
}

void ovx_remove_unheld(int32_t item) {
    if (item != 0 && gm_QueryNumberOfOwners(item) == 0) gm_RemoveTree(item);
}

void ovx_list_tree(int32_t id) {
    if (id != 0 && trace_flag<kModelSelectorFlag>() > 0) GMOTRE(id);
}

}  // namespace krv
