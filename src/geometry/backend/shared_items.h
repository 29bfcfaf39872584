#pragma once
// The modelling-library items that every build of the back end may share: an
// identity transform, a null item and the holder, an assembly that holds the
// null item under the transform (so that neither counts as unused). They are
// made together on first need and kept until the library is cleared.
#include <cstdint>

namespace krv {

struct OVX_SharedItems {
    int32_t transform = 0;
    int32_t null_item = 0;
    // 0 until the items are made, and again once they are forgotten.
    int32_t holder = 0;
};

OVX_SharedItems& ovx_shared_items();

// The shared transform's id, making the shared items first when there are none.
int32_t ovx_shared_transform();
// Clears the modelling library, shared items and all.
void ovx_forget_shared_items();

}  // namespace krv
