#include "geometry/modeller/gm_intersect.h"

#include <limits>

#include "geometry/modeller/gm_facet_box_index.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/detailed_timing.h"

namespace {

using krv::planar::detailed_timing;

constexpr std::string_view kIntersectSource = "GM_Intersect";
constexpr int32_t kVertexFacetFault = 287;
constexpr int32_t kFacetVertexFault = 462;
constexpr int32_t kEdgeEdgeFault = 389;
constexpr int32_t kEdgeFacetFault = 625;
constexpr int32_t kFacetEdgeFault = 740;

constexpr double kLargest = std::numeric_limits<double>::max();

// The value at offset 0 of a quantity known at offset lo (not positive) and
// at offset hi (positive), starting from the nearer of the two.
double at_zero(double lo, double v_lo, double hi, double v_hi) {
    if (-lo > hi) return v_hi + (v_lo - v_hi) * hi / (hi - lo);
    return v_lo + (v_lo - v_hi) * lo / (hi - lo);
}

// y and z of the segment from lo to hi where the offset along x is 0, with
// the offsets measured from the plane of the straddle test.
void straddle_values(const D3_Point& lo, double a, const D3_Point& hi, double b, double& y, double& z) {
    y = at_zero(a, lo.y(), b, hi.y());
    z = at_zero(a, lo.z(), b, hi.z());
}

// The nearest event with a positive offset and the nearest with one that is
// not positive; a later event replaces a kept one only when strictly nearer.
template <class Where>
struct NearestEvents {
    double above = kLargest;
    Where where_above{};
    double below = -kLargest;
    Where where_below{};

    void keep(double d, const Where& where) {
        if (d > 0.0) {
            if (d < above) {
                above = d;
                where_above = where;
            }
        } else if (d > below) {
            below = d;
            where_below = where;
        }
    }
};

// A facet's box against a point, with the half-open rule of either operand.
bool first_form_box_holds(const D3_Limits& box, double x, double y) {
    return box.minX() <= x && x < box.maxX() && box.minY() <= y && y < box.maxY();
}
bool second_form_box_holds(const D3_Limits& box, double x, double y) {
    return box.minX() < x && x <= box.maxX() && box.minY() < y && y <= box.maxY();
}

// The x-y box of an edge.
struct FlatBox {
    double min_x, max_x, min_y, max_y;
    FlatBox(const D3_Point& a, const D3_Point& b)
        : min_x(min_of(a.x(), b.x())),
          max_x(max_of(a.x(), b.x())),
          min_y(min_of(a.y(), b.y())),
          max_y(max_of(a.y(), b.y())) {}
};

// The facet's side from its loop against the edge's box: whether its x and y
// ranges reach over the box, by the first operand's rule or the second's.
bool first_form_side_reaches(const FlatBox& side, const FlatBox& edge) {
    return side.min_x <= edge.max_x && side.max_x > edge.min_x && side.min_y <= edge.max_y &&
           side.max_y > edge.min_y;
}
bool second_form_side_reaches(const FlatBox& side, const FlatBox& edge) {
    return side.max_x >= edge.min_x && side.min_x < edge.max_x && side.max_y >= edge.min_y &&
           side.min_y < edge.max_y;
}

// The signed count of a facet's projection about p along a vertical ray,
// shared by both forms: straddle gives each side's sign already turned to
// the count's sense and its y and z at p.x; offset gives how far the side
// lies beyond p along the ray.
template <class Straddle, class Offset>
int32_t facet_count(const GM_SuperFacet& f, Straddle straddle, Offset offset, int32_t fault_line, double& height) {
    int32_t count = 0;
    int32_t check = 0;
    NearestEvents<double> events;
    D3_Point from;
    D3_Point to;
    for (int32_t i = 0; i < f.numberOfUses(); ++i) {
        f.pointsOfUse(i, from, to);
        double y = 0.0;
        double z = 0.0;
        const int32_t c = straddle(from, to, y, z);
        if (c == 0) continue;
        check += c;
        const double d = offset(y);
        if (d > 0.0) count += c;
        events.keep(d, z);
    }
    if (check != 0) gm_internal_fault(kIntersectSource, fault_line);
    if (count != 0) height = at_zero(events.below, events.where_below, events.above, events.where_above);
    return count;
}

// Where two segments cross: x, y and the two heights.
struct CrossingPlace {
    double x = 0.0;
    double y = 0.0;
    double z_first = 0.0;
    double z_second = 0.0;
};

// The events of an edge over a facet: where an end of the edge lies over
// it and where the edge passes one of its sides, each with the height d
// between the two there. The edge pierces the facet where d changes sign.
struct PiercingTally {
    int32_t count = 0;
    int32_t check = 0;
    NearestEvents<D3_Point> events;

    void end(int32_t c, double d, const D3_Point& where) {
        check += c;
        if (d > 0.0) count += c;
        events.keep(d, where);
    }
    void side(int32_t g, double d, const D3_Point& where) {
        check -= g;
        if (d > 0.0) count -= g;
        events.keep(d, where);
    }
    // The count, with the crossing where d is 0 set when there is one.
    int32_t finish(int32_t fault_line, double& x, double& y, double& z) const {
        if (check != 0) gm_internal_fault(kIntersectSource, fault_line);
        if (count != 0) {
            x = at_zero(events.below, events.where_below.x(), events.above, events.where_above.x());
            y = at_zero(events.below, events.where_below.y(), events.above, events.where_above.y());
            z = at_zero(events.below, events.where_below.z(), events.above, events.where_above.z());
        }
        return count;
    }
};

}  // namespace

int32_t clashEdVt2D(const D3_Point& p, const D3_Point& a, const D3_Point& b, double& y, double& z) {
    const bool a_beyond = a.x() > p.x();
    const bool b_beyond = b.x() > p.x();
    if (a_beyond == b_beyond) return 0;
    if (b_beyond) {
        straddle_values(a, a.x() - p.x(), b, b.x() - p.x(), y, z);
        return 1;
    }
    straddle_values(b, b.x() - p.x(), a, a.x() - p.x(), y, z);
    return -1;
}

int32_t clashVtEd2D(const D3_Point& a, const D3_Point& b, const D3_Point& p, double& y, double& z) {
    const bool a_before = a.x() < p.x();
    const bool b_before = b.x() < p.x();
    if (a_before == b_before) return 0;
    if (a_before) {
        straddle_values(b, p.x() - b.x(), a, p.x() - a.x(), y, z);
        return 1;
    }
    straddle_values(a, p.x() - a.x(), b, p.x() - b.x(), y, z);
    return -1;
}

int32_t clashVtFc2D(const D3_Point& p, const GM_SuperFacet& f, double& height) {
    return facet_count(
        f,
        [&p](const D3_Point& from, const D3_Point& to, double& y, double& z) {
            return -clashEdVt2D(p, from, to, y, z);
        },
        [&p](double y) { return y - p.y(); }, kVertexFacetFault, height);
}

int32_t clashFcVt2D(const GM_SuperFacet& f, const D3_Point& p, double& height) {
    return facet_count(
        f,
        [&p](const D3_Point& from, const D3_Point& to, double& y, double& z) {
            return clashVtEd2D(from, to, p, y, z);
        },
        [&p](double y) { return p.y() - y; }, kFacetVertexFault, height);
}

namespace {

// One facet's part of the containment number of p, by either rule.
int32_t facet_above(const D3_Point& p, const GM_SuperFacet& f) {
    const D3_Limits& box = f.limits();
    if (!first_form_box_holds(box, p.x(), p.y()) || !(box.maxZ() > p.z())) return 0;
    double height = 0.0;
    const int32_t c = clashVtFc2D(p, f, height);
    return c != 0 && height > p.z() ? c : 0;
}

int32_t facet_below(const GM_SuperFacet& f, const D3_Point& p) {
    const D3_Limits& box = f.limits();
    if (!second_form_box_holds(box, p.x(), p.y()) || !(box.minZ() < p.z())) return 0;
    double height = 0.0;
    const int32_t c = clashFcVt2D(f, p, height);
    return c != 0 && p.z() > height ? -c : 0;
}

}  // namespace

int32_t clashVtSo3D(const D3_Point& p, const GM_Facets& s) {
    const auto scope = detailed_timing<"clashVtSo3D">();
    int32_t containment = 0;
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) containment += facet_above(p, s.facet(i));
    return containment;
}

int32_t clashSoVt3D(const GM_Facets& s, const D3_Point& p) {
    const auto scope = detailed_timing<"clashSoVt3D">();
    int32_t containment = 0;
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) containment += facet_below(s.facet(i), p);
    return containment;
}

// The facets that may be above or below p are those whose x-y boxes hold
// it.
int32_t clashVtSo3D(const D3_Point& p, const GM_Facets& s, GM_FacetBoxIndex& index) {
    const auto scope = detailed_timing<"clashVtSo3D">();
    int32_t containment = 0;
    index.anyOver(p.x(), p.y(), [&](int32_t i) {
        containment += facet_above(p, s.facet(i));
        return false;
    });
    return containment;
}

int32_t clashSoVt3D(const GM_Facets& s, const D3_Point& p, GM_FacetBoxIndex& index) {
    const auto scope = detailed_timing<"clashSoVt3D">();
    int32_t containment = 0;
    index.anyOver(p.x(), p.y(), [&](int32_t i) {
        containment += facet_below(s.facet(i), p);
        return false;
    });
    return containment;
}

int32_t clashEdEd2D(const D3_Point& e0, const D3_Point& e1, const D3_Point& s0, const D3_Point& s1, double& x,
                    double& y, double& z_first, double& z_second) {
    int32_t count = 0;
    int32_t check = 0;
    double above = 0.0;
    double below = 0.0;
    CrossingPlace where_above;
    CrossingPlace where_below;
    // Two segments give at most one event of each kind, so the last one kept
    // is the only one.
    const auto keep = [&](int32_t s, double d, const CrossingPlace& place) {
        if (d > 0.0) {
            count += s;
            above = d;
            where_above = place;
        } else {
            below = d;
            where_below = place;
        }
        check += s;
    };
    for (int end = 0; end < 2; ++end) {
        const D3_Point& p = end == 0 ? e0 : e1;
        double ys = 0.0;
        double zs = 0.0;
        int32_t s = clashEdVt2D(p, s0, s1, ys, zs);
        if (s == 0) continue;
        if (end == 0) s = -s;
        keep(s, ys - p.y(), {p.x(), p.y(), p.z(), zs});
    }
    for (int end = 0; end < 2; ++end) {
        const D3_Point& q = end == 0 ? s0 : s1;
        double ye = 0.0;
        double ze = 0.0;
        int32_t s = clashVtEd2D(e0, e1, q, ye, ze);
        if (s == 0) continue;
        if (end == 0) s = -s;
        keep(s, q.y() - ye, {q.x(), ye, ze, q.z()});
    }
    if (check != 0) gm_internal_fault(kIntersectSource, kEdgeEdgeFault);
    if (count != 0) {
        x = at_zero(below, where_below.x, above, where_above.x);
        y = at_zero(below, where_below.y, above, where_above.y);
        z_first = at_zero(below, where_below.z_first, above, where_above.z_first);
        z_second = at_zero(below, where_below.z_second, above, where_above.z_second);
    }
    return count;
}

int32_t clashEdFc3D(const D3_Point& e0, const D3_Point& e1, const GM_SuperFacet& f, double& x, double& y, double& z) {
    const auto scope = detailed_timing<"clashEdFc3D">();
    const FlatBox edge(e0, e1);
    const D3_Limits& box = f.limits();
    PiercingTally tally;
    for (int end = 0; end < 2; ++end) {
        const D3_Point& p = end == 0 ? e0 : e1;
        if (!first_form_box_holds(box, p.x(), p.y())) continue;
        double h = 0.0;
        const int32_t c = clashVtFc2D(p, f, h);
        if (c != 0) tally.end(end == 1 ? -c : c, h - p.z(), p);
    }
    D3_Point from;
    D3_Point to;
    for (int32_t i = 0; i < f.numberOfUses(); ++i) {
        f.pointsOfUse(i, from, to);
        if (!first_form_side_reaches(FlatBox(from, to), edge)) continue;
        CrossingPlace at;
        const int32_t g = clashEdEd2D(e0, e1, from, to, at.x, at.y, at.z_first, at.z_second);
        if (g != 0) tally.side(g, at.z_second - at.z_first, D3_Point(at.x, at.y, at.z_first));
    }
    return tally.finish(kEdgeFacetFault, x, y, z);
}

int32_t clashFcEd3D(const GM_SuperFacet& f, const D3_Point& e0, const D3_Point& e1, double& x, double& y, double& z) {
    const auto scope = detailed_timing<"clashFcEd3D">();
    const FlatBox edge(e0, e1);
    const D3_Limits& box = f.limits();
    PiercingTally tally;
    D3_Point from;
    D3_Point to;
    for (int32_t i = 0; i < f.numberOfUses(); ++i) {
        f.pointsOfUse(i, from, to);
        if (!second_form_side_reaches(FlatBox(from, to), edge)) continue;
        CrossingPlace at;
        const int32_t g = clashEdEd2D(from, to, e0, e1, at.x, at.y, at.z_first, at.z_second);
        if (g != 0) tally.side(g, at.z_second - at.z_first, D3_Point(at.x, at.y, at.z_first));
    }
    for (int end = 0; end < 2; ++end) {
        const D3_Point& p = end == 0 ? e0 : e1;
        if (!second_form_box_holds(box, p.x(), p.y())) continue;
        double h = 0.0;
        const int32_t c = clashFcVt2D(f, p, h);
        if (c != 0) tally.end(end == 0 ? -c : c, p.z() - h, D3_Point(p.x(), p.y(), h));
    }
    return tally.finish(kFacetEdgeFault, x, y, z);
}
