/*
 * Builds the intersection curve in three stages: it collects points, links them and puts them in
 * chain order. Facets of A and B whose boxes meet are tried both ways, B's edges through A's facet
 * and A's through B's, and a crossing records the facet pair the curve arrives in and the one it
 * goes on in. A point is linked to one whose first pair equals its own second pair. Links are
 * indices into points_, so a point must change place through swap. A budget spent during the facet
 * tests empties the curve.
 */
#include "geometry/modeller/gm_int_curve.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <ostream>

#include <unordered_map>

#include "geometry/modeller/gm_axis_sort.h"
#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_work_budget.h"
#include "geometry/planar/detailed_timing.h"
#include "geometry/values/d3_limits_array.h"

namespace {

using krv::planar::detailed_timing;

constexpr const char* kIntCurveSource = "GM_IntCurve";

// The cast to 32 unsigned bits keeps a facet of -1 from spreading its sign over the upper half:
// (2, -1) gives 0x00000002FFFFFFFF.
uint64_t pair_key(int32_t fa, int32_t fb) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(fa)) << 32) | static_cast<uint32_t>(fb);
}

}  // namespace

void GM_IntCurve::create(GM_Facets& a, GM_Facets& b) {
    GM_WorkBudget unlimited(std::numeric_limits<int64_t>::max());
    create(a, b, unlimited);
}

void GM_IntCurve::create(GM_Facets& a, GM_Facets& b, GM_WorkBudget& budget) {
    const auto scope = detailed_timing<"GM_IntCurve::create">();
    clear();
    if (a.kind() <= 0) return;
    if (a.kind() == 1) createFromCurve(a, b, budget);
    if (budget.spent()) return;
    const D3_Limits& b_box = b.limits();
    if (!a.limits().overlaps(b_box)) return;

    // B's facets in a cell tree, so that each facet of A meets only the
    // facets whose boxes reach it; taken in index order, as a plain scan
    // over B would take them.
    D3_LimitsArray b_facets;
    b_facets.reserve(b.numberOfFacets());
    for (int32_t j = 0; j < b.numberOfFacets(); ++j) b_facets.add(b.facet(j).limits());
    b_facets.formCells();
    std::vector<int32_t> near_facets;
    for (int32_t i = 0; i < a.numberOfFacets(); ++i) {
        GM_SuperFacet& fa = a.facet(i);
        if (!fa.limits().overlaps(b_box)) continue;
        near_facets.clear();
        for (D3_LimitsArrayIterator it(b_facets, fa.limits()); it.more(); it.next()) near_facets.push_back(it.index());
        std::sort(near_facets.begin(), near_facets.end());
        // The charge is 1 plus the uses of both facets for each pair tried: a facet of 4 uses
        // against two of 3 costs 1 + 7 + 7 = 15. It is taken after the work, so one facet of A may
        // overrun the budget.
        int64_t work = 1;
        for (int32_t j : near_facets) {
            GM_SuperFacet& fb = b.facet(j);
            work += fa.numberOfUses() + fb.numberOfUses();
            addPoints(fa, i, fb, j, true);
            addPoints(fb, j, fa, i, false);
        }
        budget.take(work);
        if (budget.spent()) {
            clear();
            return;
        }
    }

    // Each facet pair's leaving and entering points, in index order.
    std::unordered_map<uint64_t, std::vector<int32_t>> leaving;
    // Keyed by the first pair, where the curve arrives; leaving is keyed by the second, where it
    // goes on. Equal keys in the two maps therefore name the ends of links inside one facet pair.
    std::unordered_map<uint64_t, std::vector<int32_t>> entering;
    for (int32_t i = 0; i < count(); ++i) {
        const GM_IntPoint& p = point(i);
        leaving[pair_key(p.secondFacetA, p.secondFacetB)].push_back(i);
        entering[pair_key(p.firstFacetA, p.firstFacetB)].push_back(i);
    }
    std::vector<int32_t> none;
    for (int32_t i = 0; i < count(); ++i) {
        const GM_IntPoint& p = point(i);
        // A facet of -1 means the curve has no pair to go on in, so the point ends its chain.
        // Points from createFromCurve have no facet of A and stay unlinked here.
        if (p.secondFacetA == -1 || p.secondFacetB == -1 || p.next != -1) continue;
        const uint64_t key = pair_key(p.secondFacetA, p.secondFacetB);
        auto from = leaving.find(key);
        if (from == leaving.end() || from->second.empty()) continue;
        auto to = entering.find(key);
        // Each pair is linked once; an uneven pair keeps some points
        // unlinked, and linking them again would change nothing.
        std::vector<int32_t> p_list = std::move(from->second);
        std::vector<int32_t> q_list = to != entering.end() ? std::move(to->second) : none;
        // The empty list makes later points of the same pair skip at the test above.
        from->second.clear();
        linkLists(p_list, q_list);
    }
    reorder();
}

void GM_IntCurve::createFromCurve(GM_Facets& a, GM_Facets& b, GM_WorkBudget& budget) {
    const auto scope = detailed_timing<"GM_IntCurve::createFromCurve">();
    clear();
    const D3_Limits& a_box = a.limits();
    if (!a_box.overlaps(b.limits())) return;
    for (int32_t i = 0; i < b.numberOfFacets(); ++i) {
        GM_SuperFacet& f = b.facet(i);
        if (!f.limits().overlaps(a_box)) continue;
        addPointsFromCurve(f, i, a);
        budget.take(1 + a.numberOfEdges());
        if (budget.spent()) {
            clear();
            return;
        }
    }
}

void GM_IntCurve::addPoints(GM_SuperFacet& f, int32_t a, GM_SuperFacet& g, int32_t b, bool f_belongs_to_a) {
    const auto scope = detailed_timing<"GM_IntCurve::addPoints">();
    const D3_Limits& f_box = f.limits();
    const GM_Facets& g_owner = *g.owner();
    for (int32_t k = 0; k < g.numberOfUses(); ++k) {
        const int32_t u = g.use(k);
        const int32_t e = gm_use_edge(u);
        const GM_Edge& edge = g_owner.edge(e);
        // Each edge once, from the facet on its side 0 when it has one.
        int32_t left = b;
        int32_t right = edge.facet1;
        if (gm_use_side(u) == 1) {
            if (edge.facet0 != -1) continue;
            left = -1;
            right = b;
        }
        const D3_Point& start = g_owner.vertex(edge.start);
        const D3_Point& end = g_owner.vertex(edge.end);
        if (gm_segment_outside(start, end, f_box)) continue;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        // A is passed first whether it gives the facet or the edge. The two forms break ties by
        // opposite half-open rules, so at equal x a point of A counts as lying beyond B's in both.
        // Swapping the arguments would let touching geometry be counted twice or missed.
        const int32_t n = f_belongs_to_a ? clashFcEd3D(f, start, end, x, y, z) : clashEdFc3D(start, end, f, x, y, z);
        if (n == 0) continue;
        GM_IntPoint point;
        point.leaving = n > 0;
        // Take edge 9 of B with facet 4 on side 0 and 6 on side 1, passing through facet 2 of A.
        // With n = 1 near is 4 and far is 6, so the curve arrives in (2, 6) and goes on in (2, 4);
        // n = -1 reverses this. For an edge of A, near becomes the first facet instead.
        const int32_t near = point.leaving ? left : right;
        const int32_t far = point.leaving ? right : left;
        if (f_belongs_to_a) {
            point.firstFacetA = a;
            point.secondFacetA = a;
            point.edgeB = e;
            point.firstFacetB = far;
            point.secondFacetB = near;
        } else {
            point.edgeA = e;
            point.firstFacetA = near;
            point.secondFacetA = far;
            point.firstFacetB = a;
            point.secondFacetB = a;
        }
        point.position = D3_Point(x, y, z);
        // A count of -2 adds two equal points, so that each can carry its own link.
        for (int32_t m = 0; m < std::abs(n); ++m) add(point);
    }
}

void GM_IntCurve::addPointsFromCurve(GM_SuperFacet& f, int32_t a, GM_Facets& curve) {
    const auto scope = detailed_timing<"GM_IntCurve::addPointsFromCurve">();
    const D3_Limits& f_box = f.limits();
    for (int32_t e = 0; e < curve.numberOfEdges(); ++e) {
        const GM_Edge& edge = curve.edge(e);
        const D3_Point& start = curve.vertex(edge.start);
        const D3_Point& end = curve.vertex(edge.end);
        if (gm_segment_outside(start, end, f_box)) continue;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        const int32_t n = clashEdFc3D(start, end, f, x, y, z);
        if (n == 0) continue;
        GM_IntPoint point;
        point.edgeA = e;
        point.firstFacetB = a;
        point.secondFacetB = a;
        point.leaving = n > 0;
        point.position = D3_Point(x, y, z);
        for (int32_t m = 0; m < std::abs(n); ++m) add(point);
    }
}

int32_t GM_IntCurve::add(const GM_IntPoint& point) {
    points_.push_back(std::make_unique<GM_IntPoint>(point));
    return count() - 1;
}

void GM_IntCurve::link(int32_t fa, int32_t fb) {
    std::vector<int32_t> p;
    std::vector<int32_t> q;
    for (int32_t i = 0; i < count(); ++i) {
        const GM_IntPoint& point = *points_[static_cast<std::size_t>(i)];
        if (point.secondFacetA == fa && point.secondFacetB == fb) p.push_back(i);
        if (point.firstFacetA == fa && point.firstFacetB == fb) q.push_back(i);
    }
    linkLists(p, q);
}

// An operand that is not closed can leave a facet pair more often than it
// enters it: only as many pairs as the shorter list holds are linked.
void GM_IntCurve::linkLists(std::vector<int32_t>& p, std::vector<int32_t>& q) {
    if (p.size() != q.size()) gm_internal_fault(kIntCurveSource, 322);
    const std::size_t n = std::min(p.size(), q.size());
    p.resize(n);
    q.resize(n);
    if (n > 1) {
        const auto position_of = [this](int32_t i) -> const D3_Point& { return point(i).position; };
        const int axis = gm_pairing_axis(p, q, position_of);
        gm_sort_along_axis(p, axis, position_of);
        gm_sort_along_axis(q, axis, position_of);
    }
    // Both lists now run along the same axis, so equal positions in them are the two ends of one
    // link.
    for (std::size_t k = 0; k < n; ++k) {
        points_[static_cast<std::size_t>(p[k])]->next = q[k];
        points_[static_cast<std::size_t>(q[k])]->previous = p[k];
    }
}

void GM_IntCurve::reorder() {
    const int32_t n = count();
    int32_t l = -1;
    bool searching = true;
    bool following = false;
    const auto opens_chain = [this](int32_t i) {
        return point(i).firstFacetA == -1 || point(i).firstFacetB == -1;
    };
    // Position k is filled by the point that follows k - 1, else by the next chain opener found by
    // l, else by whatever stands there, which starts a closed chain. A next that is -1 or not
    // above k ends the chain. With links 2 to 0 to 1 and point 2 opening, swap(0, 2) and then
    // swap(1, 2) give the order 2, 0, 1.
    for (int32_t k = 0; k < n; ++k) {
        if (searching && !following) {
            for (++l; l < n && !opens_chain(l); ++l) {
            }
            if (l < n)
                swap(k, l);
            else
                searching = false;
        }
        const int32_t j = point(k).next;
        following = j > k;
        if (following) swap(k + 1, j);
    }
}

// Only the owning pointers change place, so p and q stay bound to their points. The previous
// fields must be set before the exchange and the next fields after it, or neighbours go wrong. For
// swap(1, 2) with 1 linked to 2, p.previous first becomes 2; after the exchange that index finds
// q, whose next becomes 1.
void GM_IntCurve::swap(int32_t i, int32_t j) {
    GM_IntPoint& p = *points_[static_cast<std::size_t>(j)];
    GM_IntPoint& q = *points_[static_cast<std::size_t>(i)];
    if (p.next != -1) points_[static_cast<std::size_t>(p.next)]->previous = i;
    if (q.next != -1) points_[static_cast<std::size_t>(q.next)]->previous = j;
    std::swap(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(j)]);
    if (p.previous != -1) points_[static_cast<std::size_t>(p.previous)]->next = i;
    if (q.previous != -1) points_[static_cast<std::size_t>(q.previous)]->next = j;
}

// All vertices go in before the edges, since a link may point to a later point. Point i becomes
// vertex first + i: with 10 vertices already in s, the link from 2 to 3 becomes the edge from 12
// to 13.
void GM_IntCurve::addTo(GM_Facets& s, int32_t label) const {
    const int32_t first = s.numberOfVertices();
    for (int32_t i = 0; i < count(); ++i) s.addVertex(point(i).position);
    for (int32_t i = 0; i < count(); ++i)
        if (point(i).next != -1) s.addEdge(first + i, first + point(i).next, label, gm_edge_intersection);
}

void GM_IntCurve::printOn(std::ostream& os) const {
    os << "GM_IntCurve[\n";
    for (int32_t i = 0; i < count(); ++i) os << "   " << i << ": " << point(i) << "\n";
    os << "]\n";
}

void GM_IntCurve::print() const { printOn(gm_standard_output()); }

std::size_t GM_IntCurve::memoryUsage() const { return 4 * points_.capacity() + 64 * points_.size(); }

std::ostream& operator<<(std::ostream& os, const GM_IntCurve& curve) {
    curve.printOn(os);
    return os;
}
