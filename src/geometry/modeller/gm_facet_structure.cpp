/*
 * Holds what simple and composite structures share: a box cached on first request, and the hiding
 * of one structure by another. obscure first rules out pairs that are empty or whose boxes show
 * nothing to hide, then takes composites apart until two simple structures meet in
 * GM_Facets::obscureBy.
 */
#include <ostream>

#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facets.h"

GM_FacetStructure& GM_FacetStructure::operator=(const GM_FacetStructure& other) {
    // The cached box is neither copied nor cleared here, so a derived assignment has to drop its
    // own, as GM_Facets does through clearContent.
    pictureStatus_ = other.pictureStatus_;
    return *this;
}

GM_FacetStructure::~GM_FacetStructure() = default;

const D3_Limits& GM_FacetStructure::limits() const {
    // calcLimits must leave limits_ set, since it is dereferenced next; the reference handed out
    // does not outlive clearLimits.
    if (!limits_) calcLimits();
    return *limits_;
}

void GM_FacetStructure::printOn(std::ostream& os) const {
    os << "GM_FacetStructure[  ; pictureStatus : " << (pictureStatus_ ? 1 : 0) << " ]\n";
}

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets) {
    facets.printOn(os);
    return os;
}

bool GM_FacetStructure::mayBeObscuredBy(const GM_FacetStructure& other) const {
    return gm_may_be_hidden_by(limits(), other.limits());
}

int32_t GM_FacetStructure::obscure(GM_FacetStructure& other, int32_t mode, double gap_factor, double tolerance,
                                   bool own_picture, bool hidden_status, bool solids_only) {
    constexpr int32_t kEmpty = 1;
    constexpr int32_t kApart = 0;
    constexpr int32_t kObscured = 2;
    constexpr int32_t kSeeThrough = 3;
    // A composite made fully transparent lets everything behind it show.
    constexpr int32_t kFullyTransparent = 3;
    if (isEmpty() || other.isEmpty()) return kEmpty;
    if (!mayBeObscuredBy(other)) return kApart;
    // The unchecked casts rest on a structure that is not composite being a GM_Facets.
    if (!isComposite() && !other.isComposite()) {
        static_cast<GM_Facets&>(*this).obscureBy(static_cast<GM_Facets&>(other), mode, gap_factor, tolerance,
                                                 own_picture, hidden_status, solids_only);
        return kObscured;
    }
    // Both composite: the larger is taken apart, on a tie the hiding one.
    const bool apart_this =
        isComposite() && (!other.isComposite() || limits().maxSize() > other.limits().maxSize());
    if (apart_this) {
        static_cast<GM_CompFacets&>(*this).obscurePartsBy(other, mode, gap_factor, tolerance, own_picture,
                                                          hidden_status, solids_only);
        return kObscured;
    }
    auto& hiding = static_cast<GM_CompFacets&>(other);
    if (hiding.transparency() == kFullyTransparent) return kSeeThrough;
    for (int32_t i = 0; i < hiding.numberOfSubstructures(); ++i) {
        GM_FacetStructure& part = hiding.substructure(i);
        // The part's own answer is dropped, so the result is 2 even when no part's box reached
        // this structure.
        if (mayBeObscuredBy(part)) obscure(part, mode, gap_factor, tolerance, own_picture, hidden_status, solids_only);
    }
    return kObscured;
}
