#pragma once
// The curve along which the boundaries of two facet structures A and B meet,
// as a list of owned intersection points linked into chains: each link runs
// inside one facet of A and one facet of B. A short-lived work object of one
// set operation.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_int_point.h"

class GM_Facets;
class GM_SuperFacet;
class GM_WorkBudget;

class GM_IntCurve {
public:
    // Replaces the curve by the intersection curve of A and B: linked, and
    // reordered so that the points of a chain follow one another. The work
    // of trying the facets of one against the other is taken from the
    // budget; once it is spent the curve is left empty.
    void create(GM_Facets& a, GM_Facets& b, GM_WorkBudget& budget);
    // The same without a limit.
    void create(GM_Facets& a, GM_Facets& b);
    // Replaces the curve by the points where the edges of the curve
    // structure A pass through the facets of B (never linked).
    void createFromCurve(GM_Facets& a, GM_Facets& b, GM_WorkBudget& budget);
    // Adds the points where the edges of G (index b) pass through F (index a).
    void addPoints(GM_SuperFacet& f, int32_t a, GM_SuperFacet& g, int32_t b, bool f_belongs_to_a);
    // Adds the points where the edges of the curve structure A pass through
    // F, facet a of B.
    void addPointsFromCurve(GM_SuperFacet& f, int32_t a, GM_Facets& curve);

    // Links the points that leave the facet pair (fa, fb) to those that
    // enter it, in order along the line they share.
    void link(int32_t fa, int32_t fb);
    // Places each chain's points one after another, open chains first.
    void reorder();
    // Exchanges two points, keeping every next and previous pointing at the
    // same points.
    void swap(int32_t i, int32_t j);

    void clear() { points_.clear(); }
    int32_t count() const { return static_cast<int32_t>(points_.size()); }
    const GM_IntPoint& point(int32_t i) const { return *points_[static_cast<std::size_t>(i)]; }
    // Appends a point and answers its index.
    int32_t add(const GM_IntPoint& point);

    // For inspection: every point as a vertex of s, every link as an edge of
    // type 0 with the label.
    void addTo(GM_Facets& s, int32_t label) const;
    void printOn(std::ostream& os) const;
    // printOn to the standard output.
    void print() const;
    std::size_t memoryUsage() const;

private:
    void linkLists(std::vector<int32_t>& p, std::vector<int32_t>& q);

    std::vector<std::unique_ptr<GM_IntPoint>> points_;
};

std::ostream& operator<<(std::ostream& os, const GM_IntCurve& curve);
