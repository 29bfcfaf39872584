/*
 * Four leaf items each hand their type code, short name, validity, facets and extent to the
 * modeller through the virtual functions of GM_3DGeomPrimitive. The geometry is fixed by the
 * constructor and read back through const accessors, while validate() records a state in the base.
 * Bezier and arc take their facet tolerance from the caller; mark and straight pass a constant
 * instead. Each isOfType() tries its own code first and then asks the base.
 */
#pragma once
// The primitive items that are not solids: a mark (one point), a straight, a
// rational quadratic Bezier and an arc in the item's own XY plane. They have
// no members and never change after creation.
#include <string_view>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_span.h"

class GM_Mark final : public GM_3DGeomPrimitive {
public:
    // The 0.1 goes to the base parameter that GM_Bezier and GM_Arc fill with the caller's facet
    // tolerance.
    explicit GM_Mark(const D3_Point& position) : GM_3DGeomPrimitive(0.1), position_(position) {}

    // The reference points into the item, so it must not be kept after the item is destroyed.
    const D3_Point& position() const { return position_; }

    // The code is written out here and again in isOfType(). Change both together, or the item no
    // longer recognises the code it reports.
    int32_t typeCode() const override { return 42; }
    bool isOfType(int32_t code) const override { return code == 42 || GM_3DGeomPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "mark"; }
    void printOn(std::ostream& os) const override;
    // sizeof covers the inherited fields as well as position_, which is held by value;
    // ownMemoryUse() is added on top of that.
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(*this)) + ownMemoryUse(); }
    void validate() override { setState(gm_state_valid); }
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    D3_Point position_;
};

class GM_Straight final : public GM_3DGeomPrimitive {
public:
    GM_Straight(const D3_Point& p0, const D3_Point& p1) : GM_3DGeomPrimitive(0.1), p0_(p0), p1_(p1) {}

    const D3_Point& p0() const { return p0_; }
    const D3_Point& p1() const { return p1_; }

    int32_t typeCode() const override { return 39; }
    bool isOfType(int32_t code) const override { return code == 39 || GM_3DGeomPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "str"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(*this)) + ownMemoryUse(); }
    // No test is made, so a straight whose two points coincide is valid too, and code using it
    // must cope with zero length.
    void validate() override { setState(gm_state_valid); }
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    D3_Point p0_;
    D3_Point p1_;
};

class GM_Bezier final : public GM_3DGeomPrimitive {
public:
    // All three points have the same type, so the compiler does not notice arguments given in
    // another order than p0, p1, pc. The weight is stored as it comes: a weight of 0 still creates
    // the item, and only validate() turns it down.
    GM_Bezier(const D3_Point& p0, const D3_Point& p1, const D3_Point& pc, double weight, double facet_tolerance)
        : GM_3DGeomPrimitive(facet_tolerance), p0_(p0), p1_(p1), pc_(pc), weight_(weight) {}

    const D3_Point& p0() const { return p0_; }
    const D3_Point& p1() const { return p1_; }
    const D3_Point& pc() const { return pc_; }
    double weight() const { return weight_; }

    int32_t typeCode() const override { return 40; }
    bool isOfType(int32_t code) const override { return code == 40 || GM_3DGeomPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "bez"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(*this)) + ownMemoryUse(); }
    // -84 unless the weight is above 1e-6.
    void validate() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // Halved until the chord error is within the tolerance: 2 to 256 segments.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    D3_Point p0_;
    D3_Point p1_;
    D3_Point pc_;
    double weight_;
};

class GM_Arc final : public GM_3DGeomPrimitive {
public:
    // The tolerance goes straight to the base and the span into span_; neither is checked here.
    GM_Arc(const D2_Span& span, double facet_tolerance) : GM_3DGeomPrimitive(facet_tolerance), span_(span) {}

    const D2_Span& span() const { return span_; }

    int32_t typeCode() const override { return 41; }
    bool isOfType(int32_t code) const override { return code == 41 || GM_3DGeomPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "arc"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(*this)) + ownMemoryUse(); }
    // The span is not inspected, so a valid state says nothing about its shape.
    void validate() override { setState(gm_state_valid); }
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    D2_Span span_;
};

// The extent of a span along the direction (dx, dy), offset by centre.
void gm_spanExtent(const D2_Span& span, const D2_Vector& direction, double centre, double& low, double& high);
