// The IDL factory: the significant elements are the top-level objects of
// the model hierarchy, found with the element current inside a saved and
// restored current-element stack.
#include <array>
#include <memory>

#include "database/changes/list_tops.h"
#include "database/dictionary/element_types.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// Makes the element current; a refusal only clears the kernel error.
bool idl_made_current(const DB_Element& element) {
    if (element.isNull()) return false;
    // This changes the kernel's current element, so the callers hold a DB_StackGuard to put the
    // earlier one back.
    const std::array<int32_t, 2> words{element->asPointer()[0], element->asPointer()[1]};
    if (krv::db_go_to_element(words) != 0) return true;
    krv::db_clear_error();
    return false;
}

// Callers make the element current before asking; the type's hash is all that is passed on. An
// element without a type is not top-level.
bool top_level_type(const DB_Element& element) {
    const DB_Noun* type = element->type();
    return type != nullptr && krv::LISTOP(type->hashValue());
}

bool is_world_like(const DB_Element& element) {
    return krv::is_of_type(element, NOUN_WORL) || krv::is_of_type(element, NOUN_TPWL);
}

}  // namespace

MUVO_IDL_ElementFactory::MUVO_IDL_ElementFactory() = default;
MUVO_IDL_ElementFactory::MUVO_IDL_ElementFactory(const MUVO_IDL_ElementFactory& other) = default;
MUVO_IDL_ElementFactory& MUVO_IDL_ElementFactory::operator=(const MUVO_IDL_ElementFactory& other) = default;
MUVO_IDL_ElementFactory::~MUVO_IDL_ElementFactory() = default;

bool MUVO_IDL_ElementFactory::isStructElement(const DB_Element& element) const {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::isStructElement");
    if (element.isNull()) return false;
    bool found = false;
    // The walk takes in the element itself. A world ends it with found still false, and the first
    // structure ends it with true.
    krv::walk_owners(element, [&](const DB_Element& e) {
        if (krv::is_of_type(e, NOUN_WORL)) return false;
        found = krv::is_of_type(e, NOUN_STRU);
        return !found;
    });
    return found;
}

MUVO_Element* MUVO_IDL_ElementFactory::asMUVOElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::asMUVOElement(DB_Element)");
    if (element.isNull()) return nullptr;
    // The first match wins, so the order matters: an equipment element under a structure gets the
    // equipment wrapper. Elements that fit none of the tests still get a plain wrapper; null is
    // the answer for a null element.
    if (krv::is_piping_element(element)) return krv::new_wrapper<MUVO_PipeElement>(element);
    if (krv::is_equip_element(element)) return krv::new_wrapper<MUVO_EquiElement>(element);
    if (isStructElement(element)) return krv::new_wrapper<MUVO_StruElement>(element);
    if (krv::is_hang_element(element)) return krv::new_wrapper<MUVO_HangElement>(element);
    return krv::new_wrapper<MUVO_Element>(element);
}

MUVO_Element* MUVO_IDL_ElementFactory::asMUVOElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::asMUVOElement(int)");
    return asMUVOElement(krv::referenced_element(reference));
}

bool MUVO_IDL_ElementFactory::isSignificantElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::isSignificantElement(int)");
    // The guard spans the whole test, so each return below restores the current element.
    const DB_StackGuard guard;
    if (!idl_made_current(krv::picked_element(reference))) return false;
    // Both words must be positive: a reference such as (-5, 12) is not significant even if an
    // element could be made current for it.
    if (reference[0] <= 0 || reference[1] <= 0) return false;
    return top_level_type(DB_Element(DB_Ref(reference[0], reference[1])));
}

bool MUVO_IDL_ElementFactory::isSignificantElement(const DB_Element& element) {
    if (element.isNull()) return false;
    // Goes through the reference overload, so the element is made current under a guard there.
    return isSignificantElement(element->asPointer());
}

MUVO_Element* MUVO_IDL_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::asSignificantElement(int)");
    const DB_Element element = krv::picked_start(reference);
    if (element.isNull() || is_world_like(element)) return nullptr;
    // A picked zone or site answers for itself unless the stop type rules it out. With stop set to
    // ZONE neither returns here; with SITE a zone still does, but a site goes on to the member
    // search.
    if (krv::is_of_type(element, NOUN_ZONE) && stop != NOUN_ZONE) return asMUVOElement(element);
    if (krv::is_of_type(element, NOUN_SITE) && stop != NOUN_SITE && stop != NOUN_ZONE) return asMUVOElement(element);
    const DB_StackGuard guard;
    // The stored count bounds the loop, so a chain of members that runs in a circle still ends.
    const int bound = krv::stored_member_count(element);
    int count = 0;
    for (DB_Element member = element->mrbFirstMember(); member.isOK() && count < bound;
         member = member->mrbNext(), ++count) {
        // An element that directly holds a top-level object is itself the answer, so one such
        // member is enough and the rest are not visited.
        if (idl_made_current(member) && top_level_type(member)) return asMUVOElement(element);
    }
    // The loop may have left a member current, so the element is made current again before FNDTOP
    // looks for the top.
    if (!idl_made_current(element)) return nullptr;
    std::array<int32_t, 2> top{};
    // The flag comes from the original reference, because the element it was resolved to no longer
    // shows whether a tube was picked.
    krv::FNDTOP(krv::is_tubi_reference(reference), top);
    return asMUVOElement(top.data());
}

MUVO_Element* MUVO_IDL_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    if (wrapper == nullptr) return nullptr;
    // The wrapper's reference is passed on rather than its element, so the tube test there sees
    // the reference words.
    return asSignificantElement(wrapper->getRef(), stop);
}

MUVO_Element* MUVO_IDL_ElementFactory::findTopSignificantElement(MUVO_Element* wrapper) {
    const WrapperTrace trace("MUVO_IDL_ElementFactory::findTopSignificantElement");
    if (wrapper == nullptr) return nullptr;
    const DB_Element element(DB_Ref(wrapper->getRef()[0], wrapper->getRef()[1]));
    if (element.isNull() || is_world_like(element)) return nullptr;
    if (krv::is_of_type(element, NOUN_SITE) || krv::is_of_type(element, NOUN_ZONE)) return asMUVOElement(element);
    // The element is the fallback: when nothing significant is met below the zone, the result is a
    // new wrapper of the element itself.
    DB_Element topmost = element;
    krv::walk_owners(element, [&](const DB_Element& e) {
        if (krv::is_of_type(e, NOUN_ZONE)) return false;
        // Later matches overwrite earlier ones, so the highest wins: with owners A, then B, then a
        // zone, and both A and B significant, the result is B. The zone ends the walk before it is
        // tested.
        if (isSignificantElement(e)) topmost = e;
        return true;
    });
    return asMUVOElement(topmost);
}

void MUVO_IDL_ElementFactory::asSignificantElements(const MUVO_Element* /*wrapper*/, MUVO_ElementList& list) {
    // Leaves the list empty whatever the wrapper is, so entries from an earlier call do not
    // linger.
    list.clear();
}

MUVO_Element* MUVO_IDL_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                             MUVO_ElementList& list) {
    list.clear();
    // The one significant element comes back as the result, for the caller to own, and is not put
    // in the list.
    return asSignificantElement(reference, stop);
}
