// Normalisation of a facet structure. Stage 1 repairs the topology within a
// distance tolerance: vertices that coincide merge, edges split where other
// vertices or edges touch them, back-and-forth uses cancel, inside-out parts
// of a facet become facets of their own, coplanar neighbours of one label
// merge, and coplanar facets facing each other exchange the parts they share
// so that those parts cancel. Stage 2 decides which edges that a set
// operation laid down are drawn.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_interval_bands.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_vertex_grid.h"
#include "geometry/modeller/gm_winding_index.h"
#include "geometry/values/d3_transform.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// The places the library has always reported these faults from.
constexpr int32_t kFaultMissingUse = 2134;
constexpr int32_t kFaultCrackedPoint = 2489;
constexpr int32_t kFaultTooManyComparisons = 2540;

// A facet of this many sides or more finds the sides near a point or a side
// through bands of their coordinates rather than by trying each.
constexpr int32_t kBandedSides = 48;

// Facets facing each other closer than this to head-on cancel.
constexpr double kOppositeAngle = 175.0;  // degrees
// Neighbours merge only when their normals are this close.
constexpr double kMergeDot = 0.5;

// The four parallel lists of a facet's uses in loop order; segment k is
// entry k of each.
struct LoopLists {
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    std::vector<D3_Point> fromPoints;
    std::vector<D3_Point> toPoints;

    void collect(const GM_SuperFacet& facet) { facet.collectAll(from, to, fromPoints, toPoints); }
    int32_t size() const { return static_cast<int32_t>(from.size()); }
};

// A segment picked out of one of two facets: which facet, its position in
// that facet's uses and its two vertex indices.
struct PickedSegment {
    int32_t facet;
    int32_t position;
    int32_t from;
    int32_t to;
};

// Keeps the segments that lie on closed chains (a segment's end leads, over
// picked segments, back to its start); those on open chains go. Also when
// only one or two were picked: they bound no region, and moving them would
// tear a thin wedge apart at its sharp edge.
void keep_closed_chains(std::vector<PickedSegment>& picked) {
    std::vector<PickedSegment> kept;
    std::vector<int32_t> reached;
    std::vector<int32_t> frontier;
    for (const PickedSegment& segment : picked) {
        reached.assign(1, segment.to);
        frontier.assign(1, segment.to);
        bool closed = segment.to == segment.from;
        while (!closed && !frontier.empty()) {
            const int32_t vertex = frontier.back();
            frontier.pop_back();
            for (const PickedSegment& next : picked) {
                if (next.from != vertex || std::find(reached.begin(), reached.end(), next.to) != reached.end()) continue;
                if (next.to == segment.from) {
                    closed = true;
                    break;
                }
                reached.push_back(next.to);
                frontier.push_back(next.to);
            }
        }
        if (closed) kept.push_back(segment);
    }
    picked.swap(kept);
}

// The boxes cancellation recorded for the facets, with the union of every
// box recorded for each run of 16 consecutive facets, of 16 such runs, and
// so on. A facet's box only ever moves inside its runs' unions, so a run
// whose union a box misses holds no facet it can meet: the earlier facets a
// facet is compared with are found without looking at each of them, while
// their order stays that of their indices.
class RecordedBoxes {
public:
    explicit RecordedBoxes(std::size_t room) { boxes_.reserve(room); }

    const D3_Limits& operator[](int32_t f) const { return boxes_[static_cast<std::size_t>(f)]; }

    void set(int32_t f, const D3_Limits& box) {
        const auto at = static_cast<std::size_t>(f);
        if (boxes_.size() <= at) boxes_.resize(at + 1);
        boxes_[at] = box;
        for (std::size_t level = 0; level < kLevels; ++level) {
            std::vector<D3_Limits>& unions = runs_[level];
            const std::size_t run = at >> (kRunBits * (level + 1));
            if (unions.size() <= run) unions.resize(run + 1);
            unions[run].add(box);
        }
    }
    void empty(int32_t f) { boxes_[static_cast<std::size_t>(f)] = D3_Limits(); }

    // The first facet from `from` on and before `end` whose box meets box;
    // every box looked at on the way is counted in tests.
    int32_t next(int32_t from, int32_t end, const D3_Limits& box, int64_t& tests) const {
        auto f = static_cast<std::size_t>(std::max(from, 0));
        const auto stop = static_cast<std::size_t>(std::max(end, 0));
        // Where the run found to meet the box ends, at each level.
        std::array<std::size_t, kLevels> met_to{};
        while (f < stop) {
            bool skipped = false;
            for (std::size_t level = kLevels; level-- > 0 && !skipped;) {
                if (f < met_to[level]) continue;
                const std::size_t bits = kRunBits * (level + 1);
                const std::size_t run_end = ((f >> bits) + 1) << bits;
                ++tests;
                if (runs_[level][f >> bits].overlaps(box)) {
                    met_to[level] = run_end;
                } else {
                    f = run_end;
                    skipped = true;
                }
            }
            if (skipped) continue;
            ++tests;
            if (boxes_[f].overlaps(box)) return static_cast<int32_t>(f);
            ++f;
        }
        return end;
    }

private:
    static constexpr std::size_t kRunBits = 4;
    static constexpr std::size_t kLevels = 4;

    std::vector<D3_Limits> boxes_;
    std::array<std::vector<D3_Limits>, kLevels> runs_;
};

D3_Point midpoint_of(const D3_Point& a, const D3_Point& b) {
    return D3_Point((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0, (a.z() + b.z()) / 2.0);
}

// The steps of stage 1 on one structure at one tolerance.
class Normaliser {
public:
    Normaliser(GM_Facets& facets, double tolerance) : s_(facets), t_(tolerance) {}

    bool adjustVertices();
    // The merges of adjustVertices by its sweep, false once it has taken
    // more steps than it may; and the same merges found through cells.
    bool sweepMerges(const std::vector<int32_t>& order, std::vector<int32_t>& target, int64_t steps) const;
    bool cellMerges(const std::vector<int32_t>& order, std::vector<int32_t>& target) const;
    bool crackEdgesOfFacet(int32_t f, LoopLists& lf, int32_t g, LoopLists& lg);
    void doEdgeCracking();
    // False when the structure took more comparisons than it may.
    bool doFacetCancellation(int32_t first, int32_t end);

private:
    struct Crack {
        int32_t edge;
        int32_t vertex;
    };

    void splitEdge(int32_t e, std::vector<int32_t>& at);
    void resolveFacet(int32_t f, LoopLists& lf);
    bool separateInsideOutPart(int32_t f, const LoopLists& lf);
    bool mergeNeighbour(int32_t f);
    bool cancelFacets(int32_t f, LoopLists& lf, int32_t w, LoopLists& lw);
    // 1 shared (the other facet runs it backwards), 2 inside the other, 0
    // neither, -1 off the other's plane.
    std::vector<int32_t> classify(const LoopLists& lx, int32_t y, const LoopLists& ly, int32_t ai, int32_t aj) const;
    // Every use of from joins to, whose index its edges now name.
    void moveAllUses(int32_t from, int32_t to);
    void moveUse(int32_t from, int32_t position, int32_t to);
    void dropFacetCaches(int32_t f);

    GM_Facets& s_;
    double t_;
    GM_VertexGrid grid_;
};

void Normaliser::dropFacetCaches(int32_t f) {
    if (f < 0) return;
    s_.facet(f).deleteLimits();
    s_.facet(f).deletePlane();
}

void Normaliser::moveUse(int32_t from, int32_t position, int32_t to) {
    GM_SuperFacet& source = s_.facet(from);
    const int32_t u = source.use(position);
    source.removeUse(position);
    s_.facet(to).addEdgeUse(u);
    s_.edge(gm_use_edge(u)).setFacet(gm_use_side(u), to);
}

void Normaliser::moveAllUses(int32_t from, int32_t to) {
    GM_SuperFacet& source = s_.facet(from);
    GM_SuperFacet& target = s_.facet(to);
    for (int32_t i = 0; i < source.numberOfUses(); ++i) {
        const int32_t u = source.use(i);
        target.addEdgeUse(u);
        s_.edge(gm_use_edge(u)).setFacet(gm_use_side(u), to);
    }
    source.clearUses();
}

// Whether vertex c merges into the representative g.
bool merges_into(const D3_Point& pg, const D3_Point& pc, double t) {
    return std::abs(pg.x() - pc.x()) <= t && std::abs(pg.y() - pc.y()) <= t && gm_near_point(pg, pc, t);
}

// The steps the plain sweep of adjustVertices may take before the vertices
// are looked for through cells: a few for each vertex, enough for any
// structure whose z bands hold few vertices each.
int64_t sweep_steps(std::size_t vertices) { return 16 * static_cast<int64_t>(vertices) + 4096; }

// Cell numbers far out are clamped, where rounding is still well below a
// cell: two points within tolerance are never more than one cell apart, and
// the cells at the limit hold every point beyond it.
int64_t xy_cell_number(double coordinate, double size) {
    constexpr double kLimit = 0x1p40;
    const double q = std::floor(coordinate / size);
    return static_cast<int64_t>(std::clamp(q, -kLimit, kLimit));
}

uint64_t cell_key(int64_t x, int64_t y) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(y);
}

// Takes uses out of their facets as removeUseByValue does (the first equal
// use found, the last use moved into its place), but finds a use that lies
// in one place alone through the places of the uses, taken at the first
// removal: else a structure whose edges nearly all collapse searches its
// largest facets once for each of their uses.
class UseRemoval {
public:
    explicit UseRemoval(GM_Facets& s) : s_(s) {}

    // False where f has no use u.
    bool remove(int32_t f, int32_t u) {
        if (!placed_) place();
        GM_SuperFacet& facet = s_.facet(f);
        int32_t i = -1;
        if (alone(u) && facet_[static_cast<std::size_t>(u)] == f) {
            i = position_[static_cast<std::size_t>(u)];
        } else {
            for (int32_t k = 0; k < facet.numberOfUses() && i < 0; ++k) i = facet.use(k) == u ? k : -1;
        }
        if (i < 0) return false;
        const int32_t last = facet.use(facet.numberOfUses() - 1);
        facet.removeUse(i);
        if (alone(last)) position_[static_cast<std::size_t>(last)] = i;
        if (alone(u)) facet_[static_cast<std::size_t>(u)] = kNowhere;
        return true;
    }

private:
    static constexpr int32_t kNowhere = -1;
    static constexpr int32_t kSeveralPlaces = -2;

    bool alone(int32_t u) const {
        return u >= 0 && static_cast<std::size_t>(u) < facet_.size() && facet_[static_cast<std::size_t>(u)] >= 0;
    }

    void place() {
        placed_ = true;
        const std::size_t uses = 2 * static_cast<std::size_t>(s_.numberOfEdges());
        facet_.assign(uses, kNowhere);
        position_.assign(uses, 0);
        for (int32_t f = 0; f < s_.numberOfFacets(); ++f) {
            const GM_SuperFacet& facet = s_.facet(f);
            for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
                const int32_t u = facet.use(i);
                if (u < 0 || static_cast<std::size_t>(u) >= uses) continue;
                int32_t& at = facet_[static_cast<std::size_t>(u)];
                at = at == kNowhere ? f : kSeveralPlaces;
                position_[static_cast<std::size_t>(u)] = i;
            }
        }
    }

    GM_Facets& s_;
    bool placed_ = false;
    // Of each use: its facet where it lies in one place alone, and where.
    std::vector<int32_t> facet_;
    std::vector<int32_t> position_;
};

bool Normaliser::sweepMerges(const std::vector<int32_t>& order, std::vector<int32_t>& target, int64_t steps) const {
    for (std::size_t ci = 0; ci < order.size(); ++ci) {
        const int32_t c = order[ci];
        const D3_Point& pc = s_.vertex(c);
        for (std::size_t gi = ci; gi-- > 0;) {
            if (--steps < 0) return false;
            const int32_t g = order[gi];
            if (target[static_cast<std::size_t>(g)] != g) continue;
            const D3_Point& pg = s_.vertex(g);
            if (pg.z() < pc.z() - t_) break;
            if (merges_into(pg, pc, t_)) {
                target[static_cast<std::size_t>(c)] = g;
                break;
            }
        }
    }
    return true;
}

// False where the representatives tried pass the library's allowance of
// comparisons: vertices piled in few cells (far out, where the cell
// numbers are clamped) would each try them all.
bool Normaliser::cellMerges(const std::vector<int32_t>& order, std::vector<int32_t>& target) const {
    // Nothing is within a tolerance that is not a number or is below 0.
    if (!(t_ >= 0.0)) return true;
    if (!std::isfinite(t_ * t_)) {
        // Points an infinity apart may be within such a tolerance: the
        // sweep, over the representatives alone.
        std::vector<std::size_t> representatives;
        for (std::size_t ci = 0; ci < order.size(); ++ci) {
            const int32_t c = order[ci];
            const D3_Point& pc = s_.vertex(c);
            for (std::size_t k = representatives.size(); k-- > 0;) {
                const int32_t g = order[representatives[k]];
                const D3_Point& pg = s_.vertex(g);
                if (pg.z() < pc.z() - t_) break;
                if (merges_into(pg, pc, t_)) {
                    target[static_cast<std::size_t>(c)] = g;
                    break;
                }
            }
            if (target[static_cast<std::size_t>(c)] == c) representatives.push_back(ci);
        }
        return true;
    }
    // A point that is not finite is within no finite tolerance of another.
    const auto finite = [](const D3_Point& p) {
        return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
    };
    // Cells twice the tolerance wide (any wider would do as well).
    const double size = 2.0 * t_ >= 1e-200 ? 2.0 * t_ : 1.0;
    // The positions in order of the representatives of each x-y cell, rising.
    std::unordered_map<uint64_t, std::vector<std::size_t>> cells;
    const int64_t most_tests = gm_settings().most_facet_comparisons;
    int64_t tests = 0;
    for (std::size_t ci = 0; ci < order.size(); ++ci) {
        const int32_t c = order[ci];
        const D3_Point& pc = s_.vertex(c);
        if (!finite(pc)) continue;
        const int64_t x = xy_cell_number(pc.x(), size);
        const int64_t y = xy_cell_number(pc.y(), size);
        // The latest representative above z - t that c merges into, as the
        // sweep finds it.
        std::size_t best = 0;
        bool found = false;
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells.find(cell_key(x + dx, y + dy));
                if (it == cells.end()) continue;
                for (std::size_t k = it->second.size(); k-- > 0;) {
                    const std::size_t gi = it->second[k];
                    if (found && gi <= best) break;
                    const D3_Point& pg = s_.vertex(order[gi]);
                    if (pg.z() < pc.z() - t_) break;
                    if (++tests > most_tests) return false;
                    if (merges_into(pg, pc, t_)) {
                        best = gi;
                        found = true;
                        break;
                    }
                }
            }
        }
        if (found) {
            target[static_cast<std::size_t>(c)] = order[best];
        } else {
            cells[cell_key(x, y)].push_back(ci);
        }
    }
    return true;
}

bool Normaliser::adjustVertices() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::adjustVertices", timing_switches().detailed_timing_on);
    const int32_t count = s_.numberOfVertices();
    if (static_cast<int32_t>(s_.sortedVertices().size()) != count) s_.sortVertices();
    const std::vector<int32_t> order = s_.sortedVertices();
    std::vector<int32_t> target(static_cast<std::size_t>(count));
    std::iota(target.begin(), target.end(), 0);
    // Each vertex merges into the nearest earlier representative in z order,
    // never into one that has merged itself, so the map is one step deep.
    // The representatives are swept from the latest down to z - t; where
    // many vertices share a z band, they are found through x-y cells.
    if (!sweepMerges(order, target, sweep_steps(order.size()))) {
        std::iota(target.begin(), target.end(), 0);
        if (!cellMerges(order, target)) return false;
    }
    bool merged = false;
    for (std::size_t v = 0; v < target.size() && !merged; ++v) merged = target[v] != static_cast<int32_t>(v);
    if (!merged) return true;
    s_.clearLimits();
    UseRemoval removal(s_);
    for (int32_t e = 0; e < s_.numberOfEdges(); ++e) {
        GM_Edge& edge = s_.edge(e);
        const int32_t start = target[static_cast<std::size_t>(edge.start)];
        const int32_t end = target[static_cast<std::size_t>(edge.end)];
        if (start == edge.start && end == edge.end) continue;
        edge.start = start;
        edge.end = end;
        dropFacetCaches(edge.facet0);
        dropFacetCaches(edge.facet1);
        if (start != end) continue;
        // Collapsed to a point: the edge leaves both its facets.
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t f = edge.facet(side);
            if (f < 0) continue;
            if (!removal.remove(f, gm_edge_use(e, side))) gm_internal_fault("GM_Facets", kFaultMissingUse);
            edge.setFacet(side, -1);
        }
    }
    return true;
}

void Normaliser::splitEdge(int32_t e, std::vector<int32_t>& at) {
    const D3_Point start = s_.vertex(s_.edge(e).start);
    const D3_Vector along = s_.vertex(s_.edge(e).end) - start;
    const double length2 = along.dot(along);
    if (at.size() > 1) {
        if (length2 == 0.0) {
            gm_internal_fault("GM_Facets", kFaultCrackedPoint);
        } else {
            std::vector<double> key;
            key.reserve(at.size());
            for (const int32_t v : at) key.push_back((s_.vertex(v) - start).dot(along) / length2);
            for (std::size_t i = 0; i + 1 < at.size(); ++i) {
                for (std::size_t j = i + 1; j < at.size(); ++j) {
                    if (key[j] < key[i]) {
                        std::swap(key[i], key[j]);
                        std::swap(at[i], at[j]);
                    }
                }
            }
        }
    }
    GM_Edge& edge = s_.edge(e);
    const int32_t old_end = edge.end;
    const int32_t facet0 = edge.facet0;
    const int32_t facet1 = edge.facet1;
    const int32_t label = edge.label;
    const GM_EdgeType type = edge.type;
    edge.end = at.front();
    dropFacetCaches(facet0);
    dropFacetCaches(facet1);
    for (std::size_t k = 1; k <= at.size(); ++k) {
        const int32_t to = k < at.size() ? at[k] : old_end;
        const int32_t piece = s_.addEdge(at[k - 1], to, facet0, facet1, label, type);
        if (piece < 0) continue;
        if (facet0 >= 0) s_.facet(facet0).addEdgeUse(gm_edge_use(piece, 0));
        if (facet1 >= 0) s_.facet(facet1).addEdgeUse(gm_edge_use(piece, 1));
    }
}

bool Normaliser::crackEdgesOfFacet(int32_t f, LoopLists& lf, int32_t g, LoopLists& lg) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::crackEdgesOfFacet", timing_switches().detailed_timing_on);
    const GM_SuperFacet& F = s_.facet(f);
    const GM_SuperFacet& G = s_.facet(g);
    if (F.numberOfUses() == 0 || G.numberOfUses() == 0) return false;
    const bool same = f == g;
    D3_Limits g_box = G.limits();
    g_box.expand(t_);
    const D3_Vector half(t_, t_, t_);
    std::vector<Crack> cracks;
    const auto crack = [&cracks](const GM_SuperFacet& facet, int32_t segment, int32_t vertex) {
        cracks.push_back({gm_use_edge(facet.use(segment)), vertex});
    };
    // A large facet finds the earlier sides that may meet each side through
    // bands of their coordinates on the axis its box is longest along; those
    // left out lie beyond the side's box on that axis, where the box test
    // below would pass them by.
    std::optional<GM_IntervalBands> bands;
    int axis = 0;
    if (same && lf.size() >= kBandedSides && gm_settings().large_facet_lookups) {
        const D3_Vector size = g_box.size();
        if (size.y() > size.x()) axis = 1;
        if (size.z() > std::max(size.x(), size.y())) axis = 2;
        std::vector<std::pair<double, double>> spans;
        spans.reserve(lf.from.size());
        for (std::size_t k = 0; k < lf.from.size(); ++k) {
            spans.emplace_back(lf.fromPoints[k].component(axis), lf.toPoints[k].component(axis));
        }
        bands.emplace(spans);
    }
    std::vector<std::size_t> found;
    for (int32_t i = 0; i < lf.size(); ++i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        const D3_Point a_point = lf.fromPoints[ui];
        const D3_Point b_point = lf.toPoints[ui];
        const int32_t a = lf.from[ui];
        const int32_t b = lf.to[ui];
        if (gm_segment_outside(a_point, b_point, g_box)) continue;
        D3_Limits ab_box(a_point, b_point);
        ab_box.expand(t_);
        const D3_Limits around_a(a_point - half, a_point + half);
        const int32_t last = same ? i : lg.size();
        const auto pair_with = [&](int32_t j) {
            const std::size_t uj = static_cast<std::size_t>(j);
            const D3_Point c_point = lg.fromPoints[uj];
            const D3_Point d_point = lg.toPoints[uj];
            const int32_t c = lg.from[uj];
            const int32_t d = lg.to[uj];
            if (c == a || gm_segment_outside(c_point, d_point, ab_box)) return;
            if (c != b && ab_box.contains(c_point) && gm_near_segment(c_point, a_point, b_point, t_) &&
                gm_strictly_between(c_point, a_point, b_point)) {
                crack(F, i, c);
            }
            if (a != d && !gm_segment_outside(c_point, d_point, around_a) &&
                gm_near_segment(a_point, c_point, d_point, t_) && gm_strictly_between(a_point, c_point, d_point)) {
                crack(G, j, a);
            }
            D3_Point meeting;
            if (a == d || b == c || b == d || !gm_segments_close(c_point, d_point, a_point, b_point, t_, meeting)) {
                return;
            }
            int32_t v = -1;
            const int32_t ends[4] = {a, b, c, d};
            const D3_Point* points[4] = {&a_point, &b_point, &c_point, &d_point};
            for (int k = 0; k < 4 && v < 0; ++k) {
                if (gm_near_point(*points[k], meeting, t_)) v = ends[k];
            }
            // No vertex moves once cracking has begun, so the grid stays true.
            if (v < 0) v = grid_.vertexAt(s_, meeting, t_);
            const D3_Point at = s_.vertex(v);
            if (v != a && v != b && gm_strictly_between(at, a_point, b_point)) crack(F, i, v);
            if (v != c && v != d && gm_strictly_between(at, c_point, d_point)) crack(G, j, v);
        };
        const double low = ab_box.minCorner().component(axis);
        const double high = ab_box.maxCorner().component(axis);
        if (bands && low <= high) {
            bands->find(low, high, found);
            for (const std::size_t j : found) {
                if (j >= static_cast<std::size_t>(last)) break;
                pair_with(static_cast<int32_t>(j));
            }
        } else {
            for (int32_t j = 0; j < last; ++j) pair_with(j);
        }
    }
    if (cracks.empty()) return false;
    // Cracks of one edge are applied together, whichever facet found them.
    std::vector<bool> applied(cracks.size(), false);
    std::vector<int32_t> at;
    for (std::size_t k = 0; k < cracks.size(); ++k) {
        if (applied[k]) continue;
        const int32_t e = cracks[k].edge;
        at.clear();
        for (std::size_t m = k; m < cracks.size(); ++m) {
            if (applied[m] || cracks[m].edge != e) continue;
            applied[m] = true;
            if (std::find(at.begin(), at.end(), cracks[m].vertex) == at.end()) at.push_back(cracks[m].vertex);
        }
        splitEdge(e, at);
    }
    lf.collect(s_.facet(f));
    if (!same) lg.collect(s_.facet(g));
    return true;
}

void Normaliser::doEdgeCracking() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::doEdgeCracking", timing_switches().detailed_timing_on);
    LoopLists lf;
    LoopLists lg;
    for (int32_t f = 0; f < s_.numberOfFacets(); ++f) {
        if (s_.facet(f).numberOfUses() == 0) continue;
        lf.collect(s_.facet(f));
        crackEdgesOfFacet(f, lf, f, lf);
        for (int32_t g = 0; g < f; ++g) {
            if (s_.facet(g).numberOfUses() == 0) continue;
            D3_Limits grown = s_.facet(f).limits();
            grown.expand(t_);
            if (!grown.overlaps(s_.facet(g).limits())) continue;
            lg.collect(s_.facet(g));
            crackEdgesOfFacet(f, lf, g, lg);
        }
    }
}

void Normaliser::resolveFacet(int32_t f, LoopLists& lf) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::resolveFacet", timing_switches().detailed_timing_on);
    if (s_.facet(f).numberOfUses() == 0) return;
    crackEdgesOfFacet(f, lf, f, lf);
    if (s_.facet(f).resolveCancellingUses(lf.from, lf.to)) lf.collect(s_.facet(f));
    if (s_.facet(f).numberOfUses() == 0) return;
    if (separateInsideOutPart(f, lf)) lf.collect(s_.facet(f));
    if (mergeNeighbour(f)) lf.collect(s_.facet(f));
}

bool Normaliser::separateInsideOutPart(int32_t f, const LoopLists& lf) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::separateInsideOutPart", timing_switches().detailed_timing_on);
    constexpr int32_t kSmallestWithAPart = 6;
    const GM_SuperFacet& facet = s_.facet(f);
    if (facet.numberOfUses() < kSmallestWithAPart) return false;
    int ai = 0;
    int aj = 1;
    facet.plane().normal().projectionAxes(ai, aj);
    // A point just to the right of a segment lies outside a loop that runs
    // anticlockwise; a negative winding number there means an inside-out part.
    // A large facet counts each point's crossings through its sides' heights.
    std::optional<GM_WindingIndex> index;
    if (gm_settings().large_facet_lookups && facet.numberOfUses() >= kBandedSides) index.emplace(facet, ai, aj);
    std::vector<PickedSegment> picked;
    for (int32_t k = 0; k < lf.size(); ++k) {
        const std::size_t uk = static_cast<std::size_t>(k);
        const D3_Point& p = lf.fromPoints[uk];
        const D3_Point& q = lf.toPoints[uk];
        const double du = q.component(ai) - p.component(ai);
        const double dv = q.component(aj) - p.component(aj);
        const double length = std::hypot(du, dv);
        if (!(length > 0.0)) continue;
        const double scale = t_ / 2.0 / length;
        const double u = (p.component(ai) + q.component(ai)) / 2.0 + dv * scale;
        const double v = (p.component(aj) + q.component(aj)) / 2.0 - du * scale;
        const int32_t winding = index ? index->windingNumber(u, v) : facet.windingNumber(u, v, ai, aj);
        if (winding < 0) picked.push_back({f, k, lf.from[uk], lf.to[uk]});
    }
    keep_closed_chains(picked);
    if (picked.empty()) return false;
    std::vector<int32_t> uses;
    uses.reserve(picked.size());
    for (const PickedSegment& segment : picked) uses.push_back(facet.use(segment.position));
    const int32_t part = s_.addFacet(facet.label());
    if (part < 0) return false;
    for (const int32_t u : uses) {
        s_.facet(f).removeUseByValue(u);
        s_.facet(part).addEdgeUse(u);
        s_.edge(gm_use_edge(u)).setFacet(gm_use_side(u), part);
    }
    return true;
}

bool Normaliser::mergeNeighbour(int32_t f) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::mergeNeighbour", timing_switches().detailed_timing_on);
    const GM_SuperFacet& facet = s_.facet(f);
    const D3_Plane plane = facet.plane();
    for (int32_t k = 0; k < facet.numberOfUses(); ++k) {
        const int32_t u = facet.use(k);
        const GM_Edge& edge = s_.edge(gm_use_edge(u));
        if (edge.type == gm_edge_visible) continue;
        const int32_t g = edge.facet(1 - gm_use_side(u));
        if (g < 0 || g == f) continue;
        const GM_SuperFacet& neighbour = s_.facet(g);
        if (neighbour.label() != facet.label() || !(neighbour.plane().normal().dot(plane.normal()) > kMergeDot)) {
            continue;
        }
        bool flat = true;
        for (int32_t j = 0; j < neighbour.numberOfUses() && flat; ++j) {
            D3_Point from;
            D3_Point to;
            neighbour.pointsOfUse(j, from, to);
            flat = std::abs(plane.distance(from)) <= t_ && std::abs(plane.distance(to)) <= t_;
        }
        if (!flat) continue;
        const int32_t merged = s_.addFacet(facet.label());
        if (merged < 0) return false;
        moveAllUses(g, merged);
        moveAllUses(f, merged);
        return true;
    }
    return false;
}

std::vector<int32_t> Normaliser::classify(const LoopLists& lx, int32_t y, const LoopLists& ly, int32_t ai,
                                          int32_t aj) const {
    const GM_SuperFacet& other = s_.facet(y);
    const D3_Plane& plane = other.plane();
    std::vector<int32_t> status(lx.from.size(), 0);
    for (std::size_t k = 0; k < lx.from.size(); ++k) {
        const D3_Point& p = lx.fromPoints[k];
        const D3_Point& q = lx.toPoints[k];
        if (std::abs(plane.distance(p)) > t_ || std::abs(plane.distance(q)) > t_) {
            status[k] = -1;
            continue;
        }
        const int32_t a = lx.from[k];
        const int32_t b = lx.to[k];
        int32_t found = -2;
        for (std::size_t m = 0; m < ly.from.size() && found == -2; ++m) {
            if (ly.from[m] == b && ly.to[m] == a) found = 1;
            if (ly.from[m] == a && ly.to[m] == b) found = 0;
        }
        if (found == -2) {
            const D3_Point mid = midpoint_of(p, q);
            found = other.windingNumber(mid.component(ai), mid.component(aj), ai, aj) >= 1 ? 2 : 0;
        }
        status[k] = found;
    }
    return status;
}

bool Normaliser::cancelFacets(int32_t f, LoopLists& lf, int32_t w, LoopLists& lw) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::cancelFacets", timing_switches().detailed_timing_on);
    int ai = 0;
    int aj = 1;
    (s_.facet(w).plane().normal() - s_.facet(f).plane().normal()).projectionAxes(ai, aj);
    // w's loops keep their orientation on (ai, aj) and f's on (aj, ai).
    const std::vector<int32_t> of_f = classify(lf, w, lw, ai, aj);
    const std::vector<int32_t> of_w = classify(lw, f, lf, aj, ai);
    std::vector<PickedSegment> picked;
    for (int32_t k = 0; k < lf.size(); ++k) {
        const int32_t status = of_f[static_cast<std::size_t>(k)];
        if (status == 1 || status == 2) picked.push_back({f, k, lf.from[static_cast<std::size_t>(k)], lf.to[static_cast<std::size_t>(k)]});
    }
    for (int32_t k = 0; k < lw.size(); ++k) {
        if (of_w[static_cast<std::size_t>(k)] == 2) {
            picked.push_back({w, k, lw.from[static_cast<std::size_t>(k)], lw.to[static_cast<std::size_t>(k)]});
        }
    }
    keep_closed_chains(picked);
    if (picked.empty()) return false;
    // From the back, so that taking a use out by position (the last use
    // moves into its place) leaves the positions still to come alone.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        const int32_t u = s_.facet(it->facet).use(it->position);
        moveUse(it->facet, it->position, it->facet == f ? w : f);
        s_.edge(gm_use_edge(u)).type = gm_edge_set_op;
    }
    lf.collect(s_.facet(f));
    lw.collect(s_.facet(w));
    return true;
}

bool Normaliser::doFacetCancellation(int32_t first, int32_t end) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::doFacetCancellation", timing_switches().detailed_timing_on);
    // Splitting off what is left of a facet stops at twice the first count.
    const int32_t cap = 2 * s_.numberOfFacets();
    RecordedBoxes limits(static_cast<std::size_t>(cap));
    std::vector<D3_Vector> normals;
    normals.reserve(static_cast<std::size_t>(cap));
    const auto record = [&](int32_t f) {
        const std::size_t uf = static_cast<std::size_t>(f);
        if (normals.size() <= uf) normals.resize(uf + 1);
        const GM_SuperFacet& facet = s_.facet(f);
        limits.set(f, facet.numberOfUses() > 0 ? facet.limits() : D3_Limits());
        normals[uf] = facet.numberOfUses() > 0 ? facet.plane().normal() : D3_Vector();
    };
    // The earlier facets whose boxes meet f's grown by the tolerance, one
    // after another from `from`.
    int64_t tests = 0;
    const auto next_meeting = [&](int32_t f, int32_t from, int32_t last) {
        D3_Limits grown = limits[f];
        grown.expand(t_);
        return limits.next(from, last, grown, tests);
    };
    const int64_t most_tests = gm_settings().most_facet_comparisons;
    LoopLists lf;
    LoopLists lw;
    for (int32_t f = 0; f < s_.numberOfFacets(); ++f) {
        lf.collect(s_.facet(f));
        resolveFacet(f, lf);
        record(f);
        if (tests > most_tests) return false;
        if (s_.facet(f).numberOfUses() == 0) continue;
        const int32_t last = f >= end ? f : (f < first ? 0 : first);
        for (int32_t w = next_meeting(f, 0, last); w < last; w = next_meeting(f, w + 1, last)) {
            if (tests > most_tests) return false;
            if (s_.facet(w).numberOfUses() == 0) continue;
            // Normals less than a right angle apart are far from facing
            // (their angle's arc tangent need not be taken).
            if (normals[static_cast<std::size_t>(f)].dot(normals[static_cast<std::size_t>(w)]) > 0.0) continue;
            const double angle = normals[static_cast<std::size_t>(f)].angle(normals[static_cast<std::size_t>(w)]);
            if (angle * radians_to_degrees < kOppositeAngle) continue;
            lw.collect(s_.facet(w));
            crackEdgesOfFacet(f, lf, w, lw);
            if (!cancelFacets(f, lf, w, lw)) continue;
            resolveFacet(f, lf);
            record(f);
            if (s_.numberOfFacets() < cap) {
                // What is left of w comes up again later as a facet of its own.
                const int32_t rest = s_.addFacet(s_.facet(w).label());
                if (rest >= 0) {
                    moveAllUses(w, rest);
                    record(rest);
                    limits.empty(w);
                    w = -1;
                }
            } else {
                resolveFacet(w, lw);
                record(w);
            }
            if (s_.facet(f).numberOfUses() == 0) break;
        }
    }
    return true;
}

// The feature-edge test of stage 2: whether the bend between the facets f
// and g is sharper than the bends across the smooth edges around them.
bool is_feature_edge(const GM_Facets& s, int32_t f, int32_t g) {
    static const double c8 = std::cos(std::numbers::pi / 8.0);
    static const double s8 = std::sin(std::numbers::pi / 8.0);
    static const double t4 = std::tan(2.0 * std::numbers::pi / 8.0);
    static const double k = 2.0 * s8 / std::sqrt(s8 * s8 + c8 * c8 * c8 * c8);
    constexpr double kMargin = 0.001;
    const D3_Vector nf = s.facet(f).plane().normal();
    const D3_Vector ng = s.facet(g).plane().normal();
    const double d = (ng - nf).length();
    if (d > k + kMargin) return true;
    if (d < kMargin) return false;
    D3_Transform frame;
    const D3_Point origin;
    frame.setMappingByAxes(origin, origin, nf + ng, D3_Vector(0, 0, 1), ng - nf, D3_Vector(0, 1, 0));
    for (const int32_t facet_index : {f, g}) {
        const GM_SuperFacet& facet = s.facet(facet_index);
        const D3_Vector own = frame.applyToVector(facet.plane().normal());
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
            const int32_t u = facet.use(i);
            const GM_Edge& edge = s.edge(gm_use_edge(u));
            if (edge.type != gm_edge_invisible) continue;
            const int32_t across = edge.facet(1 - gm_use_side(u));
            if (across < 0) continue;
            D3_Vector e = frame.applyToVector(s.facet(across).plane().normal()) - own;
            if (std::abs(e.y()) * t4 + kMargin > std::abs(e.x())) e = D3_Vector(e.x(), e.y(), e.z() / c8);
            if (e.length() > d - kMargin) return false;
        }
    }
    return true;
}

void check_every_facet(const GM_Facets& s) {
    if (gm_settings().debug_level <= 1) return;
    for (int32_t f = 0; f < s.numberOfFacets(); ++f) s.facet(f).check();
}

}  // namespace

bool GM_Facets::normalise(double tolerance, double angle, int32_t level) {
    bool removed = false;
    if (normalisationStage_ == 0 && level >= 1) {
        removed = normaliseStage1(tolerance);
        normalisationStage_ = 1;
    }
    if (normalisationStage_ < 2 && level > 1) {
        normaliseStage2(angle);
        normalisationStage_ = 2;
    }
    return removed;
}

bool GM_Facets::normaliseStage1(double tolerance, int32_t first, int32_t end) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::normaliseStage1", timing_switches().detailed_timing_on);
    Normaliser normaliser(*this, tolerance);
    if (!normaliser.adjustVertices() || !normaliser.doFacetCancellation(first, end)) {
        // Half merged or half cancelled, the facets bound no solid: the
        // structure is refused as one too large to build is, and left empty.
        gm_internal_fault("GM_Facets", kFaultTooManyComparisons);
        const bool surfaces = hasSurfaces();
        const int32_t kind = kind_;
        clearContent();
        if (surfaces) surfaces_.emplace();
        kind_ = kind;
        return false;
    }
    squeezeEdges();
    const int32_t vertices = numberOfVertices();
    squeezeVertices();
    const bool removed = numberOfVertices() < vertices;
    squeezeFacets();
    if (hasSurfaces()) squeezeSurfaces();
    check_every_facet(*this);
    return removed;
}

bool GM_Facets::normaliseStage1From(double tolerance, int32_t first) {
    const bool removed = normaliseStage1(tolerance, first, numberOfFacets());
    normalisationStage_ = 1;
    return removed;
}

void GM_Facets::normaliseStage2(double angle) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::normaliseStage2", timing_switches().detailed_timing_on);
    for (int32_t e = 0; e < numberOfEdges(); ++e) {
        GM_Edge& edge = this->edge(e);
        if (edge.type != gm_edge_set_op) continue;
        const int32_t f = edge.facet0;
        const int32_t g = edge.facet1;
        // An edge with a side missing borders nothing smooth: it stays drawn.
        if (f < 0 || g < 0) {
            if (f >= 0 || g >= 0) edge.label = realLabel(f >= 0 ? f : g);
            edge.type = gm_edge_visible;
            continue;
        }
        edge.label = std::max(realLabel(f), realLabel(g));
        if (!(angle > 0.0) || is_feature_edge(*this, f, g)) edge.type = gm_edge_visible;
    }
    for (int32_t e = 0; e < numberOfEdges(); ++e) {
        if (edge(e).type == gm_edge_set_op) edge(e).type = gm_edge_invisible;
    }
    check_every_facet(*this);
}

int32_t GM_Facets::vertexAt(const D3_Point& p, double tolerance) {
    for (int32_t i = 0; i < numberOfVertices(); ++i) {
        if (gm_within_box(vertex(i), p, tolerance) && gm_near_point(vertex(i), p, tolerance)) return i;
    }
    return addVertex(p);
}

void GM_Facets::doEdgeCracking(double tolerance) { Normaliser(*this, tolerance).doEdgeCracking(); }
