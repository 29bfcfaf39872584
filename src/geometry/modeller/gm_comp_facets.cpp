// The composite structure as a container: building, copying, adding parts,
// splitting, printing and its memory estimate.
#include "geometry/modeller/gm_comp_facets.h"

#include <ostream>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_messages.h"

namespace {

constexpr const char* kCompFacetsSource = "GM_CompFacets";
// Where the faults of unsplittable composites have always been reported.
constexpr int32_t kSplitFault = 136;
constexpr int32_t kSplitAndReleaseFault = 146;
// The fixed part of the estimate: the record itself, as it has always been
// counted.
constexpr int64_t kOwnBytes = 192;

}  // namespace

// Kind 1 marks lines_ as a structure of lines; the constructors set it themselves, directly or by
// delegation, so it holds for each new composite.
GM_CompFacets::GM_CompFacets() { lines_.setKind(1); }

GM_CompFacets::GM_CompFacets(const GM_FacetRequest& request) : lines_(request) { lines_.setKind(1); }

// Delegating first gives a complete empty composite, which the assignment then fills with deep
// copies.
GM_CompFacets::GM_CompFacets(const GM_CompFacets& other) : GM_CompFacets() { *this = other; }

GM_CompFacets::GM_CompFacets(std::unique_ptr<GM_FacetStructure> solid, std::unique_ptr<GM_CompFacets> others,
                             const GM_FacetRequest& request)
    : GM_CompFacets(request) {
    // Part 0 is stored even when it is an empty composite, so a solid lands at index 1, where
    // split looks for it.
    parts_.push_back(others ? std::move(others) : std::make_unique<GM_CompFacets>(request));
    if (solid) parts_.push_back(std::move(solid));
}

// Each part is cloned through its own copy(), so two composites never share one. The cached limits
// are not taken over but cleared, and calcLimits builds them again from the new parts.
GM_CompFacets& GM_CompFacets::operator=(const GM_CompFacets& other) {
    if (&other == this) return *this;
    transparency_ = other.transparency_;
    clearLimits();
    parts_.clear();
    parts_.reserve(other.parts_.size());
    for (const auto& part : other.parts_) parts_.push_back(part->copy());
    lines_ = other.lines_;
    pictureStatus_ = other.pictureStatus_;
    return *this;
}

GM_CompFacets::~GM_CompFacets() = default;

void GM_CompFacets::addSubstructure(std::unique_ptr<GM_FacetStructure> part, int32_t mode, double tolerance) {
    if (!part || part->isEmpty()) return;
    // The lines must be found before the part is stored: *this then still holds just the earlier
    // parts, and the new part is not met with itself.
    if (mode == 4) lines_.addIntersectionLines(*this, *part, tolerance);
    parts_.push_back(std::move(part));
    clearLimits();
}

std::unique_ptr<GM_FacetStructure> GM_CompFacets::copy() const { return std::make_unique<GM_CompFacets>(*this); }

// A composite without parts is not splittable, so splitting it is an internal fault.
bool GM_CompFacets::isSplittable() const {
    if (parts_.size() == 1) return true;
    return parts_.size() == 2 && parts_[1]->isSimple();
}

// Both pointers stay owned by the composite. A single part comes back as other, with solid null,
// even when that part is simple.
void GM_CompFacets::split(GM_FacetStructure*& solid, GM_FacetStructure*& other) {
    solid = nullptr;
    other = nullptr;
    if (!isSplittable()) {
        gm_internal_fault(kCompFacetsSource, kSplitFault);
        return;
    }
    if (parts_.size() == 2) solid = parts_[1].get();
    other = parts_[0].get();
}

// Taking self by value ends the composite's life with this call, on the early returns too, so a
// caller must not use it afterwards. The lines in lines_ are not handed over and go with it.
void GM_CompFacets::splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                                    std::unique_ptr<GM_FacetStructure>& other) {
    solid.reset();
    other.reset();
    if (self.get() != this) {
        // Its parts can go only with the composite itself.
        gm_internal_fault(kCompFacetsSource, __LINE__);
        return;
    }
    if (!isSplittable()) {
        gm_internal_fault(kCompFacetsSource, kSplitAndReleaseFault);
        return;
    }
    if (parts_.size() == 2) solid = std::move(parts_[1]);
    other = std::move(parts_[0]);
    // The moved-out slots hold null pointers, which the other methods would dereference.
    parts_.clear();
}

void GM_CompFacets::printOn(std::ostream& os) const {
    const void* address = this;
    os << "Composite facet structure (address " << address << ") with " << parts_.size() << " substructures\n";
    GM_FacetStructure::printOn(os);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        os << "\n(" << address << ") substructure " << i << ":\n";
        parts_[i]->printOn(os);
    }
    os << "\n(" << address << ") intersection line facets:\n";
    lines_.printOn(os);
}

int64_t GM_CompFacets::memoryUsage() const {
    int64_t bytes = kOwnBytes;
    if (limits_) bytes += sizeof(D3_Limits);
    bytes += 4 * static_cast<int64_t>(parts_.capacity());
    for (const auto& part : parts_) bytes += part->memoryUsage();
    // lines_ is a member and not an allocation of its own, so its object size is taken off the
    // figure it reports.
    return bytes + lines_.memoryUsage() - static_cast<int64_t>(sizeof(GM_Facets));
}
