#pragma once
// What the four section kinds share; they differ only in their base (the kind
// of item a section is and cuts), type code, names, and the kind of first
// member they take. Member 0 is the item being cut; every later member is a
// cutter (a cut surface or a solid) with its own transform and label map.
#include <cstdint>
#include <ostream>

#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_section.h"
#include "geometry/modeller/gm_set_operation.h"

template <class Base, class Kind>
class GM_SectionKind : public Base {
public:
    GM_SectionKind(int32_t operation, int32_t cut_mode) : Base(0.1), section_(operation, cut_mode) {
        section_.setOwner(*this);
    }
    // Base data, operation and cut mode; no members.
    GM_SectionKind(const GM_SectionKind& other) : Base(other), section_(other.section_) { section_.setOwner(*this); }

    const GM_Section& section() const { return section_; }
    int32_t operation() const { return section_.operation(); }
    int32_t cutMode() const { return section_.cutMode(); }

    int32_t typeCode() const override { return Kind::kTypeCode; }
    bool isOfType(int32_t code) const override {
        return code == Kind::kTypeCode || code == gm_family_section || Base::isOfType(code);
    }
    std::string_view shortName() const override { return Kind::kShortName; }
    // Unlike other items, no owner and member lists and no end of line.
    void printOn(std::ostream& os) const override {
        os << "object " << this->id() << " is " << Kind::kClassName << "[" << section_ << "]";
    }
    int32_t memoryUse() const override { return static_cast<int32_t>(sizeof(Kind)) + this->ownMemoryUse(); }
    void validate() override { this->setState(gm_state_valid); }
    // First the item to be cut, then cut surfaces and solids.
    bool acceptsMember(const GM_Item& member) const override {
        if (this->numberOfMembers() == 0) return member.isOfType(Kind::kFirstMemberKind);
        return member.isOfType(46) || member.isOfType(14);
    }
    bool isEqualTo(const GM_Item& other) const override {
        const auto* same = dynamic_cast<const Kind*>(&other);
        return same != nullptr && same->section_ == section_;
    }
    GM_Item* copy() const override { return gm_make<Kind>(static_cast<const Kind&>(*this)); }
    bool isSubtraction() const override { return section_.operation() == GM_DIFFERENCE; }
    bool isIntersection() const override { return section_.operation() == GM_INTERSECTION; }
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override {
        return section_.calcFacets(request);
    }

private:
    GM_Section section_;
};
