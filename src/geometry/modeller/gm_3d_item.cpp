/*
 * Works out an item's box by kind: sections and normalised items pass on that of their first
 * member, primitives are measured through extentAlong, and other kinds get an internal fault and a
 * default box.
 */
#include "geometry/modeller/gm_3d_item.h"

#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_messages.h"

D3_Limits GM_3DItem::limits(const D3_Transform& transform) {
    if (isOfType(gm_family_section) || isOfType(gm_family_normalised)) {
        if (numberOfMembers() == 0) return {};
        return memberLimits(0, transform);
    }
    if (!isOfType(50)) {
        gm_internal_fault("GM_3DItem", __LINE__);
        return {};
    }
    const D3_Matrix& r = transform.rotation();
    const D3_Vector& shift = transform.shift();
    double low[3];
    double high[3];
    // Row i of the rotation gives coordinate i after placing, and the shift is the centre along
    // it. An unrotated block of lengths 2, 4, 6 shifted by 10 in x gets 9 to 11 on that axis.
    for (int axis = 0; axis < 3; ++axis) {
        const D3_Vector row(r(axis, 0), r(axis, 1), r(axis, 2));
        const double centre = axis == 0 ? shift.x() : axis == 1 ? shift.y() : shift.z();
        extentAlong(row, centre, low[axis], high[axis]);
    }
    D3_Limits box(low[0], high[0], low[1], high[1], low[2], high[2]);
    box.normalise();
    return box;
}

void GM_3DItem::extentAlong(const D3_Vector& /*direction*/, double /*centre*/, double& /*low*/,
                            double& /*high*/) const {
    gm_internal_fault("GM_3DItem", __LINE__);
}

const GM_FacetStructure* GM_3DItem::userFacets() const {
    gm_internal_fault("GM_3DItem", __LINE__);
    return nullptr;
}

std::unique_ptr<GM_FacetStructure> GM_3DGeom::newFacetContainer() const {
    auto facets = std::make_unique<GM_Facets>();
    facets->setKind(0);
    return facets;
}
