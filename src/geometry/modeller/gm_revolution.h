#pragma once
// An outline with holes turned about an axis in its own plane, from the start
// angle to the finish angle (degrees, measured from the profile's plane).
// The axis runs through origin at axis angle degrees from the profile's x
// axis, so 90 means along the profile's y axis.
#include "geometry/modeller/gm_swept_solid.h"
#include "geometry/values/d2_point_vector.h"

class GM_Revolution final : public GM_SweptSolid {
public:
    static constexpr int32_t kTypeCode = 19;
    static constexpr int32_t kStateNotANumber = -85;

    // Faceted at the library's default facet tolerance.
    GM_Revolution(double start_angle, double finish_angle, const D2_Point& origin, double axis_angle,
                  GM_Profile& profile);

    double startAngle() const { return startAngle_; }
    double finishAngle() const { return finishAngle_; }
    const D2_Point& origin() const { return origin_; }
    double axisAngle() const { return axisAngle_; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_SweptSolid::isOfType(code); }
    std::string_view shortName() const override { return "rev"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // Angles and origin must be numbers; then the profile checks, then the
    // outline must have three sides and keep to one side of the axis.
    void validate() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // A revolution keeps its shape: only its profiles grow.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Raw facets (stage 0), to be normalised on demand.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    // Refuses, as running out of memory, a faceting of more facets than the
    // library builds, before any outline is faceted.
    void checkFacetBudget() const;
    // The profile's extent along direction when turned by angle degrees
    // about the axis.
    void turnedExtent(const D3_Vector& direction, double centre, double angle, double& low, double& high) const;

    // The cosines, then the sines, of steps 0 to steps of step radians,
    // worked out for the latest faceting and used again while the step and
    // their number are the same.
    const std::vector<double>& stepTurns(int32_t steps, double step);

    double startAngle_;
    double finishAngle_;
    D2_Point origin_;
    double axisAngle_;
    int32_t turnSteps_ = -1;
    uint64_t turnStep_ = 0;
    std::vector<double> turns_;
};
