/*
 * Facets a section as a running result: the owner's member 0 starts it and each later member cuts
 * what is there so far. The record holds only the operation, the cut mode and a pointer to the
 * embedding item, so setOwner must run before calcFacets can reach the members. The printing
 * functions write the same two codes that steer the cuts.
 */
#include "geometry/modeller/gm_section.h"

#include <ostream>
#include <sstream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_set_operation.h"
#include "runtime/console/console.h"

namespace {
constexpr std::string_view kSectionSource = "GM_Section";
constexpr int32_t kNoOwnerLine = 25;
constexpr int32_t kSecondOwnerLine = 62;
}  // namespace

void GM_Section::setOwner(GM_3DItem& owner) {
    if (owner_ != nullptr) gm_internal_fault(kSectionSource, kSecondOwnerLine);
    owner_ = &owner;
}

std::unique_ptr<GM_FacetStructure> GM_Section::calcFacets(const GM_FacetRequest& request) const {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Section::calcFacets", timing_switches().detailed_timing_on);
    if (owner_ == nullptr) {
        gm_internal_fault(kSectionSource, kNoOwnerLine);
        return std::make_unique<GM_Facets>(request);
    }
    // With no member to start from, the owner supplies the empty container, and the request's wish
    // for surfaces is passed on by hand because newFacetContainer is not given the request.
    if (owner_->numberOfMembers() == 0) {
        std::unique_ptr<GM_FacetStructure> empty = owner_->newFacetContainer();
        if (request.wantsSurfaces()) empty->keepSurfaces();
        return empty;
    }
    std::unique_ptr<GM_FacetStructure> facets = owner_->getOperandFacets(0, request);
    for (int32_t i = 1; i < owner_->numberOfMembers(); ++i) {
        // Reset for each member, so that one cutter's label map cannot carry over to the next.
        int32_t multiplier = 1;
        int32_t offset = 0;
        owner_->memberLabelMap(i, multiplier, offset);
        // The structure goes in by reference and may be replaced, so each cutter meets the result
        // of the cuts before it.
        owner_->member(i).applyAsCutTo(facets, owner_->memberTransform(i), multiplier, offset, operation_, cutMode_,
                                       request);
    }
    return facets;
}

void GM_Section::printOn(std::ostream& os) const {
    os << "GM_Section[";
    if (operation_ == GM_INTERSECTION) os << "GM_INTERSECTION ";
    if (operation_ == GM_DIFFERENCE) os << "GM_DIFFERENCE ";
    if (cutMode_ == GM_CUTALL) os << "GM_CUTALL";
    if (cutMode_ == GM_ONLYSOLIDS) os << "GM_ONLYSOLIDS";
    os << "]";
}

void GM_Section::dump() const {
    std::ostringstream os;
    printOn(os);
    krv::console_output_line(os.str());
}

std::ostream& operator<<(std::ostream& os, const GM_Section& section) {
    section.printOn(os);
    return os;
}
