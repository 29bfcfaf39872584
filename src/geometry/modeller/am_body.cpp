#include "geometry/modeller/am_body.h"

#include <cstddef>
#include <unordered_map>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/planar/d2_poly_set.h"
#include "geometry/values/d3_transform.h"

namespace {

bool drawn(GM_EdgeType type) {
    return type != gm_edge_invisible && type != gm_edge_invisible_silhouette && type != gm_edge_back_invisible;
}

// The sides of one facet not yet taken by a loop: where each runs in the
// facet's projection and the co-edge that runs along it. A side is found
// by its two ends exactly; of equal sides the first in list order is taken,
// and taking one moves the last into its place, as a plain list would. The
// map keeps, per pair of ends, the positions holding it, so a loop of n
// corners costs n look-ups rather than n passes over the list.
class PendingSides {
public:
    void add(const D2_Point& from, const D2_Point& to, AM_CoEdge* coEdge) {
        const std::size_t at = entries_.size();
        entries_.push_back({{from, to}, coEdge});
        positions_[entries_.back().ends].push_back(at);
    }

    // The co-edge of the first side from from to to, taken out; none when no
    // side runs so.
    AM_CoEdge* take(const D2_Point& from, const D2_Point& to) {
        const auto found = positions_.find(Ends{from, to});
        if (found == positions_.end() || found->second.empty()) return nullptr;
        std::vector<std::size_t>& held = found->second;
        auto first = held.begin();
        for (auto p = held.begin(); p != held.end(); ++p) {
            if (*p < *first) first = p;
        }
        const std::size_t at = *first;
        held.erase(first);
        AM_CoEdge* taken = entries_[at].coEdge;
        const std::size_t last = entries_.size() - 1;
        if (at != last) {
            std::vector<std::size_t>& moved = positions_[entries_[last].ends];
            for (std::size_t& p : moved) {
                if (p == last) p = at;
            }
            entries_[at] = entries_[last];
        }
        entries_.pop_back();
        return taken;
    }

private:
    struct Ends {
        D2_Point from;
        D2_Point to;
        bool operator==(const Ends& other) const { return from == other.from && to == other.to; }
    };
    struct EndsHash {
        std::size_t operator()(const Ends& e) const {
            // Adding 0.0 makes -0.0 hash as 0.0, which it equals.
            std::size_t h = 0;
            for (const double v : {e.from.x(), e.from.y(), e.to.x(), e.to.y()}) {
                h = h * 1000003u ^ std::hash<double>{}(v + 0.0);
            }
            return h;
        }
    };
    struct Entry {
        Ends ends;
        AM_CoEdge* coEdge;
    };

    std::vector<Entry> entries_;
    std::unordered_map<Ends, std::vector<std::size_t>, EndsHash> positions_;
};

D2_Point projected(const D3_Point& p, int32_t u, int32_t v) { return D2_Point(p.component(u), p.component(v)); }

// A loop of the face from one polygon of a region, each side found among the
// facet's pending sides.
void make_loop(AM_Face& face, const D2_LabelledPolygon& polygon, PendingSides& pending) {
    const int32_t n = polygon.numberOfVertices();
    AM_Loop& loop = face.addLoop(n);
    for (int32_t i = 1; i <= n; ++i) {
        AM_CoEdge* coEdge = pending.take(polygon.vertex(i - 1), polygon.vertex(i % n));
        if (coEdge == nullptr) {
            gm_internal_fault("AM_Loop", 53);
            return;
        }
        if (i == 1) loop.setFirstCoEdge(coEdge);
        coEdge->linkInto(&loop);
    }
}

// Whether the facet's uses form one closed chain whose corners, projected,
// are distinct points: every corner then has one side leaving it, so the
// polygon set would give one region whose one polygon is the chain itself,
// starting at the first use. Up to 16 corners are compared pairwise; larger
// facets go the general way.
bool is_simple_chain(const GM_Facets& facets, const GM_SuperFacet& facet, int32_t u, int32_t v) {
    constexpr int32_t kLargest = 16;
    const int32_t n = facet.numberOfUses();
    if (n < 3 || n > kLargest) return false;
    D2_Point corners[kLargest];
    int32_t from[kLargest];
    int32_t to[kLargest];
    for (int32_t i = 0; i < n; ++i) {
        if (gm_use_edge(facet.use(i)) < 0 || gm_use_edge(facet.use(i)) >= facets.numberOfEdges()) return false;
        facet.vertexIndicesOfUse(i, from[i], to[i]);
        if (from[i] < 0 || from[i] >= facets.numberOfVertices()) return false;
        corners[i] = projected(facets.vertex(from[i]), u, v);
    }
    for (int32_t i = 0; i < n; ++i) {
        if (to[i] != from[(i + 1) % n]) return false;
        for (int32_t j = 0; j < i; ++j) {
            if (corners[i] == corners[j]) return false;
        }
    }
    return true;
}

}  // namespace

AM_Body::AM_Body(const GM_Facets& facets) {
    if (facets.normalisationStage() == 0) gm_internal_fault("AM_Body", 30);

    for (int32_t i = 0; i < facets.numberOfVertices(); ++i) {
        vertices_.emplace_back(this, i, facets.vertex(i));
    }
    for (int32_t i = 0; i < facets.numberOfEdges(); ++i) {
        const GM_Edge& e = facets.edge(i);
        // An index outside the vertices throws, and the call frame reports it.
        AM_Vertex* start = &vertices_.at(static_cast<std::size_t>(e.start));
        AM_Vertex* end = &vertices_.at(static_cast<std::size_t>(e.end));
        edges_.emplace_back(this, start, end, drawn(e.type));
    }
    if (facets.hasSurfaces()) {
        for (int32_t i = 0; i < facets.numberOfSurfaces(); ++i) {
            const GM_Surface& s = facets.surface(i);
            surfaces_.emplace_back(this, s.type, s.point, s.direction);
        }
    }
    buildFaces(facets);
}

void AM_Body::buildFaces(const GM_Facets& facets) {
    for (int32_t f = 0; f < facets.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = facets.facet(f);
        int32_t u = 0;
        int32_t v = 0;
        facet.projectionAxes(u, v);
        const D3_Plane& plane = facet.plane();
        const int32_t label = facets.realLabel(f);
        AM_Surface* surface = nullptr;
        if (facets.hasSurfaces() && facet.label() >= 0 && facet.label() < numberOfSurfaces()) {
            surface = &surfaces_[static_cast<std::size_t>(facet.label())];
        }
        auto new_face = [&] {
            AM_Face& face = faces_.emplace_back(this, plane, label, surface);
            if (surface != nullptr) surface->addFace(&face);
            return &face;
        };

        if (is_simple_chain(facets, facet, u, v)) {
            AM_Loop& loop = new_face()->addLoop(facet.numberOfUses());
            for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
                AM_Edge& edge = edges_.at(static_cast<std::size_t>(gm_use_edge(facet.use(i))));
                AM_CoEdge* coEdge = gm_use_side(facet.use(i)) == 0 ? edge.coEdgeA() : edge.coEdgeB();
                if (i == 0) loop.setFirstCoEdge(coEdge);
                coEdge->linkInto(&loop);
            }
            continue;
        }

        D2_PolySet set;
        PendingSides pending;
        for (const int32_t use : facet.uses()) {
            const int32_t e = gm_use_edge(use);
            AM_Edge& edge = edges_.at(static_cast<std::size_t>(e));
            const GM_Edge& source = facets.edge(e);
            const bool forward = gm_use_side(use) == 0;
            const D2_Point from = projected(facets.vertex(forward ? source.start : source.end), u, v);
            const D2_Point to = projected(facets.vertex(forward ? source.end : source.start), u, v);
            set.addSide(from, to, 0);
            pending.add(from, to, forward ? edge.coEdgeA() : edge.coEdgeB());
        }
        set.formRegions();
        if (!set.isValid()) gm_internal_fault("AM_Body", 111);

        for (int32_t r = 0; r < set.numberOfRegions(); ++r) {
            const D2_LabelledRegion& region = set.region(r);
            AM_Face& face = *new_face();
            if (region.outer().numberOfVertices() > 0) make_loop(face, region.outer(), pending);
            for (int32_t h = 0; h < region.numberOfInners(); ++h) make_loop(face, region.inner(h), pending);
        }
    }
}

AM_Body::~AM_Body() {
    while (!surfaces_.empty()) surfaces_.pop_back();
    while (!faces_.empty()) faces_.pop_back();
    while (!edges_.empty()) edges_.pop_back();
    while (!vertices_.empty()) vertices_.pop_back();
}

bool AM_Body::transform(const D3_Transform& t) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::transform", timing_switches().detailed_timing_on);
    if (!t.isOrthogonal(0.001) || t.determinant() <= 0.0) return false;
    for (AM_Vertex& vertex : vertices_) vertex.setPoint(t.apply(vertex.point()));
    for (AM_Face& face : faces_) {
        D3_Plane plane = face.plane();
        if (t.applyToPlane(plane)) {
            face.setPlane(plane);
        } else {
            gm_internal_fault("AM_Face", 56);
        }
    }
    for (AM_Surface& surface : surfaces_) {
        surface.setPlacement(t.apply(surface.point()), t.applyToVector(surface.direction()));
    }
    return true;
}

namespace {

template <class Part>
int32_t position_in(const std::deque<Part>& list, const Part* part) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (&list[i] == part) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

int32_t AM_Body::indexOf(const AM_Vertex* vertex) const { return position_in(vertices_, vertex); }
int32_t AM_Body::indexOf(const AM_Edge* edge) const { return position_in(edges_, edge); }
int32_t AM_Body::indexOf(const AM_Face* face) const { return position_in(faces_, face); }
int32_t AM_Body::indexOf(const AM_Surface* surface) const { return position_in(surfaces_, surface); }

int64_t AM_Body::memoryUsage() const {
    // A slot per part stands for the list's share of it.
    int64_t total = static_cast<int64_t>(sizeof(AM_Body));
    total += static_cast<int64_t>((vertices_.size() + edges_.size() + faces_.size() + surfaces_.size()) *
                                  sizeof(void*));
    for (const AM_Vertex& v : vertices_) total += v.memoryUsage();
    for (const AM_Edge& e : edges_) total += e.memoryUsage();
    for (const AM_Face& f : faces_) total += f.memoryUsage();
    for (const AM_Surface& s : surfaces_) total += s.memoryUsage();
    return total;
}
