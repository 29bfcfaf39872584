#pragma once
// What the four normalised kinds share: one member, whose facets are handed
// on after both normalisation stages with the item's own tolerances. Each
// kind differs only in its base (the kind of item it stands for), its codes
// and names, and the members it accepts.
#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_object_registry.h"

template <class Kind, class Base>
class GM_NormalisedKind : public Base {
public:
    // The tolerances are set by the creator at once.
    GM_NormalisedKind() : Base(0.1) {}

    double normalisationTolerance() const { return normalisationTolerance_; }
    double tangentTolerance() const { return tangentTolerance_; }
    // Stored unchecked; 0: this is a normalised item.
    int32_t setNormalisationTolerance(double tolerance) override {
        normalisationTolerance_ = tolerance;
        return 0;
    }
    int32_t setTangentTolerance(double tolerance) override {
        tangentTolerance_ = tolerance;
        return 0;
    }

    int32_t typeCode() const override { return Kind::kTypeCode; }
    bool isOfType(int32_t code) const override {
        return code == Kind::kTypeCode || code == gm_family_normalised || Base::isOfType(code);
    }
    std::string_view shortName() const override { return Kind::kShortName; }
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(Kind)) + this->ownMemoryUse(); }
    void validate() override { this->setState(gm_state_valid); }
    // One member of the kind's own family, never a second.
    bool acceptsMember(const GM_Item& member) const override {
        return this->numberOfMembers() == 0 && member.isOfType(Kind::kMemberFamily);
    }
    GM_Item* copy() const override { return gm_make<Kind>(static_cast<const Kind&>(*this)); }

    // The member's own printout inside the item's brackets, then the two
    // tolerances; the item's own lists are left out.
    void printOn(std::ostream& os) const override {
        os << "object " << this->id() << " is " << Kind::kClassName << "[";
        if (this->numberOfMembers() > 0) this->member(0).printOn(os);
        os << normalisationTolerance_ << " " << tangentTolerance_ << "]";
    }

    // A stage already reached by the member's facets is not run again, so
    // an intersection or difference only runs stage 2 here.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override {
        static TimingNode* node = nullptr;
        const TimingScope scope(node, Kind::kTimingName, timing_switches().detailed_timing_on);
        if (this->numberOfMembers() == 0) return Kind::emptyFacets(request);
        std::unique_ptr<GM_FacetStructure> facets = this->getOperandFacets(0, request);
        facets->normalise(normalisationTolerance_, tangentTolerance_, 2);
        return facets;
    }

private:
    double normalisationTolerance_ = 0.0;
    double tangentTolerance_ = 0.0;
};
