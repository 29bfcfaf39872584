#pragma once
// Items whose facets come in complex form: the non-solid parts side by side
// as part 0 of a composite and one merged solid as part 1. The base of the
// complex sections, normalised items, combinations and user facets.
#include "geometry/modeller/gm_3d_item.h"

class GM_Complex : public GM_3DItem {
public:
    using GM_3DItem::GM_3DItem;

    bool isOfType(int32_t code) const override { return code == 9 || GM_3DItem::isOfType(code); }
    // An empty composite.
    std::unique_ptr<GM_FacetStructure> newFacetContainer() const override;
};
