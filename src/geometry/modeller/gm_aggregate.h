#pragma once
// Items that group other three-dimensional items without merging them: the
// base of the aggregate sections, normalised items, combinations and user
// facets. Their members' facets are collected as parts of one composite.
#include "geometry/modeller/gm_3d_item.h"

class GM_Aggregate : public GM_3DItem {
public:
    using GM_3DItem::GM_3DItem;

    bool isOfType(int32_t code) const override { return code == 4 || GM_3DItem::isOfType(code); }
    // An empty composite.
    std::unique_ptr<GM_FacetStructure> newFacetContainer() const override;
};
