/*
 * Builds and joins polyhedral structures held as arrays of vertices, edges, facets and optional
 * surfaces that refer to one another by index. Each facet has a stretch of one shared use array; a
 * stretch that outgrows its room moves to the end and leaves a hole, which compactUses later
 * closes. A use u names edge u / 2 and side u % 2, so appending another structure comes down to
 * shifting indices by the counts already here. Vertex order, boxes and facet caches are derived
 * data, to be dropped when the records behind them change.
 */
#include "geometry/modeller/gm_facets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_face_record.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/d3_limits_array.h"

namespace {

constexpr const char* kFacetsSource = "GM_Facets";

// Orders by z with NaN above everything, so that the order stays strict.
bool z_below(double a, double b) {
    if (std::isnan(a)) return false;
    return std::isnan(b) || a < b;
}

}  // namespace

GM_Facets::GM_Facets() = default;

GM_Facets::GM_Facets(const GM_FacetRequest& request) {
    // The presence of the list, not its length, is what hasSurfaces reports, so an empty one is
    // made at once.
    if (request.wantsSurfaces()) surfaces_.emplace();
}

GM_Facets::GM_Facets(int32_t facets, int32_t edges, int32_t vertices) { reserve(facets, edges, vertices); }

GM_Facets::GM_Facets(const GM_Facets& other) : GM_FacetStructure(other) {
    // The list has to exist before append, which otherwise reports a mismatch and copies no
    // surfaces.
    if (other.hasSurfaces()) surfaces_.emplace();
    append(other);
    kind_ = other.kind_;
    normalisationStage_ = other.normalisationStage_;
}

GM_Facets& GM_Facets::operator=(const GM_Facets& other) {
    // Without this test clearContent would empty the source before it is copied.
    if (this == &other) return *this;
    clearContent();
    if (other.hasSurfaces()) surfaces_.emplace();
    append(other);
    kind_ = other.kind_;
    normalisationStage_ = other.normalisationStage_;
    GM_FacetStructure::operator=(other);
    return *this;
}

GM_Facets::~GM_Facets() = default;

void GM_Facets::clearContent() {
    lines_.clear();
    faces_.clear();
    sortedFacets_.clear();
    facetBoxes_.clear();
    sortedEdges_.clear();
    facets_.clear();
    facetCaches_.clear();
    edges_.clear();
    vertices_.clear();
    uses_.clear();
    // usesEnd_ and unusedUses_ describe the contents of uses_ and must be reset together with it.
    usesEnd_ = 0;
    unusedUses_ = 0;
    sortedVertices_.clear();
    surfaces_.reset();
    clearLimits();
    kind_ = 3;
    normalisationStage_ = 2;
    pictureStatus_ = false;
}

void GM_Facets::reserve(int32_t facets, int32_t edges, int32_t vertices, int64_t uses) {
    const auto facet_room = static_cast<std::size_t>(std::max(facets, 0));
    const auto edge_room = static_cast<std::size_t>(std::max(edges, 0));
    const auto vertex_room = static_cast<std::size_t>(std::max(vertices, 0));
    const auto room = static_cast<std::size_t>(uses < 0 ? 2 * int64_t{std::max(edges, 0)} : uses);
    // The arena is prepared only while none of the four arrays has any room; later calls just
    // reserve.
    if (facets_.capacity() == 0 && edges_.capacity() == 0 && vertices_.capacity() == 0 && uses_.capacity() == 0) {
        // Every array's room in the one block, each piece rounded up.
        const auto piece = [](std::size_t n, std::size_t size) {
            // Rounds up to whole alignment units: were the alignment 16, 72 bytes would take 80.
            return (n * size + GM_RecordArena::kAlignment - 1) / GM_RecordArena::kAlignment * GM_RecordArena::kAlignment;
        };
        arena_.prepare(piece(facet_room, sizeof(GM_SuperFacet)) + piece(edge_room, sizeof(GM_Edge)) +
                       piece(vertex_room, sizeof(D3_Point)) + piece(room, sizeof(int32_t)));
    }
    facets_.reserve(facet_room);
    edges_.reserve(edge_room);
    vertices_.reserve(vertex_room);
    if (room > uses_.size()) {
        uses_.reserve(room);
        // The size is kept equal to the capacity, so that size less usesEnd_ is the free room and
        // builders can write there directly.
        uses_.resize(uses_.capacity());
    }
}

void GM_Facets::roomForUses(std::size_t more) {
    // Facets store their places as 32-bit numbers. Subtracting from the maximum avoids a wrap in
    // the sum, and bad_alloc lets gm_facet_guarded treat this like running out of memory.
    if (more > std::numeric_limits<uint32_t>::max() - usesEnd_) throw std::bad_alloc();
    // For example, with 98 of 100 entries taken and 5 more wanted, the array grows to at least
    // max(103, 200) = 200.
    if (uses_.size() - usesEnd_ >= more) return;
    // At least twice the room, all of it usable.
    uses_.resize(std::max(usesEnd_ + more, 2 * uses_.size()));
    uses_.resize(uses_.capacity());
}

uint32_t GM_Facets::placeUsesAfterGrowing(std::span<const int32_t> uses, std::size_t room) {
    room = std::max(room, uses.size());
    // Uses taken from this array itself are found again after it moves.
    const std::less<const int32_t*> before;
    // std::less orders unrelated pointers, for which a plain < is unspecified. When the uses lie
    // in this array their offset is kept, because growing may free the memory the span points to.
    const bool own = !uses.empty() && !before(uses.data(), uses_.data()) &&
                     before(uses.data(), uses_.data() + usesEnd_);
    const std::size_t from = own ? static_cast<std::size_t>(uses.data() - uses_.data()) : 0;
    roomForUses(room);
    const std::size_t first = usesEnd_;
    std::copy_n(own ? uses_.data() + from : uses.data(), uses.size(), uses_.data() + first);
    usesEnd_ = first + room;
    return static_cast<uint32_t>(first);
}

void GM_Facets::growUses(uint32_t& first, uint32_t count, uint32_t& room) {
    // Room at least doubles, and an empty facet starts with 4: 0, 4, 8, 16. A room of 3 becomes 7,
    // then 14.
    const uint32_t more = std::max<uint32_t>(room, 4);
    // Only the last stretch can be extended where it is, since nothing follows it.
    if (std::size_t{first} + room == usesEnd_) {
        roomForUses(more);
        usesEnd_ += more;
        room += more;
        return;
    }
    // The uses are copied before first is changed, and the old stretch is counted as unused so
    // that compactUses knows how much is wasted.
    const uint32_t moved = placeUses(std::span<const int32_t>(uses_.data() + first, count), std::size_t{room} + more);
    unusedUses_ += room;
    first = moved;
    room += more;
}

void GM_Facets::compactUses() {
    // With usesEnd_ at 100 this goes on from 51 unused entries, so the cost of copying is paid
    // only when much is regained.
    if (unusedUses_ <= usesEnd_ / 2) return;
    // Given the same allocator as uses_, because swapping vectors whose allocators differ may be
    // undefined.
    RecordArray<int32_t> kept(uses_.get_allocator());
    std::size_t total = 0;
    for (const GM_SuperFacet& f : facets_) total += f.room_;
    kept.reserve(total);
    for (GM_SuperFacet& f : facets_) {
        const uint32_t first = static_cast<uint32_t>(kept.size());
        // The room past a facet's uses is free and may never have been
        // written: only the uses are copied.
        kept.insert(kept.end(), f.usesBegin(), f.usesEnd());
        kept.resize(kept.size() + (f.room_ - f.count_));
        // Changed only after the copy, as usesBegin reads through first_. From here until the
        // swap, this facet's place refers to kept, not to uses_.
        f.first_ = first;
    }
    usesEnd_ = kept.size();
    kept.resize(kept.capacity());
    uses_.swap(kept);
    unusedUses_ = 0;
}

int32_t GM_Facets::refuse(int32_t line) {
    gm_internal_fault(kFacetsSource, line);
    return -1;
}

int32_t GM_Facets::addVertexTimed(const D3_Point& p) {
    static TimingNode* node = nullptr;
    // The inline addVertex has already tested the timing switch before coming here, hence the
    // plain true.
    const TimingScope scope(node, "GM_Facets::addVertex", true);
    return storeVertex(p);
}

int32_t GM_Facets::addEdgeTimed(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                                GM_EdgeType type) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addEdge", true);
    return storeEdge(start, end, facet0, facet1, label, type);
}

int32_t GM_Facets::addFacetTimed(std::span<const int32_t> uses, int32_t label) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addFacet", true);
    return storeFacet(uses, label);
}

int32_t GM_Facets::storeFacetAfterGrowing(std::span<const int32_t> uses, int32_t label) {
    // Checked before the record is made, so that a refusal leaves neither a facet nor placed uses
    // behind.
    if (!validEdgeUses(uses)) return refuse(kBadUsesLine);
    facets_.emplace_back(this, uses, label);
    // A cache array that is in use must have one entry per facet, since a facet finds its cache by
    // its own position.
    if (!facetCaches_.empty()) facetCaches_.emplace_back();
    const int32_t index = numberOfFacets() - 1;
    // Goes through the new record's uses, because the span passed in may have lain in the use
    // array and moved with it.
    facets_.back().setIndex(index);
    return index;
}

int32_t GM_Facets::addFacet(int32_t label) {
    // Starts without uses and names itself on no edge; buildFacets can fill it once the edges
    // exist.
    facets_.emplace_back(this, label);
    if (!facetCaches_.empty()) facetCaches_.emplace_back();
    return numberOfFacets() - 1;
}

int32_t GM_Facets::addFacet(std::span<const int32_t> uses, int32_t label, const GM_FacetRequest& request) {
    if (!request.wantsSurfaces()) return addFacet(uses, label);
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, kFlatSurfaceWithoutSurfacesLine);
        return addFacet(uses, label);
    }
    // The facet comes first because its plane is needed for the surface, so it is labelled with
    // the index the surface is about to get. If the facet is refused, no surface is added.
    const int32_t index = addFacet(uses, numberOfSurfaces());
    if (index < 0) return -1;
    const D3_Plane& plane = facet(index).plane();
    // The point is the normal scaled by -d: normal (0,0,1) with d = -5 gives (0,0,5).
    return addSurface(gm_surface_flat, (plane.normal() * -plane.d()).asPoint(), plane.normal(), label);
}

int32_t GM_Facets::addSurface(int32_t type, const D3_Point& point, const D3_Vector& direction, int32_t label) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addSurface", timing_switches().detailed_timing_on);
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, kSurfaceWithoutSurfacesLine);
        return -1;
    }
    surfaces_->push_back(GM_Surface{type, point, direction, label});
    return numberOfSurfaces() - 1;
}

void GM_Facets::buildFacets() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::buildFacets", timing_switches().detailed_timing_on);
    for (int32_t e = 0; e < numberOfEdges(); ++e) {
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t f = edge(e).facet(side);
            // -1 marks a side with no facet, which is no fault; other indices out of range are
            // reported and that side alone is skipped.
            if (f == -1) continue;
            if (!gm_in_range(f, numberOfFacets())) {
                gm_internal_fault(kFacetsSource, kBadFacetSideLine);
                continue;
            }
            // Uses reach a facet in edge order, not in order round its loops. Edge 3 on side 1 is
            // use 7.
            facet(f).addEdgeUse(gm_edge_use(e, side));
        }
    }
}

int32_t GM_Facets::realLabelOf(int32_t label) const {
    if (!hasSurfaces()) return label;
    if (!gm_in_range(label, numberOfSurfaces())) {
        gm_internal_fault(kFacetsSource, kBadSurfaceLabelLine);
        // The label given is returned as it stands, so a bad one does not stop the caller.
        return label;
    }
    return surface(label).label;
}

int32_t GM_Facets::realLabel(int32_t f) const { return realLabelOf(facet(f).label()); }

void GM_Facets::getVertexLimitsArray(D3_LimitsArray& array, bool if_unformed) const {
    // Tests only that cells exist, not that they match the vertices: after a change the caller
    // must clear the array or ask without if_unformed.
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfVertices());
    // A box of no size at the vertex; adding in order makes the array's index the vertex index.
    for (const D3_Point& p : vertices_) array.add(D3_Limits(p, p));
    array.formCells();
}

void GM_Facets::getEdgeLimitsArray(D3_LimitsArray& array, bool if_unformed) const {
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfEdges());
    for (const GM_Edge& e : edges_) array.add(e.limits());
    array.formCells();
}

void GM_Facets::getFacetLimitsArray(D3_LimitsArray& array, bool if_unformed) {
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfFacets());
    for (const GM_SuperFacet& f : facets_) array.add(f.limits());
    array.formCells();
}

void GM_Facets::sortVertices() const {
    // A binary insertion that places a new entry before the equal ones, so
    // equal z ends in descending index order.
    sortedVertices_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // Filled from the highest index down, and the stable sort keeps that order among equals: z
        // values 5, 2, 5 start as 2, 1, 0 and end as 1, 2, 0.
        sortedVertices_[i] = static_cast<int32_t>(vertices_.size() - 1 - i);
    }
    std::stable_sort(sortedVertices_.begin(), sortedVertices_.end(),
                     [this](int32_t a, int32_t b) { return z_below(vertex(a).z(), vertex(b).z()); });
}

const std::vector<int32_t>& GM_Facets::sortedVertices() const {
    // Only a difference in count shows that the order is out of date. Code that changes z without
    // adding vertices has to call clearSortedVertices.
    if (sortedVertices_.size() != vertices_.size()) sortVertices();
    return sortedVertices_;
}

int32_t GM_Facets::sortPos(double z) const {
    const std::vector<int32_t>& order = sortedVertices();
    // Finds the first vertex above z, so its position is the count at or below: for z values 1, 2,
    // 2, 5, sortPos(2) is 3. A NaN argument counts every vertex.
    const auto it = std::upper_bound(order.begin(), order.end(), z,
                                     [this](double value, int32_t v) { return z_below(value, vertex(v).z()); });
    return static_cast<int32_t>(it - order.begin());
}

void GM_Facets::append(const GM_Facets& other) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::append", timing_switches().detailed_timing_on);
    if (&other == this) {
        // Walking arrays while they grow would never end well.
        gm_internal_fault(kFacetsSource, kAppendToItselfLine);
        return;
    }
    // Either mismatch is reported, but the vertices, edges and facets are still appended.
    if (other.hasSurfaces() && !hasSurfaces()) gm_internal_fault(kFacetsSource, kSurfacesOnlyThereLine);
    if (hasSurfaces() && !other.hasSurfaces()) gm_internal_fault(kFacetsSource, kSurfacesOnlyHereLine);
    int64_t other_uses = 0;
    for (const GM_SuperFacet& f : other.facets_) other_uses += f.numberOfUses();
    reserve(numberOfFacets() + other.numberOfFacets(), numberOfEdges() + other.numberOfEdges(),
            numberOfVertices() + other.numberOfVertices(), static_cast<int64_t>(usesEnd_) + other_uses);
    // These offsets must be taken before anything is inserted. With 8 vertices and 12 edges here,
    // the other's vertex 3 becomes 11 and its use 5 becomes 29, which is side 1 of edge 14.
    const int32_t nv = numberOfVertices();
    const int32_t ne2 = 2 * numberOfEdges();
    // Facet labels are surface indices only when surfaces are kept, so they are shifted only when
    // both structures have them.
    const int32_t ns = other.hasSurfaces() && hasSurfaces() ? numberOfSurfaces() : 0;
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    // The facet sides start at -1 and are named by addFacet below, which also checks uses against
    // the edge count; the edges therefore have to come first.
    for (const GM_Edge& e : other.edges_) edges_.push_back(GM_Edge{this, e.start + nv, e.end + nv, -1, -1, e.label, e.type});
    std::vector<int32_t> uses;
    for (const GM_SuperFacet& f : other.facets_) {
        const GM_UseList own = f.uses();
        uses.assign(own.begin(), own.end());
        for (int32_t& u : uses) u += ne2;
        addFacet(uses, f.label() + ns);
    }
    if (other.hasSurfaces()) copySurfaces(other, false);
    // The joined structure is only as far normalised as the less normalised of the two.
    normalisationStage_ = std::min(normalisationStage_, other.normalisationStage_);
    // The vertices went in without addVertex, so what it would have dropped is dropped here.
    sortedVertices_.clear();
    dropFacetBoxes();
    clearLimits();
}

const GM_FaceRecord& GM_Facets::faceRecord(int32_t i) const { return *faces_[static_cast<std::size_t>(i)]; }

void GM_Facets::copySurfaces(const GM_Facets& other, bool reverse) {
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, kNoSurfacesHereLine);
        return;
    }
    if (!other.hasSurfaces()) {
        gm_internal_fault(kFacetsSource, kNoSurfacesThereLine);
        return;
    }
    const int32_t count = other.numberOfSurfaces();
    surfaces_->reserve(surfaces_->size() + static_cast<std::size_t>(count));
    // The count is read beforehand and each surface copied by value, so the loop ends even if
    // other is this structure.
    for (int32_t i = 0; i < count; ++i) {
        GM_Surface copy = other.surface(i);
        if (reverse && copy.type == gm_surface_flat) copy.direction = -copy.direction;
        surfaces_->push_back(copy);
    }
}
