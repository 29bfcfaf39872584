#include "geometry/backend/elements/entry_support.h"

#include <algorithm>

#include "geometry/modeller/gm_forms_output.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

void ovx_identity_reals(std::span<float, 12> transform) {
    std::fill(transform.begin(), transform.end(), 0.0F);
    transform[0] = transform[4] = transform[8] = 1.0F;
}

void ovx_list_tree(int32_t id) {
    if (id != 0 && trace_flag<kModelSelectorFlag>() > 0) GMOTRE(id);
}

}  // namespace krv
