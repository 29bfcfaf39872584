/*
 * Builds a solid from its boundary and checks whether that boundary closes. Vertices come first,
 * since points within tolerance of each other share one index; facets follow, and then sides,
 * which name both by index. A side that finds an open edge running the opposite way completes it,
 * otherwise it becomes the new head of the open-edge chain. Validation reads that chain first,
 * then the facets' loops, then the coordinates, and keeps the topological answer until a facet or
 * side is added. The lookup tables beside the facets only speed up these searches and can be
 * remade from the facets and the chain.
 */
#include "geometry/modeller/gm_polyhedron.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_value_helpers.h"

namespace {

constexpr std::string_view kPolyhedronSource = "GM_Polyhedron";
// The place the fault of faceting an open polyhedron names.
constexpr int32_t kOpenFacetingFault = 223;

// Direction counts: 1 to 2 gives 0x0000000100000002, 2 to 1 gives 0x0000000200000001. The cast
// through uint32_t keeps a negative end from spreading its sign bits over the start.
uint64_t ends_key(int32_t start, int32_t end) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(start)) << 32) | static_cast<uint32_t>(end);
}

// Coarse cells are this many tolerances wide; numbers far out are clamped,
// which only files more points in the end cells.
constexpr double kCoarseCell = 1000.0;
// Filing and looking up take the same numbers from the same product, which
// grows with the coordinate, so a point and anything within tolerance of it
// still land in neighbouring cells.
double coarse_scale(double tolerance) { return 1.0 / (kCoarseCell * tolerance); }
int64_t coarse_cell(double coordinate, double scale) {
    // The clamp comes before the cast because converting a double outside the int64_t range is
    // undefined. The limit is under half of that range, so the difference of two cells still fits.
    constexpr double kLastCell = 4.0e18;
    const double cell = std::floor(coordinate * scale);
    if (cell > kLastCell) return static_cast<int64_t>(kLastCell);
    if (cell < -kLastCell) return -static_cast<int64_t>(kLastCell);
    return static_cast<int64_t>(cell);
}

// The map's KeyHash passes keys through unchanged, so all the mixing has to happen here. The shift
// brings high bits down, which multiplication alone only carries upwards.
uint64_t cell_hash(int64_t x, int64_t y, int64_t z) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const int64_t v : {x, y, z}) {
        h = (h ^ static_cast<uint64_t>(v)) * 0x100000001b3ULL;
        h ^= h >> 31;
    }
    return h;
}

}  // namespace

// The library's tolerance is read once here; a later change of that default does not reach a
// polyhedron already made.
GM_Polyhedron::GM_Polyhedron()
    : GM_SolidPrimitive(kFacetTolerance), validationTolerance_(GM_Item::defaultNormalisationTolerance()) {}

// The lookup aids are left at their initial values. The first addVertex on the copy refiles the
// vertices and the first addSide rebuilds the open-edge index from the chain.
GM_Polyhedron::GM_Polyhedron(const GM_Polyhedron& other)
    : GM_SolidPrimitive(other),
      facets_(other.facets_),
      openHead_(other.openHead_),
      validationTolerance_(other.validationTolerance_),
      closure_(other.closure_) {
    // A copy of facets rebuilds the facet sides from the facets' uses, which
    // leaves the chain's links out.
    for (int32_t e = 0; e < facets_.numberOfEdges(); ++e) {
        // Negative values are the chain's links, including -1 at its end. Without them openHead_
        // would lead into a chain that has lost its continuation.
        if (other.facets_.edge(e).facet1 < 0) facets_.edge(e).facet1 = other.facets_.edge(e).facet1;
    }
}

GM_Polyhedron::~GM_Polyhedron() = default;

void GM_Polyhedron::changed() {
    closure_ = kClosureUnchecked;
    setState(gm_state_unvalidated);
}

// The table must not be empty and its size must be a power of two, which fileMade ensures, because
// the mask stands in for a remainder. The last shifts matter since the mask keeps only low bits.
std::size_t GM_Polyhedron::madeHome(const D3_Point& p) const {
    uint64_t h = 0xcbf29ce484222325ULL;
    // Adding 0 makes -0 and 0 one key.
    for (const double v : {p.x() + 0.0, p.y() + 0.0, p.z() + 0.0}) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ULL;
        h ^= h >> 32;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & (madeAt_.size() - 1);
}

int32_t GM_Polyhedron::findMade(const D3_Point& p) const {
    // An empty table would make the mask wrap round to the largest number. Once anything is filed,
    // at least half the slots are free, so the probe always ends.
    if (madeCount_ == 0) return -1;
    const std::size_t mask = madeAt_.size() - 1;
    for (std::size_t i = madeHome(p);; i = (i + 1) & mask) {
        const int32_t v = madeAt_[i];
        if (v == -1 || facets_.vertex(v) == p) return v;
    }
}

// The vertex must already be in facets_, as its slot comes from its stored coordinates. The table
// is kept at most half full: the first entry makes 16 slots, and the ninth, with 2 * 9 = 18 over
// 16, makes 32.
void GM_Polyhedron::fileMade(int32_t vertex) {
    if (2 * (madeCount_ + 1) > madeAt_.size()) {
        std::vector<int32_t> old(std::max<std::size_t>(16, 2 * madeAt_.size()), -1);
        old.swap(madeAt_);
        // Refiling counts each entry again. It cannot trigger another growth, since the new table
        // has at least twice the old room.
        madeCount_ = 0;
        for (const int32_t v : old) {
            if (v != -1) fileMade(v);
        }
    }
    const std::size_t mask = madeAt_.size() - 1;
    std::size_t i = madeHome(facets_.vertex(vertex));
    while (madeAt_[i] != -1) i = (i + 1) & mask;
    madeAt_[i] = vertex;
    ++madeCount_;
}

bool GM_Polyhedron::coarseCells(const D3_Point& p, double tolerance, CoarseCells& cells) const {
    cells.count = 0;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z()) || !(tolerance > 0.0) ||
        !std::isfinite(tolerance)) {
        return false;
    }
    int64_t low[3] = {};
    int64_t high[3] = {};
    int64_t count = 1;
    const double scale = coarse_scale(tolerance);
    for (int axis = 0; axis < 3; ++axis) {
        const double c = p.component(axis);
        // Widened by what rounding can take off the subtraction.
        const double margin = tolerance + 4.0 * std::numeric_limits<double>::epsilon() * (tolerance + std::abs(c));
        low[axis] = coarse_cell(c - margin, scale);
        high[axis] = coarse_cell(c + margin, scale);
        count *= high[axis] - low[axis] + 1;
        if (count > static_cast<int64_t>(cells.hashes.size())) return false;
    }
    for (int64_t x = low[0]; x <= high[0]; ++x) {
        for (int64_t y = low[1]; y <= high[1]; ++y) {
            for (int64_t z = low[2]; z <= high[2]; ++z) cells.hashes[cells.count++] = cell_hash(x, y, z);
        }
    }
    return true;
}

// Only the point's own cell is filed; the lookup covers the whole tolerance box, so the tolerance
// is allowed for on one side only.
void GM_Polyhedron::fileCoarseCell(const D3_Point& p, double tolerance) {
    // A point that is not finite is near nothing, so nothing need find it.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return;
    const double scale = coarse_scale(tolerance);
    occupied_.tryEmplace(cell_hash(coarse_cell(p.x(), scale), coarse_cell(p.y(), scale), coarse_cell(p.z(), scale)),
                         true);
}

int32_t GM_Polyhedron::addVertex(const D3_Point& p) {
    // Only this adds vertices, so the grid and what is filed beside it stay
    // good until the library's tolerance changes.
    const double tolerance = GM_Item::defaultNormalisationTolerance();
    // The initial -1 makes the first call come through here, also on a copy. The table of made
    // vertices restarts empty, because under a new tolerance an older vertex may lie near one of
    // them and the exact match would no longer be certain.
    if (!(lookupTolerance_ == tolerance)) {
        lookupTolerance_ = tolerance;
        grid_.clear();
        madeAt_.clear();
        madeCount_ = 0;
        occupied_.clear();
        for (int32_t i = 0; i < facets_.numberOfVertices(); ++i) fileCoarseCell(facets_.vertex(i), tolerance);
    }
    // NaN equals nothing, so a point that is not finite could never be found again in the exact
    // table and is kept out of it.
    const bool finite = std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z());
    if (finite) {
        if (const int32_t made = findMade(p); made != -1) return made;
    }
    CoarseCells cells;
    const bool listed = coarseCells(p, tolerance, cells);
    // An occupied cell proves nothing about nearness, it only means the grid has to decide. A
    // point whose cells could not be listed goes to the grid too.
    const bool alone = listed && std::none_of(cells.hashes.begin(), cells.hashes.begin() + cells.count,
                                              [this](uint64_t c) { return occupied_.contains(c); });
    int32_t v = 0;
    if (alone) {
        // The grid enters it when it is next asked.
        v = facets_.addVertex(p);
    } else {
        // A new vertex takes the index equal to the old count, which tells it from a vertex found.
        // A found one is not filed, since p need not have its exact coordinates.
        const int32_t before = facets_.numberOfVertices();
        v = grid_.vertexAt(facets_, p, tolerance);
        if (v != before) return v;
    }
    if (finite) fileMade(v);
    if (listed && cells.count == 1) {
        // A tolerance box within one cell lies in the point's own cell,
        // whose hash is at hand, and which is filed already unless alone.
        if (alone) occupied_.tryEmplace(cells.hashes[0], true);
    } else {
        fileCoarseCell(p, tolerance);
    }
    return v;
}

int32_t GM_Polyhedron::addFacet(int32_t label) {
    changed();
    return facets_.addFacet(label);
}

// The closure answer stays, as it does not depend on the tolerance; only the geometric part has to
// run again.
void GM_Polyhedron::setValidationTolerance(double tolerance) {
    validationTolerance_ = tolerance;
    setState(gm_state_unvalidated);
}

// Undoes the link's encoding: -1 gives -1 (the end), -2 gives edge 0, -7 gives edge 5. It holds
// only for an open edge, as a paired one has a facet index there.
int32_t GM_Polyhedron::nextOpen(int32_t e) const { return -facets_.edge(e).facet1 - 2; }

void GM_Polyhedron::indexOpenEdges() {
    previousOpen_.assign(static_cast<std::size_t>(facets_.numberOfEdges()), -1);
    olderSameEnds_.assign(static_cast<std::size_t>(facets_.numberOfEdges()), -1);
    newestByEnds_.clear();
    // The chain runs from the newest open edge to the oldest; a link that
    // leads outside the edges or back along the chain ends the walk.
    std::vector<int32_t> chain;
    for (int32_t e = openHead_; gm_in_range(e, facets_.numberOfEdges());) {
        // A chain longer than the number of edges must have come back on itself.
        if (chain.size() >= static_cast<std::size_t>(facets_.numberOfEdges())) {
            gm_internal_fault(kPolyhedronSource, __LINE__);
            break;
        }
        const int32_t next = nextOpen(e);
        if (next != -1) previousOpen_[static_cast<std::size_t>(next)] = e;
        chain.push_back(e);
        e = next;
    }
    // Going from oldest to newest leaves the newest edge in the map. If edges 3 and 7 both run 1
    // to 2, 3 is entered first, then 7 records 3 as its older twin and takes the slot.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GM_Edge& edge = facets_.edge(*it);
        auto [slot, added] = newestByEnds_.tryEmplace(ends_key(edge.start, edge.end), *it);
        if (!added) {
            olderSameEnds_[static_cast<std::size_t>(*it)] = *slot;
            *slot = *it;
        }
    }
    indexed_ = true;
}

// Has to run before the edge's facet1 is overwritten, because the link to the next edge is read
// from it. The edge must also be the newest with its ends, since its map entry is replaced without
// a check.
void GM_Polyhedron::unlinkOpen(int32_t e) {
    const auto ue = static_cast<std::size_t>(e);
    const int32_t previous = previousOpen_[ue];
    const int32_t next = nextOpen(e);
    if (previous == -1) {
        openHead_ = next;
    } else {
        // In the chain 7, 5, 3, taking out 5 changes the link of 7 from -7 to -5, which leads to
        // 3.
        facets_.edge(previous).facet1 = -next - 2;
    }
    if (next != -1) previousOpen_[static_cast<std::size_t>(next)] = previous;
    const GM_Edge& edge = facets_.edge(e);
    const uint64_t key = ends_key(edge.start, edge.end);
    if (olderSameEnds_[ue] == -1) {
        newestByEnds_.erase(key);
    } else {
        *newestByEnds_.tryEmplace(key, olderSameEnds_[ue]).first = olderSameEnds_[ue];
    }
}

void GM_Polyhedron::addSide(int32_t from, int32_t to, GM_EdgeType type, int32_t facet) {
    // Checked before changed(), so a rejected side leaves the validation state as it was.
    if (!gm_in_range(from, facets_.numberOfVertices()) || !gm_in_range(to, facets_.numberOfVertices()) ||
        !gm_in_range(facet, facets_.numberOfFacets())) {
        gm_internal_fault(kPolyhedronSource, __LINE__);
        return;
    }
    changed();
    if (!indexed_) indexOpenEdges();
    // The walk from the head meets the newest open edge with these ends
    // first; the lookup answers the same edge.
    if (const int32_t* found = newestByEnds_.find(ends_key(to, from))) {
        const int32_t e = *found;
        unlinkOpen(e);
        GM_Edge& edge = facets_.edge(e);
        edge.facet1 = facet;
        // The edge keeps the direction of its first side and the second facet uses it reversed, as
        // side 1. The label stays 0 until this point, where both facets are known.
        edge.label = std::max(facets_.realLabel(edge.facet0), facets_.realLabel(facet));
        edge.type = std::max(edge.type, type);
        facets_.facet(facet).addEdgeUse(gm_edge_use(e, 1));
        return;
    }
    const int32_t e = facets_.addEdge(from, to, facet, -1, 0, type);
    // With head 4 the link is -6; with an empty chain it is -1, the end mark.
    facets_.edge(e).facet1 = -openHead_ - 2;
    facets_.facet(facet).addEdgeUse(gm_edge_use(e, 0));
    // Both vectors hold one entry per edge, so they grow with every edge added. The new edge
    // becomes the head and has no predecessor.
    previousOpen_.push_back(-1);
    olderSameEnds_.push_back(-1);
    if (openHead_ != -1) previousOpen_[static_cast<std::size_t>(openHead_)] = e;
    auto [slot, added] = newestByEnds_.tryEmplace(ends_key(from, to), e);
    // The same directed side can be open more than once, as where more than two facets meet. The
    // older one waits behind the newer and returns to the map when that is paired.
    if (!added) {
        olderSameEnds_.back() = *slot;
        *slot = e;
    }
    openHead_ = e;
}

// Compares how often each vertex is left and entered. Sides 0>1, 1>2, 2>0 give 0, 1, 2 both ways;
// without the last, 0, 1 differs from 1, 2. Several separate loops, such as an outline with a
// hole, pass, and so does a facet without sides.
bool GM_Polyhedron::facetIsClosed(int32_t facet) const {
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    facets_.facet(facet).collectIndices(from, to);
    std::sort(from.begin(), from.end());
    std::sort(to.begin(), to.end());
    return from == to;
}

bool GM_Polyhedron::hasNonFiniteVertex() const {
    for (int32_t i = 0; i < facets_.numberOfVertices(); ++i) {
        const D3_Point& p = facets_.vertex(i);
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return true;
    }
    return false;
}

void GM_Polyhedron::validate() {
    // Failures are kept as well as success, so a repeated call skips the walk over the facets.
    if (closure_ == kClosureUnchecked) {
        if (openHead_ != -1) {
            closure_ = kStateOpen;
            setState(closure_);
            return;
        }
        for (int32_t f = 0; f < facets_.numberOfFacets(); ++f) {
            if (!facetIsClosed(f)) {
                closure_ = kStateFacetNotClosed;
                setState(closure_);
                return;
            }
        }
        closure_ = kClosed;
    }
    int32_t state = closure_;
    // Every comparison with a point that is not finite fails, so the
    // geometric check would pass it.
    if (state == kClosed && hasNonFiniteVertex()) state = kStateNotFinite;
    if (state == kClosed && validationTolerance_ > 0.0) state = facets_.geometricalValidity(validationTolerance_);
    setState(state);
}

std::unique_ptr<GM_Facets> GM_Polyhedron::makeFacets(const GM_FacetRequest& /*request*/) {
    if (openHead_ != -1) gm_internal_fault(kPolyhedronSource, kOpenFacetingFault);
    return std::make_unique<GM_Facets>(facets_);
}

D3_Limits GM_Polyhedron::limits(const D3_Transform& transform) { return facets_.transformedLimits(transform); }

// The validation tolerance and the closure answer take no part in the comparison.
bool GM_Polyhedron::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_Polyhedron*>(&other);
    return same != nullptr && same->openHead_ == openHead_ && facets_.isEqual(same->facets_);
}

GM_Item* GM_Polyhedron::copy() const { return gm_make<GM_Polyhedron>(*this); }

int32_t GM_Polyhedron::memoryUse() const {
    return static_cast<int32_t>(sizeof(*this) + facets_.memoryUsage()) + ownMemoryUse();
}

void GM_Polyhedron::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Polyhedron\n";
    GM_Item::printOn(os);
    os << "\nVertices:\n";
    for (int32_t i = 0; i < facets_.numberOfVertices(); ++i) {
        const D3_Point& p = facets_.vertex(i);
        os << " V" << i << ": (" << p.x() << ", " << p.y() << ", " << p.z() << ")\n";
    }
    os << "\nFacets:\n";
    for (int32_t i = 0; i < facets_.numberOfFacets(); ++i) {
        const GM_SuperFacet& facet = facets_.facet(i);
        os << " F" << i << ": label=" << facets_.realLabel(i);
        if (!facetIsClosed(i)) os << " ***NOT CLOSED***";
        if (facet.numberOfUses() > 8) os << "\n      ";
        os << " {";
        for (int32_t j = 0; j < facet.numberOfUses(); ++j) {
            if (j % 10 != 0) {
                os << " ";
            } else if (j != 0) {
                os << "\n       ";
            }
            const int32_t use = facet.use(j);
            // The r marks side 1, the use that runs from the edge's end to its start.
            os << "E" << gm_use_edge(use) << (gm_use_side(use) == 1 ? "r" : "");
        }
        os << "}\n";
    }
    os << "\nEdges:\n";
    for (int32_t i = 0; i < facets_.numberOfEdges(); ++i) {
        const GM_Edge& edge = facets_.edge(i);
        os << " E" << i << ": ";
        if (edge.type == gm_edge_visible) os << "Visible  ";
        if (edge.type == gm_edge_invisible) os << "invisible";
        os << " V" << edge.start << ">V" << edge.end << " F" << edge.facet0 << "^";
        // A negative value here is a chain link, not a facet, so it is not printed as a number.
        if (edge.facet1 < 0) {
            os << "***UNSET***";
        } else {
            os << "F" << edge.facet1;
        }
        os << "\n";
    }
    os << "\n]";
}
