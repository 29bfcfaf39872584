#include "geometry/modeller/gm_collar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <set>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/d2_polygon.h"

namespace {

constexpr std::string_view kCollarSource = "GM_Collar";

// One profile's faceted outline as the walls need it: the points without
// the closing copy, and the profile's marks (span ends, negative at
// corners), the closing mark again at the end.
struct CollarOutline {
    std::vector<D2_Point> points;
    std::vector<int32_t> marks;
    bool closed = false;

    int32_t sides() const { return static_cast<int32_t>(points.size()); }
    bool corner(int32_t i) const { return marks[static_cast<std::size_t>(i)] < 0; }
    int32_t spanEnds(int32_t i) const { return std::abs(marks[static_cast<std::size_t>(i)]); }
};

CollarOutline collar_outline_of(GM_Profile& profile) {
    D2_Polygon polygon;
    CollarOutline outline;
    profile.polygon(polygon, outline.marks);
    const int32_t sides = polygon.numberOfSides();
    outline.points.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    for (int32_t i = 0; i < sides; ++i) outline.points.push_back(polygon.vertex(i));
    outline.marks.resize(static_cast<std::size_t>(sides) + 1, 0);
    outline.closed = sides >= 2 && polygon.lastPoint() == polygon.firstPoint();
    // Vertex 0 is also the closing junction, and must wait like it.
    if (outline.closed) outline.marks.front() = outline.marks.back();
    return outline;
}

void reverse(CollarOutline& outline) {
    std::reverse(outline.points.begin() + (outline.points.empty() ? 0 : 1), outline.points.end());
    std::reverse(outline.marks.begin(), outline.marks.end());
}

// One ring of the solid: the vertex at each outline point and the use of
// the edge from each point to the next, running the outline's way.
struct CollarRing {
    std::vector<int32_t> vertices;
    std::vector<int32_t> uses;

    int32_t vertex(int32_t i) const { return vertices[static_cast<std::size_t>(i) % vertices.size()]; }
    int32_t use(int32_t side) const { return uses[static_cast<std::size_t>(side)]; }
};

// The closed ring of an outline at height z: consecutive Visible edges and
// the closing one.
CollarRing closed_ring(GM_Facets& facets, const CollarOutline& outline, double z, int32_t label) {
    CollarRing ring;
    const int32_t n = outline.sides();
    for (const D2_Point& p : outline.points) ring.vertices.push_back(facets.addVertex(p.x(), p.y(), z));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t e = facets.addEdge(ring.vertex(i), ring.vertex(i + 1), label, gm_edge_visible);
        ring.uses.push_back(gm_edge_use(e, 0));
    }
    return ring;
}

// The ring of a top that runs out and back along one path: a point that
// returns to the point before the previous one on the path walks back along
// the edge that led out; any other point is a new vertex. False when the
// walk does not end where it began.
bool out_and_back_ring(GM_Facets& facets, const CollarOutline& outline, double z, int32_t label, CollarRing& ring) {
    struct Step {
        int32_t point;
        int32_t vertex;
        int32_t edge;  // the edge that led here, -1 at the start
    };
    const int32_t n = outline.sides();
    if (n == 0) return false;
    const auto at = [&outline](int32_t i) { return outline.points[static_cast<std::size_t>(i) % outline.points.size()]; };
    std::vector<Step> path{{0, facets.addVertex(at(0).x(), at(0).y(), z), -1}};
    ring.vertices.push_back(path.back().vertex);
    for (int32_t i = 1; i <= n; ++i) {
        const D2_Point p = at(i);
        if (path.size() >= 2 && p.distance(at(path[path.size() - 2].point)) <= GM_Profile::kCoincidence) {
            ring.uses.push_back(gm_edge_use(path.back().edge, 1));
            path.pop_back();
        } else if (i == n) {
            return false;
        } else {
            const int32_t v = facets.addVertex(p.x(), p.y(), z);
            const int32_t e = facets.addEdge(path.back().vertex, v, label, gm_edge_visible);
            ring.uses.push_back(gm_edge_use(e, 0));
            path.push_back({i, v, e});
        }
        if (i < n) ring.vertices.push_back(path.back().vertex);
    }
    return path.size() == 1;
}

// Walks base and top together from their vertex 0, laying a ruling at each
// stop and the facet between it and the previous one. A vertex that stands
// for several span ends waits while the other outline passes as many.
class RulingWalk {
public:
    RulingWalk(GM_Facets& facets, const CollarOutline& base, const CollarRing& base_ring, const CollarOutline& top,
               const CollarRing& top_ring, int32_t label)
        : facets_(facets), b_(base), bRing_(base_ring), t_(top), tRing_(top_ring), label_(label) {}

    // False, with an internal fault, when the marks do not let the walk end.
    bool run() {
        const int32_t l = b_.sides();
        const int32_t m = t_.sides();
        int32_t bc = b_.spanEnds(0) - 1;
        int32_t tc = t_.spanEnds(0) - 1;
        const int32_t first = facets_.addEdge(bRing_.vertex(0), tRing_.vertex(0), label_,
                                              b_.corner(0) && t_.corner(0) ? gm_edge_visible : gm_edge_invisible);
        int32_t previous = first;
        int32_t bi = 0;
        int32_t ti = 0;
        for (int32_t steps = 0; bi < l || ti < m; ++steps) {
            const bool b_moves = bc <= 0;
            const bool t_moves = tc <= 0;
            if (steps > l + m + 2 || (b_moves && bi == l) || (t_moves && ti == m)) {
                gm_internal_fault(kCollarSource, __LINE__);
                return false;
            }
            if (b_moves) bc = b_.spanEnds(++bi);
            if (t_moves) tc = t_.spanEnds(++ti);
            if (t_.marks[static_cast<std::size_t>(ti)] != 0) --bc;
            if (b_.marks[static_cast<std::size_t>(bi)] != 0) --tc;
            // Both waiting at one junction: nothing new to join.
            if (!b_moves && !t_moves) continue;
            int32_t ruling = first;
            if (bi < l || ti < m) {
                const bool b_corner = b_.corner(bi);
                const bool t_corner = t_.corner(ti);
                const bool visible = (b_corner && t_corner) || (b_corner && tc > 0) || (t_corner && bc > 0);
                ruling = facets_.addEdge(bRing_.vertex(bi), tRing_.vertex(ti), label_,
                                         visible ? gm_edge_visible : gm_edge_invisible);
            }
            std::vector<int32_t> loop;
            if (b_moves) loop.push_back(bRing_.use(bi - 1));
            loop.push_back(gm_edge_use(ruling, 0));
            if (t_moves) loop.push_back(tRing_.use(ti - 1) ^ 1);
            loop.push_back(gm_edge_use(previous, 1));
            facets_.addFacet(loop, label_);
            previous = ruling;
        }
        return true;
    }

private:
    GM_Facets& facets_;
    const CollarOutline& b_;
    const CollarRing& bRing_;
    const CollarOutline& t_;
    const CollarRing& tRing_;
    int32_t label_;
};

// The facets a collar can make from outlines of these segment counts: each
// span gives at most its count of segments and its end point.
int64_t facet_bound(const std::vector<int32_t>& counts) {
    int64_t sides = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) sides += static_cast<int64_t>(counts[i]) + 1;
    return 2 * sides + 2;
}

}  // namespace

GM_Collar::GM_Collar(double height, GM_Profile& base, GM_Profile& top)
    : GM_SolidPrimitive(kFacetTolerance), height_(height) {
    gm_make<GM_ProfileInst>(*this, base);
    gm_make<GM_ProfileInst>(*this, top);
}

GM_Collar::GM_Collar(const GM_Collar& other) : GM_SolidPrimitive(other), height_(other.height_) {}

GM_Profile* GM_Collar::baseProfile() const {
    return numberOfMembers() > 0 ? dynamic_cast<GM_Profile*>(&member(0)) : nullptr;
}

GM_Profile* GM_Collar::topProfile() const {
    return numberOfMembers() > 1 ? dynamic_cast<GM_Profile*>(&member(1)) : nullptr;
}

GM_Profile* GM_Collar::otherProfile(const GM_Profile& profile) const {
    return baseProfile() == &profile ? topProfile() : baseProfile();
}

void GM_Collar::validate() {
    GM_Profile* base = baseProfile();
    GM_Profile* top = topProfile();
    if (!gm_validation::positive(height_)) {
        setState(kStateBadHeight);
    } else if (base == nullptr || top == nullptr) {
        setState(kStateBadBase);
    } else if (base->numberOfSpans() != top->numberOfSpans()) {
        setState(kStateSpanCounts);
    } else if (base->state() != GM_Profile::kStateClosed) {
        setState(kStateBadBase);
    } else if (top->state() == GM_Profile::kStateCrossing) {
        setState(kStateCrossingTop);
    } else {
        setState(gm_state_valid);
    }
}

std::vector<int32_t> GM_Collar::harmoniseSegmentCounts() {
    GM_Profile* base = baseProfile();
    if (base == nullptr || topProfile() == nullptr) return {};
    // Every profile reachable through chains of collars.
    std::vector<GM_Profile*> linked{base};
    if (topProfile() != base) linked.push_back(topProfile());
    std::set<const GM_Item*> visited;
    for (std::size_t k = 0; k < linked.size(); ++k) {
        GM_Profile& profile = *linked[k];
        for (int32_t i = 0; i < profile.numberOfOwners(); ++i) {
            const auto* collar = dynamic_cast<const GM_Collar*>(&profile.owner(i));
            if (collar == nullptr || !visited.insert(collar).second) continue;
            GM_Profile* other = collar->otherProfile(profile);
            if (other != nullptr && std::find(linked.begin(), linked.end(), other) == linked.end()) {
                linked.push_back(other);
            }
        }
    }
    // A profile of another span count is ruled by other collars only and
    // keeps its own counts.
    const int32_t n = base->numberOfSpans();
    std::erase_if(linked, [n](const GM_Profile* p) { return p->numberOfSpans() != n; });
    // Spans that retrace one another share their count. Asking each profile
    // its state validates it, so that its outline is then built at the
    // counts given here.
    std::vector<int32_t> partner(static_cast<std::size_t>(n) + 1, 0);
    for (GM_Profile* p : linked) {
        if (p->state() != GM_Profile::kStateClosed) continue;
        for (int32_t i = 1; i <= n; ++i) {
            if (partner[static_cast<std::size_t>(i)] != 0 || p->vertex(i - 1) == p->vertex(i)) continue;
            for (int32_t j = 1; j <= n; ++j) {
                if (partner[static_cast<std::size_t>(j)] == 0 && p->vertex(j - 1) == p->vertex(i) &&
                    p->vertex(j) == p->vertex(i - 1)) {
                    partner[static_cast<std::size_t>(i)] = j;
                    partner[static_cast<std::size_t>(j)] = i;
                    break;
                }
            }
        }
    }
    std::vector<int32_t> counts(static_cast<std::size_t>(n) + 1, GM_Profile::kFirstSegmentCount);
    for (GM_Profile* p : linked) {
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t j = partner[static_cast<std::size_t>(i)];
            const double radius = std::max(p->span(i).radius(), j != 0 ? p->span(j).radius() : 0.0);
            auto& count = counts[static_cast<std::size_t>(i)];
            count = std::max(count, gm_circleSegments(radius, p->facetTolerance()));
        }
    }
    for (GM_Profile* p : linked) p->setSegmentCounts(counts);
    return counts;
}

std::unique_ptr<GM_Facets> GM_Collar::makeFacets(const GM_FacetRequest& request) {
    GM_Profile* base = baseProfile();
    GM_Profile* top = topProfile();
    if (base == nullptr || top == nullptr) {
        gm_internal_fault(kCollarSource, __LINE__);
        return std::make_unique<GM_Facets>();
    }
    const std::vector<int32_t> counts = harmoniseSegmentCounts();
    return gm_facet_guarded(kCollarSource, __LINE__, request, [&] {
        gm_check_facet_budget(facet_bound(counts));
        CollarOutline b = collar_outline_of(*base);
        CollarOutline t = collar_outline_of(*top);
        // An open outline (an open top passes validation) cannot be ruled.
        if (!b.closed || !t.closed) {
            gm_internal_fault(kCollarSource, __LINE__);
            return std::make_unique<GM_Facets>();
        }
        if (base->area() < 0.0) {
            reverse(b);
            reverse(t);
        }
        const int32_t l = b.sides();
        const int32_t m = t.sides();
        const int32_t label = this->label();
        auto facets = std::make_unique<GM_Facets>(l + m + 2, 2 * (l + m), l + m);
        CollarRing top_ring;
        if (top->state() == GM_Profile::kStateClosed) {
            top_ring = closed_ring(*facets, t, height_, label);
            std::vector<int32_t> loop{top_ring.uses.back()};
            loop.insert(loop.end(), top_ring.uses.begin(), top_ring.uses.end() - 1);
            facets->addFacet(loop, label);
        } else if (!out_and_back_ring(*facets, t, height_, label, top_ring)) {
            gm_internal_fault(kCollarSource, __LINE__);
            return std::make_unique<GM_Facets>();
        }
        const CollarRing base_ring = closed_ring(*facets, b, 0.0, label);
        std::vector<int32_t> loop;
        for (auto it = base_ring.uses.rbegin(); it != base_ring.uses.rend(); ++it) loop.push_back(*it ^ 1);
        facets->addFacet(loop, label);
        if (!RulingWalk(*facets, b, base_ring, t, top_ring, label).run()) return std::make_unique<GM_Facets>();
        facets->setNormalisationStage(0);
        return facets;
    });
}

void GM_Collar::memberChanged(GM_Item& member) {
    setState(gm_state_unvalidated);
    auto* profile = dynamic_cast<GM_Profile*>(&member);
    if (profile == nullptr) return;
    GM_Profile* other = otherProfile(*profile);
    if (other != nullptr && other->stateWord() != gm_state_unvalidated) other->changed();
}

void GM_Collar::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    low = std::numeric_limits<double>::max();
    high = -low;
    const D2_Vector across(direction.x(), direction.y());
    double part_low = 0.0;
    double part_high = 0.0;
    if (const GM_Profile* base = baseProfile()) {
        base->extentAlong(across, centre, part_low, part_high);
        low = std::min(low, part_low);
        high = std::max(high, part_high);
    }
    if (const GM_Profile* top = topProfile()) {
        top->extentAlong(across, centre + direction.z() * height_, part_low, part_high);
        low = std::min(low, part_low);
        high = std::max(high, part_high);
    }
}

void GM_Collar::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Collar[height=" << height_ << "\n";
    printTail(os);
}

int32_t GM_Collar::memoryUse() const { return static_cast<int32_t>(sizeof(GM_Collar)) + ownMemoryUse(); }

bool GM_Collar::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_Collar*>(&other);
    return same != nullptr && same->height_ == height_;
}

GM_Item* GM_Collar::copy() const { return gm_make<GM_Collar>(*this); }
