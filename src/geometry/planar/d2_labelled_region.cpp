/*
 * Builds, copies, compares and prints a region whose outlines are each held through a unique_ptr.
 * The constructors that take or make an outline, and addInner, refuse or avoid null, so the other
 * methods dereference without testing. Copies are deep, and two regions never share an outline.
 */
#include "geometry/planar/d2_labelled_region.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace {

// Room for the holes most regions have, so that adding them rarely moves the list.
constexpr std::size_t kInnersReserved = 8;

}  // namespace

D2_LabelledRegion::D2_LabelledRegion() : outer_(std::make_unique<D2_LabelledPolygon>()) {
    inners_.reserve(kInnersReserved);
}

D2_LabelledRegion::D2_LabelledRegion(std::unique_ptr<D2_LabelledPolygon> outer) {
    if (!outer) throw std::invalid_argument("D2_LabelledRegion: an outer outline is needed");
    outer_ = std::move(outer);
    inners_.reserve(kInnersReserved);
}

// Dereferences the other's outer outline, so the other must still own one; a moved-from region
// does not until it is assigned again.
D2_LabelledRegion::D2_LabelledRegion(const D2_LabelledRegion& other)
    : outer_(std::make_unique<D2_LabelledPolygon>(*other.outer_)) {
    // Keeps the usual spare room: 3 holes reserve 8 places, 12 holes reserve 12.
    inners_.reserve(std::max(kInnersReserved, other.inners_.size()));
    for (const auto& inner : other.inners_) inners_.push_back(std::make_unique<D2_LabelledPolygon>(*inner));
}

D2_LabelledRegion& D2_LabelledRegion::operator=(const D2_LabelledRegion& other) {
    if (this != &other) {
        // The copy is finished before anything here changes, so a failed allocation leaves this
        // region as it was. The std::move picks the move assignment; without it this operator
        // would call itself.
        D2_LabelledRegion copy(other);
        *this = std::move(copy);
    }
    return *this;
}

const D2_LabelledPolygon& D2_LabelledRegion::inner(int i) const {
    if (i < 0 || i >= numberOfInners()) throw std::out_of_range("D2_LabelledRegion: no hole at that index");
    return *inners_[static_cast<std::size_t>(i)];
}

void D2_LabelledRegion::addInner(std::unique_ptr<D2_LabelledPolygon> inner) {
    if (!inner) throw std::invalid_argument("D2_LabelledRegion: a hole outline is needed");
    // Growing the list moves only the pointers, so references already given out by inner() stay
    // valid.
    inners_.push_back(std::move(inner));
}

bool D2_LabelledRegion::operator==(const D2_LabelledRegion& other) const {
    // Equal counts are settled first, which keeps other.inners_[i] in range below; outlines are
    // compared by content, not by address.
    if (inners_.size() != other.inners_.size() || !(*outer_ == *other.outer_)) return false;
    for (std::size_t i = 0; i < inners_.size(); ++i) {
        if (!(*inners_[i] == *other.inners_[i])) return false;
    }
    return true;
}

void D2_LabelledRegion::print(std::ostream& os) const {
    os << "D2_LabelledRegion[\n" << "outer = \n" << *outer_ << '\n' << "INNERS:\n";
    for (const auto& inner : inners_) os << *inner << '\n';
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_LabelledRegion& region) {
    region.print(os);
    return os;
}
