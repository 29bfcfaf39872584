#pragma once
// Solids made by sweeping closed planar profiles: the first profile is the
// outline, every further one a hole. The base keeps the profiles (through
// profile instances) and the sense in which each runs, which validation
// works out and faceting reads, so validation must follow the last change.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"

class GM_Profile;

class GM_SweptSolid : public GM_SolidPrimitive {
public:
    static constexpr int32_t kTypeCode = 18;
    // Validation states of the swept kinds.
    static constexpr int32_t kStateTooFewSides = -93;
    static constexpr int32_t kStateNoProfile = -94;
    static constexpr int32_t kStateAcrossAxis = -95;
    static constexpr int32_t kStateOpenProfile = -96;
    static constexpr int32_t kStateMisplacedHole = -97;
    static constexpr int32_t kStateCrossingProfiles = -98;
    static constexpr int32_t kStateBadProfile = -99;

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_SolidPrimitive::isOfType(code); }
    // Holes shrink where the solid grows.
    bool isSubtraction() const override { return true; }
    // The profile checks, leaving the first failure's state.
    void validate() override;
    // "GM_SweptSolid[outer is object ..." with the item lists and "]".
    void printOn(std::ostream& os) const override;

    // Appends profile as the next operand (the outline first, then holes) and
    // asks for validation again.
    virtual void addProfileInstance(GM_Profile& profile);

    int32_t numberOfProfiles() const { return numberOfMembers(); }
    GM_Profile& profile(int32_t i) const;
    // 1 when profile i already runs the way faceting wants it (outline
    // anticlockwise, holes clockwise), 0 when it must be reversed; set by
    // validate, one per profile.
    int32_t sense(int32_t i) const;
    const std::vector<int32_t>& senses() const { return senses_; }

protected:
    explicit GM_SweptSolid(double facet_tolerance) : GM_SolidPrimitive(facet_tolerance) {}
    GM_SweptSolid(const GM_SweptSolid& other) = default;

    // The profile checks as a state, recording the senses on the way.
    int32_t sweptValidity();
    // The bytes held besides the object itself: item data and senses.
    int32_t sweptMemoryUse() const;
    // How many points the profile facets into at its own tolerance (one per
    // straight span, an arc's start and the circle's division points inside
    // it), counted in 64 bits from the spans without faceting them, so that
    // a faceting can be refused before it starts.
    static int64_t outlinePointCount(const GM_Profile& profile);

private:
    std::vector<int32_t> senses_;
};
