/*
 * Stores the sides as three parallel lists, two of indices into one vertex list and one of labels,
 * and treats the rest as derived data. Regions, the two box caches and the vertex index are built
 * when needed, and the edits here drop what they would make stale. addSide finds or appends its
 * vertices through vertexIndexOf, and the region queries go through ensureRegions, which forms
 * regions unless regionsFormed_ is set. The byte count and the printout report the state as it
 * stands and form nothing.
 */
#include "geometry/planar/d2_poly_set.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "geometry/planar/detailed_timing.h"
#include "geometry/values/d2_labelled_polygon.h"

using krv::planar::detailed_timing;

D2_PolySet::D2_PolySet() = default;

D2_PolySet::D2_PolySet(const D2_PolySet& other) { copyFrom(other); }

D2_PolySet::~D2_PolySet() { clear(); }

void D2_PolySet::clear() {
    const auto scope = detailed_timing<"D2_PolySet::clear">();
    // Leaves regionsFormed_ false if it was true, so the flag has to be set again at the end.
    deleteRegionsIfFormed();
    discardVertexCache();
    discardSideCache();
    vertexList_.clear();
    iSideStartList_.clear();
    iSideEndList_.clear();
    iSideLabelList_.clear();
    vertexListChanged();
    // An empty set has no regions to form, so it counts as formed and valid at once.
    regionsFormed_ = true;
    validity_ = 1;
}

void D2_PolySet::copyFrom(const D2_PolySet& other) {
    const auto scope = detailed_timing<"D2_PolySet::copyFrom">();
    // Copying onto itself returns before any region or cache is thrown away.
    if (this == &other) {
        return;
    }
    deleteRegionsIfFormed();
    discardVertexCache();
    discardSideCache();
    vertexList_ = other.vertexList_;
    iSideStartList_ = other.iSideStartList_;
    iSideEndList_ = other.iSideEndList_;
    iSideLabelList_ = other.iSideLabelList_;
    vertexListChanged();
    // The regions were not copied, so the first query forms them; validity_ is likewise settled
    // only then.
    regionsFormed_ = false;
}

void D2_PolySet::addSide(const D2_Point& start, const D2_Point& end, int label) {
    const auto scope = detailed_timing<"D2_PolySet::addSide">();
    // Tested before any change, so a refused side leaves even the regions and caches in place.
    if (!std::isfinite(start.x()) || !std::isfinite(start.y()) || !std::isfinite(end.x()) ||
        !std::isfinite(end.y())) {
        throw std::invalid_argument("D2_PolySet::addSide: a side end is not a finite point");
    }
    deleteRegionsIfFormed();
    discardVertexCache();
    discardSideCache();
    // Looking up the start first means a side whose ends are equal gets one vertex for both. From
    // an empty set, (0,0) to (1,0) and then (1,0) to (1,1) give vertices 0, 1, 2 and sides 0-1 and
    // 1-2.
    const int s = vertexIndexOf(start);
    const int e = vertexIndexOf(end);
    iSideStartList_.push_back(s);
    iSideEndList_.push_back(e);
    iSideLabelList_.push_back(label);
}

int D2_PolySet::vertexIndexOf(const D2_Point& p) {
    // Built on the first lookup after the list was replaced; later appends are entered one at a
    // time below, so a run of addSide calls does not rebuild it.
    if (!vertexIndex_.isBuilt()) {
        vertexIndex_.build(vertexList_);
    }
    const int found = vertexIndex_.find(vertexList_, p);
    if (found >= 0) {
        return found;
    }
    vertexList_.push_back(p);
    const int added = static_cast<int>(vertexList_.size()) - 1;
    vertexIndex_.insert(vertexList_, added);
    return added;
}

// The index refers to positions in vertexList_, so it must be dropped whenever these no longer
// hold the same points.
void D2_PolySet::vertexListChanged() { vertexIndex_.forget(); }

void D2_PolySet::checkSide(int side) const {
    // An empty set refuses every index, with a message ending in "outside 0..-1".
    if (side < 0 || side >= numberOfSides()) {
        throw std::out_of_range("D2_PolySet: side " + std::to_string(side) + " outside 0.." +
                                std::to_string(numberOfSides() - 1));
    }
}

void D2_PolySet::setSideLabel(int side, int label) {
    const auto scope = detailed_timing<"D2_PolySet::setSideLabel">();
    checkSide(side);
    // The regions are built from labelled outlines and so go stale, while the box caches depend on
    // coordinates alone and are kept.
    deleteRegionsIfFormed();
    iSideLabelList_[static_cast<std::size_t>(side)] = label;
}

const D2_Point& D2_PolySet::sideStart(int side) const {
    checkSide(side);
    return vertex(iSideStartList_[static_cast<std::size_t>(side)]);
}

const D2_Point& D2_PolySet::sideEnd(int side) const {
    checkSide(side);
    return vertex(iSideEndList_[static_cast<std::size_t>(side)]);
}

int D2_PolySet::numberOfVertices() const { return static_cast<int>(vertexList_.size()); }

int D2_PolySet::numberOfSides() const { return static_cast<int>(iSideStartList_.size()); }

bool D2_PolySet::isEmpty() const { return iSideStartList_.empty(); }

// Ends the life of each region, so references obtained from region() must not be used afterwards.
void D2_PolySet::deleteRegions() {
    const auto scope = detailed_timing<"D2_PolySet::deleteRegions">();
    regionList_.clear();
    regionsFormed_ = false;
}

void D2_PolySet::deleteRegionsIfFormed() {
    if (regionsFormed_) {
        deleteRegions();
    }
}

void D2_PolySet::ensureRegions() {
    if (!regionsFormed_) {
        formRegions();
    }
}

bool D2_PolySet::isValid() {
    // The verdict is reached while regions are formed, so validity_ means nothing for the present
    // sides before this call.
    ensureRegions();
    return validity_ == 1;
}

int D2_PolySet::numberOfRegions() {
    ensureRegions();
    return static_cast<int>(regionList_.size());
}

const D2_LabelledRegion& D2_PolySet::region(int i) {
    // Has to come before the range test, since the number of regions is known only once they are
    // formed.
    ensureRegions();
    if (i < 0 || i >= static_cast<int>(regionList_.size())) {
        throw std::out_of_range("D2_PolySet: region " + std::to_string(i) + " outside 0.." +
                                std::to_string(static_cast<int>(regionList_.size()) - 1));
    }
    return *regionList_[static_cast<std::size_t>(i)];
}

void D2_PolySet::discardVertexCache() { vertexLimitsArray_.clear(); }

void D2_PolySet::discardSideCache() { sideLimitsArray_.clear(); }

void D2_PolySet::formVertexLimitsArray() {
    const auto scope = detailed_timing<"D2_PolySet::formVertexLimitsArray">();
    // Formed cells are taken as current, so code that changes vertices must call
    // discardVertexCache, or this keeps the old boxes.
    if (vertexLimitsArray_.cellsFormed()) {
        return;
    }
    vertexLimitsArray_.clear();
    vertexLimitsArray_.reserve(static_cast<int>(vertexList_.size()));
    for (const D2_Point& p : vertexList_) {
        // A box of no extent for each vertex, added in list order, so box i belongs to vertex i.
        vertexLimitsArray_.add(D2_Limits(p, p));
    }
    vertexLimitsArray_.formCells();
}

void D2_PolySet::formSideLimitsArray() {
    const auto scope = detailed_timing<"D2_PolySet::formSideLimitsArray">();
    if (sideLimitsArray_.cellsFormed()) {
        return;
    }
    sideLimitsArray_.clear();
    sideLimitsArray_.reserve(numberOfSides());
    for (std::size_t i = 0; i < iSideStartList_.size(); ++i) {
        // A start of -1 is no vertex index. The side still gets an entry, an empty box, so that
        // box i goes on belonging to side i; skipping it would shift all later ones.
        if (iSideStartList_[i] == -1) {
            sideLimitsArray_.add(D2_Limits());
        } else {
            sideLimitsArray_.add(D2_Limits(vertex(iSideStartList_[i]), vertex(iSideEndList_[i])));
        }
    }
    sideLimitsArray_.formCells();
}


namespace {

template <typename T>
std::size_t capacity_bytes(const std::vector<T>& v) {
    // Capacity, not size, since spare room is allocated too.
    return v.capacity() * sizeof(T);
}

// A polygon's record and its vertex and label storage.
std::size_t polygon_bytes(const D2_LabelledPolygon& polygon) {
    return sizeof(D2_LabelledPolygon) +
           static_cast<std::size_t>(polygon.numberOfVertices()) * (sizeof(D2_Point) + sizeof(int));
}

// A cache's boxes and positions, and a record for every cell of its tree.
std::size_t cache_bytes(const D2_LimitsArray& cache) {
    std::size_t bytes = static_cast<std::size_t>(cache.size()) * sizeof(D2_Limits) +
                        static_cast<std::size_t>(cache.positions()) * sizeof(int);
    std::vector<const D2_LimitsArray::Cell*> cells;
    // A cache whose cells are not formed may have no root; its boxes are counted above all the
    // same.
    if (cache.root() != nullptr) {
        cells.push_back(cache.root());
    }
    // Walks the tree with its own stack of cells still to count; the order does not matter for a
    // sum.
    while (!cells.empty()) {
        const D2_LimitsArray::Cell* cell = cells.back();
        cells.pop_back();
        bytes += sizeof(D2_LimitsArray::Cell);
        for (const auto* child : {cell->low.get(), cell->middle.get(), cell->high.get()}) {
            if (child != nullptr) {
                cells.push_back(child);
            }
        }
    }
    return bytes;
}

}  // namespace

// Counts the storage behind the set and not the D2_PolySet object itself. Regions and caches add
// to the sum only as far as they exist now, so the figure rises after a query has formed them.
int D2_PolySet::memoryUsed() const {
    const auto scope = detailed_timing<"D2_PolySet::memoryUsed">();
    std::size_t bytes = capacity_bytes(vertexList_) + capacity_bytes(iSideStartList_) +
                        capacity_bytes(iSideEndList_) + capacity_bytes(iSideLabelList_) +
                        capacity_bytes(regionList_) + vertexIndex_.heapBytes();
    for (const auto& region : regionList_) {
        if (!region) {
            continue;
        }
        // The outer outline is counted in full here along with one pointer per hole; the loop then
        // adds the hole outlines.
        bytes += sizeof(D2_LabelledRegion) + polygon_bytes(region->outer()) +
                 static_cast<std::size_t>(region->numberOfInners()) * sizeof(void*);
        for (int i = 0; i < region->numberOfInners(); ++i) {
            bytes += polygon_bytes(region->inner(i));
        }
    }
    bytes += cache_bytes(vertexLimitsArray_) + cache_bytes(sideLimitsArray_);
    return static_cast<int>(bytes);
}

std::ostream& operator<<(std::ostream& os, const D2_PolySet& set) {
    os << "D2_PolySet[\n" << "vertexList_:\n";
    for (std::size_t i = 0; i < set.vertexList_.size(); ++i) {
        os << i << ": " << set.vertexList_[i] << '\n';
    }
    os << "iSideStartList_, iSideEndList_:\n";
    for (std::size_t i = 0; i < set.iSideStartList_.size(); ++i) {
        // The casts make a start of -1 print as a large positive number, 4294967295 where int has
        // 32 bits.
        os << i << ": " << static_cast<unsigned>(set.iSideStartList_[i]) << ", "
           << static_cast<unsigned>(set.iSideEndList_[i]) << "; " << set.iSideLabelList_[i] << '\n';
    }
    // Regions are not formed for printing, so a 0 here means that the list below does not describe
    // the present sides.
    os << "regionsFormed_ = " << (set.regionsFormed_ ? 1 : 0) << '\n';
    os << "validity_ = " << set.validity_ << '\n';
    os << "regionList_: \n";
    for (std::size_t i = 0; i < set.regionList_.size(); ++i) {
        os << i << ": " << *set.regionList_[i] << '\n';
    }
    return os << ']';
}
