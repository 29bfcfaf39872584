// Whether a solid structure is a clean closed polyhedron within a distance
// tolerance: no two parts closer than it where they should not touch, every
// facet flat within it, and the inside of every facet loop inside the solid.
#include <cmath>
#include <vector>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_facet_box_index.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d3_limits_array.h"
#include "geometry/values/d3_plane_transform.h"

namespace {

// Checks a structure in stages and returns the code of the first failure, or 1. Vertex pairs,
// vertices against edges and edge pairs are tested over the whole structure. Then each facet is
// tested for flatness, for vertices or edges cutting through its loops, and for solid on its inner
// side. The z order of the vertices and the array of edge boxes are obtained when run starts and
// shared by the later tests.
constexpr int32_t kValid = 1;
// Also the answer when the point just inside a facet is not held by the solid as it should be.
constexpr int32_t kTouching = -75;
constexpr int32_t kNotFlat = -77;

// Positive when b turns left from a.
double cross2(const D2_Vector& a, const D2_Vector& b) { return a.x() * b.y() - a.y() * b.x(); }

// One facet's uses in loop order, with their ends in the facet's own frame:
// x and y in its plane, z the signed distance along its outward normal.
struct FacetLoops {
    // The four arrays run in parallel: entry i of each belongs to the same use.
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    std::vector<D3_Point> local_from;
    std::vector<D3_Point> local_to;

    // The signed crossings of the half-line from p towards +y.
    bool surrounds(const D2_Point& p) const {
        // For the square (0,0), (2,0), (2,2), (0,2) and p = (1,1), the bottom side is met at y = 0
        // and ignored, and the top side at y = 2 adds 1, so p is inside. A hole running the other
        // way cancels the outer loop's count.
        int32_t count = 0;
        for (std::size_t i = 0; i < from.size(); ++i) {
            const D3_Point& a = local_from[i];
            const D3_Point& b = local_to[i];
            // A corner exactly at p.x counts as left. A half-line through a corner is therefore
            // not counted twice, and the division below has a nonzero divisor because the two ends
            // lie on different sides.
            const bool a_right = a.x() > p.x();
            if (a_right == (b.x() > p.x())) continue;
            const double y = a.y() + (b.y() - a.y()) * (p.x() - a.x()) / (b.x() - a.x());
            if (y > p.y()) count += a_right ? 1 : -1;
        }
        return count != 0;
    }
    bool isStartVertex(int32_t v) const {
        for (int32_t s : from) {
            if (s == v) return true;
        }
        return false;
    }
};

// Holds a reference to the structure together with boxes built from it, so the structure must not
// change between construction and the end of run.
class ValidityCheck {
public:
    ValidityCheck(GM_Facets& facets, double t) : s_(facets), t_(t), facetBoxes_(facets) {}

    int32_t run() {
        const std::vector<int32_t>& order = s_.sortedVertices();
        // The boxes must be filled before edgesApart and edgeThrough search them.
        s_.getEdgeLimitsArray(edgeBoxes_);
        if (!verticesApart(order) || !verticesOffEdges(order) || !edgesApart()) return kTouching;
        for (int32_t f = 0; f < s_.numberOfFacets(); ++f) {
            const int32_t result = checkFacet(f, order);
            if (result != kValid) return result;
        }
        return kValid;
    }

private:
    bool verticesApart(const std::vector<int32_t>& order) const {
        for (std::size_t i = 0; i < order.size(); ++i) {
            const D3_Point& c = s_.vertex(order[i]);
            for (std::size_t j = i; j-- > 0;) {
                const D3_Point& g = s_.vertex(order[j]);
                // The order rises in z, so once one vertex lies more than t_ below, all earlier
                // ones do too. For heights 0, 0.5, 0.52 and t_ 0.1, the last vertex is compared
                // with 0.5 and the walk stops at 0.
                if (!(g.z() >= c.z() - t_)) break;
                if (gm_within_box(g, c, t_) && gm_near_point(g, c, t_)) return false;
            }
        }
        return true;
    }

    // Visits the vertices of the box from the highest z down to its bottom.
    template <class Visit>
    bool everyVertexIn(const std::vector<int32_t>& order, const D3_Limits& box, Visit visit) const {
        // Starting below sortPos of the top and stopping under the bottom keeps the walk to the
        // box's range of z. A visit that returns false ends it, and the caller gets that false.
        for (int32_t i = s_.sortPos(box.maxZ()); i-- > 0;) {
            const int32_t v = order[static_cast<std::size_t>(i)];
            const D3_Point& p = s_.vertex(v);
            if (!(p.z() >= box.minZ())) break;
            if (box.contains(p) && !visit(v, p)) return false;
        }
        return true;
    }

    bool verticesOffEdges(const std::vector<int32_t>& order) const {
        for (int32_t e = 0; e < s_.numberOfEdges(); ++e) {
            const GM_Edge& edge = s_.edge(e);
            const D3_Point& a = edge.startPoint();
            const D3_Point& b = edge.endPoint();
            const bool apart = everyVertexIn(order, gm_grown(edge.limits(), t_), [&](int32_t v, const D3_Point& p) {
                // The edge's own ends lie on it, so they are exempt by index. Any other vertex
                // within t_ of the segment fails.
                return v == edge.start || v == edge.end || !gm_near_segment(p, a, b, t_);
            });
            if (!apart) return false;
        }
        return true;
    }

    // Every pair of edges: the boxes only pick out the pairs worth testing.
    bool edgesApart() const {
        for (int32_t k = 0; k < s_.numberOfEdges(); ++k) {
            const GM_Edge& ek = s_.edge(k);
            for (D3_LimitsArrayIterator it(edgeBoxes_, gm_grown(ek.limits(), t_)); it.more(); it.next()) {
                const GM_Edge& el = s_.edge(it.index());
                // Edges with a common vertex are meant to meet there. This also skips the edge
                // itself, which its own grown box finds.
                if (el.start == ek.start || el.start == ek.end || el.end == ek.start || el.end == ek.end) continue;
                D3_Point meeting;
                if (gm_segments_close(el.startPoint(), el.endPoint(), ek.startPoint(), ek.endPoint(), t_, meeting)) {
                    return false;
                }
            }
        }
        return true;
    }

    int32_t checkFacet(int32_t f, const std::vector<int32_t>& order) {
        GM_SuperFacet& facet = s_.facet(f);
        const D3_PlaneTransform frame(facet.plane());
        const D3_Transform& to_local = frame.fromPlane();
        FacetLoops loops;
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
            const int32_t u = facet.use(i);
            const GM_Edge& e = s_.edge(gm_use_edge(u));
            // Side 0 runs along the edge and side 1 against it, so the end of one use is the start
            // of the next in its loop.
            const bool forward = gm_use_side(u) == 0;
            loops.from.push_back(forward ? e.start : e.end);
            loops.to.push_back(forward ? e.end : e.start);
            loops.local_from.push_back(to_local.apply(forward ? e.startPoint() : e.endPoint()));
            loops.local_to.push_back(to_local.apply(forward ? e.endPoint() : e.startPoint()));
        }
        for (const D3_Point& p : loops.local_from) {
            // The negated comparison makes a NaN distance fail as well. Testing starts is enough
            // in a closed loop, where each end is another use's start.
            if (!(std::abs(p.z()) <= t_)) return kNotFlat;
        }
        const D3_Limits box = gm_grown(facet.limits(), t_);
        const bool clear_of_vertices = everyVertexIn(order, box, [&](int32_t v, const D3_Point& p) {
            const D3_Point local = to_local.apply(p);
            // A vertex passes if it is off the plane, is a corner of this facet, or falls outside
            // the loops.
            return !(std::abs(local.z()) <= t_) || loops.isStartVertex(v) || !loops.surrounds(local.xy());
        });
        if (!clear_of_vertices || edgeThrough(loops, box, to_local)) return kTouching;
        return insideIsSolid(loops, frame.toPlane()) ? kValid : kTouching;
    }

    bool edgeThrough(const FacetLoops& loops, const D3_Limits& box, const D3_Transform& to_local) const {
        for (D3_LimitsArrayIterator it(edgeBoxes_, box); it.more(); it.next()) {
            const GM_Edge& edge = s_.edge(it.index());
            // Leaves out the facet's own sides and edges that merely meet one of its corners.
            if (loops.isStartVertex(edge.start) || loops.isStartVertex(edge.end)) continue;
            const D3_Point a = to_local.apply(edge.startPoint());
            const D3_Point b = to_local.apply(edge.endPoint());
            // The ends must lie beyond t_ on opposite sides, so the divisor below cannot be zero
            // for a tolerance of zero or more. Heights 3 and -1 give the fraction 3 / 4 along the
            // edge.
            const bool crosses = (a.z() > t_ && b.z() < -t_) || (a.z() < -t_ && b.z() > t_);
            if (!crosses) continue;
            const D3_Point hit = interpolate(a, b, a.z() / (a.z() - b.z()));
            if (loops.surrounds(hit.xy())) return true;
        }
        return false;
    }

    // Every loop's first convex corner gives a point just inside the facet,
    // which the solid must hold exactly once.
    bool insideIsSolid(const FacetLoops& loops, const D3_Transform& to_world) {
        const std::size_t n = loops.from.size();
        std::vector<bool> done(n, false);
        for (std::size_t first = 0; first < n; ++first) {
            // Each use not yet claimed opens another loop, so holes get a test point of their own.
            if (done[first]) continue;
            const std::vector<std::size_t> loop = chain(loops, first, done);
            D2_Point test;
            if (!convexCornerPoint(loops, loop, test)) continue;
            // z runs along the outward normal, so a negative offset lies on the solid's side. A
            // quarter of the tolerance keeps the point close to the facet.
            const int32_t below = containment(to_world, test, -t_ / 4.0);
            if (below == 1) continue;
            if (below != 0) return false;
            const int32_t above = containment(to_world, test, t_ / 4.0);
            if (above != 0 && above != 1) return false;
        }
        return true;
    }

    static std::vector<std::size_t> chain(const FacetLoops& loops, std::size_t first, std::vector<bool>& done) {
        std::vector<std::size_t> loop{first};
        done[first] = true;
        for (;;) {
            const int32_t end = loops.to[loop.back()];
            std::size_t next = loops.from.size();
            for (std::size_t i = 0; i < loops.from.size(); ++i) {
                // The first unclaimed use that starts where the last one ended is taken. The
                // opening use is already marked, so a closed loop ends on coming back to it.
                if (!done[i] && loops.from[i] == end) {
                    next = i;
                    break;
                }
            }
            if (next == loops.from.size()) return loop;
            done[next] = true;
            loop.push_back(next);
        }
    }

    static bool convexCornerPoint(const FacetLoops& loops, const std::vector<std::size_t>& loop, D2_Point& test) {
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const std::size_t use = loop[k];
            const std::size_t previous = loop[(k + loop.size() - 1) % loop.size()];
            const D2_Point a = loops.local_from[previous].xy();
            const D2_Point v = loops.local_from[use].xy();
            const D2_Point c = loops.local_to[use].xy();
            const D2_Vector d = v - a;
            const D2_Vector e = c - v;
            // Only a left turn has the facet's inside between its two sides; other corners are
            // passed over.
            if (!(cross2(d, e) > 0.0)) continue;
            // The midpoint of v and g must not fall beyond another part of the boundary. For a =
            // (0,0), v = (2,0), c = (2,2), g starts at (1,1) and the test point is (1.5,0.5). If a
            // start lies at (1.5,0.5), inside the triangle and nearer v, g moves there and the
            // test point becomes (1.75,0.25).
            D2_Point g = midpoint(a, c);
            for (const D3_Point& start : loops.local_from) {
                const D2_Point i = start.xy();
                if (cross2(d, i - v) > 0.0 && cross2(e, i - v) > 0.0 && cross2(c - a, g - i) > 0.0) g = i;
            }
            test = midpoint(v, g);
            return true;
        }
        return false;
    }

    int32_t containment(const D3_Transform& to_world, const D2_Point& p, double z) {
        return clashVtSo3D(to_world.apply(D3_Point(p.x(), p.y(), z)), s_, facetBoxes_);
    }

    GM_Facets& s_;
    double t_;
    D3_LimitsArray edgeBoxes_;
    GM_FacetBoxIndex facetBoxes_;
};

}  // namespace

// With no vertices, edges or facets every loop is empty and the result is 1.
int32_t GM_Facets::geometricalValidity(double tolerance) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::geometricalValidity", timing_switches().detailed_timing_on);
    return ValidityCheck(*this, tolerance).run();
}
