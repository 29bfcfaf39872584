#pragma once
// The planar outline that swept solids are made from: a chain of straight and
// arc spans built from a start point and then closed once. A profile keeps
// per-span circle segment counts, so that spans retracing one another facet
// to the same points, and tells its owners whenever its spans change so that
// they forget what they derived from it.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_item.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_polygon.h"
#include "geometry/values/d2_profile.h"

class GM_Profile final : public GM_Item {
public:
    static constexpr double kCoincidence = 1e-6;
    static constexpr int32_t kStateClosed = 4;
    static constexpr int32_t kStateOutAndBack = 5;
    static constexpr int32_t kStateOpen = 6;
    static constexpr int32_t kStateCrossing = -50;
    // The fewest segments any span is faceted to (a straight one too); the
    // counts a collar shares among its profiles start from it as well.
    static constexpr int32_t kFirstSegmentCount = 8;

    // Open at start with no spans, room for span_count spans.
    GM_Profile(const D2_Point& start, int32_t span_count, double facet_tolerance);
    GM_Profile(int32_t span_count, double facet_tolerance);
    GM_Profile(const GM_Profile& other);

    // Refused with an internal fault on a closed profile or for a value that
    // is not finite. An end within 1e-6 of the last vertex adds no span, but
    // the profile counts as changed either way.
    void addSpan(double bulge, const D2_Point& end);
    // False, with an internal fault, when already closed or for a bulge that
    // is not finite; false without spans. A last vertex within 1e-6 of the
    // first closes the profile without a further span.
    bool close(double bulge);

    bool isClosed() const { return closed_; }
    int32_t numberOfSpans() const { return profile_.numberOfSpans(); }
    // Spans from 1, vertices from 0; std::out_of_range outside the profile.
    D2_Span span(int32_t i) const { return profile_.span(i); }
    const D2_Point& vertex(int32_t i) const { return profile_.vertex(i); }
    const D2_Point& firstVertex() const { return profile_.firstVertex(); }
    const D2_Point& lastVertex() const { return profile_.lastVertex(); }
    const D2_Profile& profile() const { return profile_; }

    void setVertex(int32_t i, const D2_Point& p);
    void setBulge(int32_t i, double bulge);

    // Signed, positive anticlockwise.
    double area() const { return profile_.area(); }
    // The union of the spans' extents along direction; the empty interval
    // (low above high) without spans.
    void extentAlong(const D2_Vector& direction, double centre, double& low, double& high) const;
    // The outline faceted at the facet tolerance, with one mark per outline
    // point: the number of spans ending there, negated at a corner.
    void polygon(D2_Polygon& outline, std::vector<int32_t>& marks);
    // The same points and marks, kept by the profile until its spans, its
    // segment counts or its facet tolerance change, so that an owner
    // faceting again reads them without faceting the spans again. The
    // references last until the next change or call.
    struct FacetedOutline {
        const std::vector<D2_Point>& points;
        const std::vector<int32_t>& marks;
    };
    FacetedOutline facetedOutline();
    // Where this outline's segments cross the other's.
    void crossings(GM_Profile& other, D2_Polygon& points);
    int32_t windingNumber(double x, double y);

    // Counts imposed from outside, indexed by span number (entry 0 unused).
    void setSegmentCounts(const std::vector<int32_t>& counts);
    void forgetSegmentCounts();
    // Forgets the counts, waits for validation and tells every owner.
    void changed();

    int32_t typeCode() const override { return 47; }
    bool isOfType(int32_t code) const override { return code == 47 || GM_Item::isOfType(code); }
    std::string_view shortName() const override { return "prof"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // 6 open, 4 closed without crossing, 5 out and back, -50 crossing.
    void validate() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // A profile grows only through its offset copy.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // An offset copy (gm_profile_offset.cpp): outward by distance, inward
    // when negative. A revolution as owner keeps the outline off the far side
    // of its axis. The facet allowance and minimum size are the solids'.
    GM_Item* createExpandedTree(double distance, int32_t facet_allowance, double minimum_size, int32_t& failure,
                                const GM_Item* owner) override;
    // Moves every span by distance (outward however the outline runs),
    // mitring corners and keeping arcs arcs; with an axis, through
    // gm_offsetPoint. An outline that would no longer be closed and simple
    // stays as it was and failure gains 1 (distance > 0) or 2.
    void offset(double distance, bool has_axis, const D2_Point& axis_origin, double axis_angle, int32_t& failure);

private:
    // The cached tolerance when no outline has been built at the current one.
    static constexpr double kNoTolerance = -999.999;

    void edited();
    void computeSegmentCounts();
    // The outline and marks at the facet tolerance, the points as faceted (an
    // open profile's outline is not closed).
    void buildOutline(std::vector<D2_Point>& outline, std::vector<int32_t>& marks);
    // The same, first forgetting counts made at another tolerance.
    void facetOutline(std::vector<D2_Point>& outline, std::vector<int32_t>& marks);
    // facetOutline's points as a polyline.
    std::unique_ptr<D2_PolyLine> facetedPolyLine(std::vector<int32_t>& marks);
    bool isOutAndBack() const;

    D2_Profile profile_;
    int32_t reservedSpans_;
    bool closed_ = false;
    double cachedTolerance_ = kNoTolerance;
    std::vector<int32_t> segmentCounts_;
    bool countsValid_ = false;
    // facetedOutline's points and marks, at cachedTolerance_ while kept.
    std::vector<D2_Point> keptOutline_;
    std::vector<int32_t> keptMarks_;
    bool outlineKept_ = false;
};

// point moved by displacement; with an axis (through axis_origin, at
// axis_angle degrees from the x axis) a point that would reach or cross it
// is put on it instead.
D2_Point gm_offsetPoint(const D2_Point& point, const D2_Vector& displacement, bool has_axis,
                        const D2_Point& axis_origin, double axis_angle);
