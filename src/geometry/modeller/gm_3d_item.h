#pragma once
// Items that live in three dimensions, and the abstract families below them:
// geometry (curves and marks) and solids, each with a primitive branch.
#include "geometry/modeller/gm_item.h"
#include "geometry/values/d3_point_vector.h"

class GM_3DItem : public GM_Item {
public:
    using GM_Item::GM_Item;

    bool isOfType(int32_t code) const override { return code == 3 || GM_Item::isOfType(code); }
    // A primitive's box from its extents along the rows of the rotation.
    D3_Limits limits(const D3_Transform& transform) override;
    virtual std::unique_ptr<GM_FacetStructure> newFacetContainer() const = 0;
    // low and high of direction . p + centre over the item's points.
    virtual void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const;
    // 1: not a normalised item.
    virtual int32_t setNormalisationTolerance(double /*tolerance*/) { return 1; }
    virtual int32_t setTangentTolerance(double /*tolerance*/) { return 1; }
    virtual const GM_FacetStructure* userFacets() const;
};

class GM_3DGeom : public GM_3DItem {
public:
    using GM_3DItem::GM_3DItem;
    bool isOfType(int32_t code) const override { return code == 37 || GM_3DItem::isOfType(code); }
    // Curves and marks have no place in a solid tree.
    GM_Item* copyForSolidTree() const override { return nullptr; }
    std::unique_ptr<GM_FacetStructure> newFacetContainer() const override;
};

class GM_3DGeomPrimitive : public GM_3DGeom {
public:
    using GM_3DGeom::GM_3DGeom;
    bool isOfType(int32_t code) const override { return code == 38 || code == 50 || GM_3DGeom::isOfType(code); }
};

class GM_Solid : public GM_3DItem {
public:
    using GM_3DItem::GM_3DItem;
    bool isOfType(int32_t code) const override { return code == 14 || GM_3DItem::isOfType(code); }
    std::unique_ptr<GM_FacetStructure> newFacetContainer() const override { return std::make_unique<GM_Facets>(); }
    // The target becomes its combination with this solid's facets, placed by
    // transform (none: where they are) and relabelled; a target without
    // vertices stays as it is (gm_solid.cpp).
    void applyAsCutTo(std::unique_ptr<GM_FacetStructure>& target, const D3_Transform* transform, int32_t multiplier,
                      int32_t offset, int32_t operation, int32_t mode, const GM_FacetRequest& request) override;
};

// The solid primitives' geometry (facets, extents, growth) is each kind's
// own; a kind that lacks one gets the item's internal fault.
class GM_SolidPrimitive : public GM_Solid {
public:
    using GM_Solid::GM_Solid;
    bool isOfType(int32_t code) const override { return code == 16 || code == 50 || GM_Solid::isOfType(code); }
};
