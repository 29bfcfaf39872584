// A move in the world re-expressed in the owner's frame: with W the
// element's world transform and L its local one, the owner stands at
// O = W L^-1, and the move there is O^-1 T O.
#include "graphics/drawlist/movable/krv_movable.h"

#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "graphics/drawlist/error_alerts.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "model/modelling/orient/rigid_moves.h"

namespace krv {

// The adapter is chosen from the wrapper's dynamic type, with the plain element adapter as the
// fallback when no special kind matches. A plain, head or tail adapter passes its move to moveEnd
// with its own mode; moveEnd works out the owner's frame, converts the transform and has ROTEL
// change the database. A section adapter bypasses moveEnd and calls the section wrapper instead.
KRV_MovableElement* KRV_MovableElement::create(const MUVO_Element* element) {
    if (element == nullptr || !element->exists()) return nullptr;
    if (dynamic_cast<const MUVO_HposElement*>(element) != nullptr) return new KRV_MovableHposElement(*element);
    if (dynamic_cast<const MUVO_TposElement*>(element) != nullptr) return new KRV_MovableTposElement(*element);
    if (dynamic_cast<const MUVO_TubiElement*>(element) != nullptr) return new KRV_MovableTubiElement(*element);
    if (dynamic_cast<const MUVO_SectionElement*>(element) != nullptr) return new KRV_MovableSPElement(*element);
    return new KRV_MovableElement(*element);
}

KRV_MovableElement::KRV_MovableElement(const MUVO_Element& element) : element_(element.objectCopy()) {}

// Defined here because the header only forward declares MUVO_Element, and the unique_ptr needs the
// complete type to delete it.
KRV_MovableElement::~KRV_MovableElement() = default;

bool KRV_MovableElement::move(const D3_Transform& transform) { return moveEnd(transform, kMoveBothEnds); }
bool KRV_MovableHposElement::move(const D3_Transform& transform) { return moveEnd(transform, kMoveHeadEnd); }
bool KRV_MovableTposElement::move(const D3_Transform& transform) { return moveEnd(transform, kMoveTailEnd); }

bool KRV_MovableElement::moveEnd(const D3_Transform& transform, int32_t mode) {
    // An identity move succeeds before anything else is looked at, so it costs no database write.
    if (transform.isIdentity()) return true;
    if (element_ == nullptr) return false;
    const D3_Transform world = element_->getTransform();
    // A single end is treated as a bare point: with the identity rotation, its local transform is
    // only a translation.
    const D3_Matrix rotation = mode == kMoveBothEnds ? element_->getLocalOrientation() : D3_IdentityMatrix;
    const D3_Transform local(rotation, element_->getLocalPosition() - D3_Point());
    D3_Transform local_inverse;
    if (!local.inverseInto(local_inverse)) return false;
    const D3_Transform owner = world * local_inverse;
    // An owner that cannot be inverted (a zero scale) gives no frame to
    // move in: nothing is changed.
    D3_Transform owner_inverse;
    if (!owner.inverseInto(owner_inverse)) return false;
    // Read from right to left: owner frame to world, the move, then back. If the owner is turned
    // 90 degrees about Z, so that its X axis lies along world Y, a world move of 5 along Y becomes
    // 5 along the owner's X.
    const D3_Transform in_owner = owner_inverse * transform * owner;
    std::vector<double> numbers;
    in_owner.asVector(numbers);
    if (numbers.size() < 12) return false;
    std::array<float, 12> twelve{};
    for (std::size_t i = 0; i < twelve.size(); ++i) twelve[i] = static_cast<float>(numbers[i]);
    const int32_t* ref = element_->getRef();
    const std::array<int32_t, 2> words{ref[0], ref[1]};
    // The element must be made current first, since the type passed to ROTEL is read from the
    // current element.
    if (db_go_to_element(words) == 0) {
        db_clear_error();
        return false;
    }
    ROTEL(words, current_element_type(), mode, twelve, in_owner.isRotationIdentity());
    // No result is taken from ROTEL itself; a pending error is how its failure is noticed, and it
    // is flushed before false is returned.
    if (krv_zek_pending()) {
        krv_flush_zek();
        return false;
    }
    return true;
}

bool KRV_MovableSPElement::move(const D3_Transform& transform) {
    if (transform.isIdentity()) return true;
    auto* section = dynamic_cast<MUVO_SectionElement*>(&element());
    if (section == nullptr) return false;
    // The section gets the world transform unconverted. A pure translation goes to shift as a
    // vector; with any rotation the whole transform, its translation included, goes to rotate.
    if (transform.isRotationIdentity()) return section->shift(transform.shift());
    return section->rotate(transform);
}

}  // namespace krv
