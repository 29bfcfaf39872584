// Wrappers: positions and orientations taken from the element or its nearest
// owner that has them, the transform, and the bounding box.
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "geometry/backend/element_boxes.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// Boxes whose diagonal is shorter are points, not boxes.
constexpr double kShortestDiagonal = 0.001;
constexpr int kBoxReals = 6;
// BOXALL's statuses.
constexpr int32_t kBoxFound = 0;
constexpr int32_t kBoxNoGeometry = 1;

// The first value of the attribute that can be read on the element or an
// owner upwards; start when there is none.
template <typename Value>
Value inherited(const DB_Element& element, const DB_Attribute& attribute, Value start) {
    Value value = start;
    bool read = false;
    const bool ended = krv::walk_owners(element, [&](const DB_Element& e) {
        Value candidate = start;
        read = e->getAtt(attribute, 0, candidate);
        if (read) value = candidate;
        return !read;
    });
    return ended ? value : start;
}

// Every entry 0, not the identity: the sign that no orientation was found.
D3_Matrix no_orientation() { return D3_Matrix(0.0); }

D3_Limits spanned(const std::array<double, kBoxReals>& box) {
    D3_Limits limits(D3_Point(box[0], box[1], box[2]), D3_Point(box[3], box[4], box[5]));
    if (!limits.isEmpty() && std::abs(limits.diagonal()) < kShortestDiagonal) limits.setEmpty();
    return limits;
}

}  // namespace

D3_Point MUVO_Element::getPosition() const {
    const WrapperTrace trace("MUVO_Element::getPosition");
    return inherited(element_, *ATT_WORPOS, D3_Point());
}

D3_Point MUVO_Element::getLocalPosition() const {
    const WrapperTrace trace("MUVO_Element::getLocalPosition");
    return inherited(element_, *ATT_POS, D3_Point());
}

D3_Matrix MUVO_Element::getOrientation() const {
    const WrapperTrace trace("MUVO_Element::getOrientation");
    return inherited(element_, *ATT_WORI, no_orientation());
}

D3_Matrix MUVO_Element::getLocalOrientation() const {
    const WrapperTrace trace("MUVO_Element::getLocalOrientation");
    return inherited(element_, *ATT_ORI, no_orientation());
}

D3_Transform MUVO_Element::getTransform() {
    const WrapperTrace trace("MUVO_Element::getTransform");
    const D3_Point shift = getPosition();
    return D3_Transform(getOrientation(), D3_Vector(shift.x(), shift.y(), shift.z()));
}

D3_Limits MUVO_Element::getLimits() const {
    const WrapperTrace trace("MUVO_Element::getLimits");
    if (element_.isNull() || element_->type() == NOUN_HANG || !element_->isValid()) return {};
    std::array<float, kBoxReals> corners{};
    int32_t status = 0;
    krv::BOXALL(std::span<const int32_t, 2>(getRef(), 2), corners, status);
    std::array<double, kBoxReals> box{};
    if (status == kBoxFound) {
        for (int i = 0; i < kBoxReals; ++i) box[static_cast<std::size_t>(i)] = corners[static_cast<std::size_t>(i)];
        return spanned(box);
    }
    if (status != kBoxNoGeometry) return {};
    std::vector<double> volume;
    if (!element_->getAtt(*ATT_WVOL, 0, volume) || volume.size() != kBoxReals) return {};
    for (int i = 0; i < kBoxReals; ++i) box[static_cast<std::size_t>(i)] = volume[static_cast<std::size_t>(i)];
    return spanned(box);
}
