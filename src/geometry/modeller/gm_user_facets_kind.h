#pragma once
// What the four user-facet kinds share: each holds a finished facet structure
// in place of members, the facets of some item as they were when it was made,
// and never changes afterwards. They differ in their base (the kind of item
// they stand for), type code, names, and the test of the structure they take.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>

#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_object_registry.h"

template <class Base, class Kind>
class GM_UserFacetsKind : public Base {
public:
    // Takes the structure over; a null one stands for the kind's empty
    // container. The kind's test of the structure follows in its constructor.
    explicit GM_UserFacetsKind(std::unique_ptr<GM_FacetStructure> facets)
        : Base(0.1), facets_(facets ? std::move(facets) : Base::newFacetContainer()) {}
    // Base data and a deep copy of the structure.
    GM_UserFacetsKind(const GM_UserFacetsKind& other) : Base(other), facets_(other.facets_->copy()) {}

    int32_t typeCode() const override { return Kind::kTypeCode; }
    bool isOfType(int32_t code) const override {
        return code == Kind::kTypeCode || code == gm_family_user_facets || Base::isOfType(code);
    }
    std::string_view shortName() const override { return Kind::kShortName; }
    // "object 7 is GM_SolidUserFacets" and nothing more.
    void printOn(std::ostream& os) const override { os << "object " << this->id() << " is " << Kind::kClassName; }
    int32_t memoryUse() const override {
        const int64_t total = static_cast<int64_t>(sizeof(Kind)) + this->ownMemoryUse() + facets_->memoryUsage();
        return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    }
    void validate() override { this->setState(gm_state_valid); }
    D3_Limits limits(const D3_Transform& transform) override { return facets_->transformedLimits(transform); }
    // The same kind holding an equal structure.
    bool isEqualTo(const GM_Item& other) const override {
        const auto* same = dynamic_cast<const Kind*>(&other);
        return same != nullptr && same->facets_->isEqual(*facets_);
    }
    GM_Item* copy() const override { return gm_make<Kind>(static_cast<const Kind&>(*this)); }
    // A copy of the held structure, with a surface list exactly when the
    // request wants one; the held structure stays as it is.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override {
        std::unique_ptr<GM_FacetStructure> facets = facets_->copy();
        if (request.wantsSurfaces()) {
            facets->keepSurfaces();
        } else {
            facets->dropSurfaces();
        }
        return facets;
    }
    // The held structure itself: the item keeps it.
    const GM_FacetStructure* userFacets() const override { return facets_.get(); }

protected:
    const GM_FacetStructure& heldFacets() const { return *facets_; }

private:
    std::unique_ptr<GM_FacetStructure> facets_;
};
