/*
 * Makes a small set of modelling-library items on demand and keeps their ids in one static record,
 * where a holder of 0 means they must be made.
 */
#include "geometry/backend/shared_items.h"

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"

namespace krv {

namespace {

constexpr int32_t kAssembly = 0;

}  // namespace

OVX_SharedItems& ovx_shared_items() {
    static OVX_SharedItems record;
    return record;
}

int32_t ovx_shared_transform() {
    OVX_SharedItems& items = ovx_shared_items();
    if (items.holder == 0) {
        items.transform = gm_CreateTransform();
        items.null_item = gm_CreateNull();
        items.holder = gm_CreateCombination(kAssembly);
        gm_AddMember(items.null_item, items.transform, items.holder);
    }
    return items.transform;
}

void ovx_forget_shared_items() {
    // Zeroing the holder is enough: the next ovx_shared_transform call overwrites all three ids.
    ovx_shared_items().holder = 0;
    gm_RemoveAllObjects();
}

}  // namespace krv
