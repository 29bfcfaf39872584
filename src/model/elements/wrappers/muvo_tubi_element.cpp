// Implied tube pieces: the element that stands for a piece, its placing,
// its alignment with its two ends and whether its neighbours may move.
#include "model/elements/wrappers/muvo_tubi_element.h"

#include <array>
#include <cmath>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

MUVO_TubiElement::MUVO_TubiElement(const DB_Element& tube) : MUVO_PipeElement(tube) {}
MUVO_TubiElement::MUVO_TubiElement(const MUVO_TubiElement& other) = default;
MUVO_TubiElement& MUVO_TubiElement::operator=(const MUVO_TubiElement& other) = default;
MUVO_TubiElement::~MUVO_TubiElement() = default;

// Ownership passes to the caller, who must delete the copy. A wrapper of the null element gives
// null instead of a copy, so the result needs testing.
MUVO_Element* MUVO_TubiElement::objectCopy() const {
    if (element().isNull()) return nullptr;
    return std::make_unique<MUVO_TubiElement>(*this).release();
}

// With members A, B and C the first piece is represented by B; with A alone, A's next is not OK
// and A is used. An empty branch gives a default MUVO_Element, which getPosition and
// getOrientation detect with exists().
MUVO_Element MUVO_TubiElement::getAssociatedElement() const {
    const WrapperTrace trace("MUVO_TubiElement::getAssociatedElement");
    if (!isFirstComponent()) return MUVO_Element(element());
    const DB_Element first = getBranchEle()->mrbFirstMember();
    if (first.isNull()) return MUVO_Element();
    const DB_Element after = first->mrbNext();
    return MUVO_Element(after.isOK() ? after : first);
}

D3_Point MUVO_TubiElement::getPosition() const {
    const MUVO_Element associated = getAssociatedElement();
    if (associated.exists()) return associated.getPosition();
    DB_Element joined;
    // The conditions run in this order because joined may be looked into only once HREF has been
    // read and is OK. A head joined to a member of another branch-type element gives the default
    // point; any other head gives its own HPOS.
    if (getBranchEle()->getAtt(*ATT_HREF, 0, joined) && joined.isOK() && krv::is_branch_element(joined->owner())) {
        return D3_Point();
    }
    return MUVO_HposElement(getBranchEle()).getHPOS();
}

D3_Matrix MUVO_TubiElement::getOrientation() const {
    const MUVO_Element associated = getAssociatedElement();
    if (!associated.exists()) return D3_Matrix();
    return associated.getOrientation();
}

bool MUVO_TubiElement::isOrthogonal() const {
    const WrapperTrace trace("MUVO_TubiElement::isOrthogonal");
    std::array<float, 3> start{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> end{};
    std::array<float, 3> end_direction{};
    std::array<int32_t, 2> start_reference{};
    std::array<float, 9> duct{};
    float start_bore = 0.0F;
    float end_bore = 0.0F;
    int32_t start_connection = 0;
    int32_t end_connection = 0;
    int32_t start_found = 0;
    int32_t start_valid = 0;
    int32_t end_found = 0;
    int32_t end_valid = 0;
    {
        // The guard spans just the move to the tube and the GTTUBE read; the tests below work on
        // local copies and need no current element.
        const DB_StackGuard guard;
        const std::array<int32_t, 2> words{element()->asPointer()[0], element()->asPointer()[1]};
        // The failed move leaves an error behind, which is cleared so that a later operation
        // doesn't take it for its own.
        if (krv::db_go_to_element(words) == 0) {
            krv::db_clear_error();
            return false;
        }
        krv::GTTUBE(words, start, start_direction, start_bore, start_connection, start_found, start_valid,
                    start_reference, end, end_direction, end_bore, end_connection, end_found, end_valid, duct);
    }
    // Truncation makes ends less than one unit apart on each axis count as coincident: differences
    // of 0.9, 0 and -0.5 all become zero, while 1.2 on one axis does not. Such a short piece is
    // aligned without asking LIMPOK, as it has no usable direction between its ends.
    bool all_zero = true;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::trunc(end[i] - start[i]) != 0.0F) all_zero = false;
    }
    if (all_zero) return true;
    bool aligned = false;
    // LIMPOK's return value says whether the test could be made and aligned holds its verdict, so
    // a failed call counts as not aligned.
    if (!krv::LIMPOK(start, start_direction, start_bore, start_found != 0, start_valid != 0, end, end_direction,
                     end_bore, end_found != 0, end_valid != 0, aligned)) {
        return false;
    }
    return aligned;
}

bool MUVO_TubiElement::getAssociatedObjects(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_TubiElement::getAssociatedObjects");
    getHeadObject(list);
    getTailObject(list);
    return true;
}

// A piece at the start of the branch has no previous element, so the branch answers for that side
// and the next component for the other. The second side is asked only when the first may move.
bool MUVO_TubiElement::getIsMovable() {
    DB_Element before = element()->prev();
    DB_Element after = element()->next();
    if (before.isNull()) before = getBranchEle();
    if (after.isNull()) after = getBranchEle();
    return MUVO_Element::getIsMovable(before) && MUVO_Element::getIsMovable(after);
}

MUVO_Element* MUVO_TubiElement::asSignificantElement() const { return krv::factory_wrapper(getBranchEle()); }
