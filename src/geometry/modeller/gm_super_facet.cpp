/*
 * Edits, caches and checks one facet whose uses lie in its owner's shared use array. Each use
 * names an edge and a side, so changing a facet often means changing the edges and the neighbours
 * across them too. The box and plane are worked out on request and dropped when uses are added or
 * removed. Cancelling pairs are taken out one at a time, with the caller's index lists collected
 * again after each, and check() compares the result with what the edges say.
 */
#include "geometry/modeller/gm_super_facet.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <ostream>
#include <utility>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_edge.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/planar/detailed_timing.h"

namespace {

constexpr std::string_view kSuperFacetSource = "GM_SuperFacet";
constexpr int32_t kResolveFault = 648;
constexpr int32_t kFacetIndexFault = 888;
constexpr int32_t kVertexFault = 911;
// A facet of this many uses or more looks its back-and-forth pairs up by
// their ends rather than trying every pair.
constexpr std::size_t kLookedUpUses = 48;
// Uses kept room for in a facet made from its label alone.
constexpr uint32_t kReservedUses = 8;

}  // namespace

GM_SuperFacet::GM_SuperFacet(GM_Facets* owner, int32_t label) : owner_(owner), label_(label) {
    // No use is placed yet, so count_ stays 0 while room_ records the places kept for later
    // additions.
    first_ = owner_->placeUses({}, kReservedUses);
    room_ = kReservedUses;
    if (owner_->pictureStatus()) setProjectionAxes(0, 1);
}

void GM_SuperFacet::countConstruction() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_SuperFacet::GM_SuperFacet(vector<int>,int)", true);
}

int32_t GM_SuperFacet::realLabel() const { return owner_->realLabelOf(label_); }

void GM_SuperFacet::pointsOfUse(int32_t i, D3_Point& from, D3_Point& to, GM_Edge*& edge) const {
    pointsOfUse(i, from, to);
    edge = &edgeOfUse(i);
}

void GM_SuperFacet::collectIndices(std::vector<int32_t>& from, std::vector<int32_t>& to) const {
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        int32_t a = 0;
        int32_t b = 0;
        vertexIndicesOfUse(i, a, b);
        from.push_back(a);
        to.push_back(b);
    }
}

void GM_SuperFacet::collectAll(std::vector<int32_t>& from, std::vector<int32_t>& to,
                               std::vector<D3_Point>& from_points, std::vector<D3_Point>& to_points) const {
    // collectIndices appends, so old entries must go first; otherwise the points below would be
    // taken for them as well.
    from.clear();
    to.clear();
    from_points.clear();
    to_points.clear();
    collectIndices(from, to);
    for (std::size_t k = 0; k < from.size(); ++k) {
        from_points.push_back(owner_->vertex(from[k]));
        to_points.push_back(owner_->vertex(to[k]));
    }
}

void GM_SuperFacet::addEdgeUse(int32_t u) {
    if (count_ == room_) owner_->growUses(first_, count_, room_);
    // usesBegin() is asked for after the growth, since the owner's use array may have moved.
    usesBegin()[count_++] = u;
    dropCaches();
}

void GM_SuperFacet::detachFromEdges() const {
    for (const int32_t u : uses()) {
        GM_Edge& e = owner_->edge(gm_use_edge(u));
        e.removeFacet(e.facet(gm_use_side(u)));
    }
}

void GM_SuperFacet::makeEmpty() {
    // The edges are reached through the uses, so they must be detached before the uses are
    // dropped.
    setIndex(-1);
    clearUses();
}

void GM_SuperFacet::removeUse(int32_t i) {
    int32_t* const begin = usesBegin();
    // The order of the uses is not kept: removing place 0 from 4 6 9 leaves 9 6. Positions held by
    // a caller may be stale afterwards.
    std::swap(begin[i], begin[count_ - 1]);
    --count_;
    dropCaches();
}

int32_t GM_SuperFacet::removeUseByValue(int32_t u) {
    const int32_t* const it = std::find(usesBegin(), usesEnd(), u);
    if (it == usesEnd()) return -1;
    const auto i = static_cast<int32_t>(it - usesBegin());
    removeUse(i);
    return i;
}

int32_t GM_SuperFacet::replaceUseByValue(int32_t u, int32_t v) {
    int32_t* const it = std::find(usesBegin(), usesEnd(), u);
    if (it == usesEnd()) return -1;
    *it = v;
    return static_cast<int32_t>(it - usesBegin());
}

void GM_SuperFacet::swapUses(int32_t i, int32_t j) { std::swap(usesBegin()[i], usesBegin()[j]); }

void GM_SuperFacet::clearUses() {
    count_ = 0;
    dropCaches();
}

bool GM_SuperFacet::resolveCancellingUses(std::vector<int32_t>& from, std::vector<int32_t>& to) {
    // The first pair, by later use then earlier, that runs back and forth;
    // in a large facet through the first use of each pair of ends met.
    std::unordered_map<uint64_t, int32_t> first_use;
    const auto ends_key = [](int32_t start, int32_t end) {
        // The start fills the upper 32 bits and the end the lower, so (1, 2) and (2, 1) give
        // different keys. The casts to unsigned keep a negative index from spilling into the other
        // half.
        return (static_cast<uint64_t>(static_cast<uint32_t>(start)) << 32) | static_cast<uint32_t>(end);
    };
    const auto find_pair = [&](int32_t& i, int32_t& j) {
        if (from.size() >= kLookedUpUses && gm_settings().large_facet_lookups) {
            first_use.clear();
            for (std::size_t a = 0; a < from.size(); ++a) {
                // The reverse is looked up before this use is entered, so a use that starts and
                // ends at one vertex cannot pair with itself.
                const auto back = first_use.find(ends_key(to[a], from[a]));
                if (back != first_use.end()) {
                    i = static_cast<int32_t>(a);
                    j = back->second;
                    return true;
                }
                // emplace leaves an existing entry alone, so the earliest of several equal uses is
                // kept and the pair found is the one the scan below would find.
                first_use.emplace(ends_key(from[a], to[a]), static_cast<int32_t>(a));
            }
            return false;
        }
        for (std::size_t a = 1; a < from.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                if (from[a] == to[b] && to[a] == from[b]) {
                    i = static_cast<int32_t>(a);
                    j = static_cast<int32_t>(b);
                    return true;
                }
            }
        }
        return false;
    };
    bool resolved = false;
    int32_t i = 0;
    int32_t j = 0;
    while (find_pair(i, j)) {
        // i and j are positions in from and to, so these lists must match the uses in order.
        // Removal shuffles the uses, which is why both lists are collected again; each round takes
        // out two uses, so the loop ends.
        resolveUsePair(i, j);
        resolved = true;
        from.clear();
        to.clear();
        collectIndices(from, to);
    }
    return resolved;
}

void GM_SuperFacet::resolveUsePair(int32_t i, int32_t j) {
    const int32_t use_i = use(i);
    const int32_t use_j = use(j);
    // Use i goes first because j < i: the last use then lands at i or nowhere, and j still holds
    // its use. With five uses, i = 4 and j = 1, removing j first would move use i into place 1.
    removeUse(i);
    removeUse(j);
    GM_Edge& r = owner_->edge(gm_use_edge(use_i));
    GM_Edge& r2 = owner_->edge(gm_use_edge(use_j));
    // When both uses lie on the same edge, the facet met itself there and no neighbour needs
    // joining; the edge is just detached below.
    if (&r != &r2) {
        // The facet across r2 runs along r instead, and r now lies between
        // it and the facet across r.
        const int32_t s = r.facet(1 - gm_use_side(use_i));
        const int32_t f = r2.facet(1 - gm_use_side(use_j));
        const int32_t f_use = gm_edge_use(gm_use_edge(use_j), 1 - gm_use_side(use_j));
        // The loop of f keeps its course: if use i runs from 3 to 7, use j runs from 7 to 3, and
        // the other side of j's edge runs from 3 to 7 again, as use_i does.
        if (f < 0 || owner_->facet(f).replaceUseByValue(f_use, use_i) < 0) {
            gm_internal_fault(kSuperFacetSource, kResolveFault);
        }
        r.setFacet(gm_use_side(use_i), f);
        r.type = std::max(r.type, r2.type);
        if (f >= 0 && s >= 0) {
            // The larger real label of the two neighbours wins, so 3 and 5 give 5. With one
            // neighbour its label is taken, and with none the edge keeps its own.
            r.label = std::max(owner_->realLabel(f), owner_->realLabel(s));
        } else if (f >= 0 || s >= 0) {
            r.label = owner_->realLabel(f >= 0 ? f : s);
        }
    }
    // r2 ends with no facet on either side, whether it was replaced by r or is the same edge.
    r2.setFacet(0, -1);
    r2.setFacet(1, -1);
}

const D3_Limits& GM_SuperFacet::computeLimits() const {
    std::optional<D3_Limits>& limits = cache().limits;
    if (!limits) {
        D3_Limits box;
        // Start points are enough, because in closed loops each end point is also the start of a
        // use.
        for (int32_t i = 0; i < numberOfUses(); ++i) box.add(fromPoint(i));
        limits = box;
    }
    return *limits;
}

void GM_SuperFacet::deleteLimits() {
    // Asking for the existing cache avoids making the owner's cache array just to clear an entry.
    if (GM_FacetCache* c = existingCache()) c->limits.reset();
}

const D3_Plane& GM_SuperFacet::computePlane() const {
    std::optional<D3_Plane>& plane = cache().plane;
    if (!plane) {
        const D3_Point q0 = count_ == 0 ? D3_Point() : fromPoint(0);
        D3_Vector n;
        D3_Vector s;
        D3_Point a;
        D3_Point b;
        for (int32_t i = 0; i < numberOfUses(); ++i) {
            pointsOfUse(i, a, b);
            // The cross products add up to a normal of twice the enclosed area, with holes
            // subtracting because they run the other way. A unit square run anticlockwise from the
            // origin gives n = (0, 0, 2) and s = (2, 2, 0), so the plane passes through (0.5, 0.5,
            // 0).
            n += (a - q0).cross(b - q0);
            s += a - q0;
        }
        // Uses that enclose no area leave n zero. This vector is at right angles to s, but is
        // itself zero when s has no x or y part, hence the second fallback.
        if (n.isZero()) n = D3_Vector(s.y(), -s.x(), 0.0);
        if (n.isZero()) n = D3_XAxis;
        // The plane goes through the mean of the start points; an empty facet takes q0 and so
        // avoids dividing by zero.
        const D3_Point through = count_ == 0 ? q0 : q0 + s / static_cast<double>(count_);
        plane = D3_Plane(n, through);
    }
    return *plane;
}

void GM_SuperFacet::deletePlane() {
    if (GM_FacetCache* c = existingCache()) c->plane.reset();
}

void GM_SuperFacet::projectionAxes(int32_t& i, int32_t& j) const {
    // -1 means no axes are chosen yet. Axes given through setProjectionAxes are used as they are,
    // without working out the plane.
    if (axisI_ == -1) {
        int a = 0;
        int b = 0;
        plane().normal().projectionAxes(a, b);
        axisI_ = a;
        axisJ_ = b;
    }
    i = axisI_;
    j = axisJ_;
}

void GM_SuperFacet::setProjectionAxes(int32_t i, int32_t j) {
    axisI_ = i;
    axisJ_ = j;
}

void GM_SuperFacet::dropCaches() {
    if (GM_FacetCache* c = existingCache()) *c = GM_FacetCache();
}

void GM_SuperFacet::check() const {
    if (count_ == 0) return;
    std::ostream& os = gm_listing_stream();
    // The first use sets the facet number that the others must match; the facet's own place in the
    // structure is not compared.
    const int32_t fac_no_a = edgeOfUse(0).facet(gm_use_side(use(0)));
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        const int32_t fac_no_b = edgeOfUse(i).facet(gm_use_side(use(i)));
        if (fac_no_b == fac_no_a) continue;
        os << "SUPERFACET FACET ERROR" << '\n';
        os << "owning facet: ";
        owner_->printOn(os);
        os << '\n';
        os << "sideIndex: " << i << " facNoA: " << fac_no_a << " facNoB: " << fac_no_b << '\n';
        os << "SuperFacet: ";
        printOn(os);
        os << '\n';
        os.flush();
        gm_internal_fault(kSuperFacetSource, kFacetIndexFault);
    }
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    collectIndices(from, to);
    // Sorting makes the test independent of the order of the uses: each vertex must be left as
    // often as it is entered. Uses 1-2, 2-3, 3-1 give 1 2 3 on both sides; without 3-1 they give 1
    // 2 against 2 3.
    std::sort(from.begin(), from.end());
    std::sort(to.begin(), to.end());
    if (from != to) {
        os << "SUPERFACET VERTEX ERROR" << '\n';
        os << "owning facet: ";
        owner_->printOn(os);
        os << '\n';
        os << "SuperFacet: ";
        printOn(os);
        os << '\n';
        os << "catastrophic data error\n";
        os.flush();
        gm_internal_fault(kSuperFacetSource, kVertexFault);
    }
}

void GM_SuperFacet::printOn(std::ostream& os) const {
    os << "GM_SuperFacet[ " << "array(" << count_ << ") [";
    for (const int32_t u : uses()) os << " " << u;
    os << "]" << label_ << "] " << '\n';
}

std::ostream& operator<<(std::ostream& os, const GM_SuperFacet& facet) {
    facet.printOn(os);
    return os;
}
