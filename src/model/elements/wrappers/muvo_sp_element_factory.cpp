// The section-plane factory: section planes and their vertices get their
// own wrapper, and an element's planes are those among its members and
// those its section members refer to.
#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// A WPOS is left out here: it gets the section wrapper through isSectionElement, but it is no
// plane of its own.
bool is_plane(const DB_Element& element) {
    return krv::is_of_type(element, NOUN_SPLA) || krv::is_of_type(element, NOUN_PPLA) ||
           krv::is_of_type(element, NOUN_FPLA);
}

// The plane a member stands for: itself, or the one a view section names.
DB_Element plane_of(const DB_Element& member) {
    // The type of an element named by PLRF is not tested here; getAssociatedPlanes filters by the
    // wrapper it gets. A member that is neither a plane nor a VSEC, or whose PLRF cannot be read,
    // yields a null element.
    if (is_plane(member)) return member;
    if (!krv::is_of_type(member, NOUN_VSEC)) return DB_Element();
    DB_Element plane;
    if (!member->getAtt(*DB_Attribute::findAttribute(std::string("PLRF")), 0, plane)) return DB_Element();
    return plane;
}

}  // namespace

MUVO_SP_ElementFactory::MUVO_SP_ElementFactory() = default;
MUVO_SP_ElementFactory::MUVO_SP_ElementFactory(const MUVO_SP_ElementFactory& other) = default;
MUVO_SP_ElementFactory& MUVO_SP_ElementFactory::operator=(const MUVO_SP_ElementFactory& other) = default;
MUVO_SP_ElementFactory::~MUVO_SP_ElementFactory() = default;

bool MUVO_SP_ElementFactory::isSectionElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::isSectionElement");
    return is_plane(element) || krv::is_of_type(element, NOUN_WPOS);
}

bool MUVO_SP_ElementFactory::isSectionElement(const int32_t* reference) {
    // The reference must point to at least two words. Both have to be positive before an element
    // is built from them; otherwise the answer is false.
    if (reference[0] <= 0 || reference[1] <= 0) return false;
    return isSectionElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

MUVO_Element* MUVO_SP_ElementFactory::asMUVOElement(const DB_Element& element) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::asMUVOElement(DB_Element)");
    if (element.isNull()) return nullptr;
    // Planes and vertices need this class, because getAssociatedPlanes recognises them by a
    // dynamic_cast to it. Everything else gets the plain wrapper.
    if (isSectionElement(element)) return krv::new_wrapper<MUVO_SectionElement>(element);
    return krv::new_wrapper<MUVO_Element>(element);
}

// The tube of a reference with a negative first word is taken only where an
// element carries one: anything else names nothing.
MUVO_Element* MUVO_SP_ElementFactory::asMUVOElement(const int32_t* reference) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::asMUVOElement(int)");
    return asMUVOElement(krv::referenced_element(reference));
}

bool MUVO_SP_ElementFactory::isSignificantElement(const DB_Element& element) {
    return krv::is_significant_type(element);
}

bool MUVO_SP_ElementFactory::isSignificantElement(const int32_t* reference) {
    if (reference[0] <= 0 || reference[1] <= 0) return false;
    return isSignificantElement(DB_Element(DB_Ref(reference[0], reference[1])));
}

MUVO_Element* MUVO_SP_ElementFactory::asSignificantElement(const MUVO_Element* wrapper, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::asSignificantElement(MUVO_Element)");
    if (wrapper == nullptr) return nullptr;
    // Each significant element met on the way up replaces the one before, so the outermost wins:
    // if a significant element is owned by another, the owner is returned.
    DB_Element significant;
    const bool ended = krv::walk_owners(wrapper->element(), [&](const DB_Element& e) {
        // The stop type is tested before significance, so an element of that type is never the
        // answer, even if it is significant.
        if (e->type() == stop) return false;
        if (isSignificantElement(e)) significant = e;
        return true;
    });
    if (!ended || significant.isNull()) return nullptr;
    return asMUVOElement(significant);
}

MUVO_Element* MUVO_SP_ElementFactory::asSignificantElement(const int32_t* reference, const DB_Noun* stop) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::asSignificantElement(int)");
    // The wrapper serves only as the starting point and is deleted on return; the result is a
    // separate wrapper. A reference that gives no wrapper ends in null through the test in the
    // other overload.
    const std::unique_ptr<MUVO_Element> picked(asMUVOElement(reference));
    return asSignificantElement(picked.get(), stop);
}

void MUVO_SP_ElementFactory::asSignificantElements(const MUVO_Element* /*wrapper*/, MUVO_ElementList& list) {
    // This form offers no elements; it only makes sure that nothing from an earlier call is left
    // in the list.
    list.clear();
}

MUVO_Element* MUVO_SP_ElementFactory::asSignificantElements(const int32_t* reference, const DB_Noun* stop,
                                                            MUVO_ElementList& list) {
    list.clear();
    MUVO_Element* result = asSignificantElement(reference, stop);
    // The planes are those of the element the reference names, not of the significant element
    // returned, so the list can be filled even when the result is null.
    getAssociatedPlanes(reference, list);
    return result;
}

void MUVO_SP_ElementFactory::getAssociatedPlanes(const int32_t* reference, MUVO_ElementList& list) {
    if (reference[0] <= 0 || reference[1] <= 0) {
        // Cleared here as well, so that an unusable reference does not leave the planes of an
        // earlier one in the list.
        list.clear();
        return;
    }
    getAssociatedPlanes(DB_Element(DB_Ref(reference[0], reference[1])), list);
}

void MUVO_SP_ElementFactory::getAssociatedPlanes(const DB_Element& element, MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_SP_ElementFactory::getAssociatedPlanes");
    list.clear();
    if (element.isNull()) return;
    // The stored count caps the steps, and members that yield no plane count too, since the loop
    // header advances the counter even on continue.
    const int bound = krv::stored_member_count(element);
    int count = 0;
    for (DB_Element member = element->mrbFirstMember(); member.isOK() && count < bound;
         member = member->mrbNext(), ++count) {
        // For members FPLA, WPOS and a VSEC that names an SPLA, the first and the last give a
        // plane and the WPOS is skipped.
        const DB_Element plane = plane_of(member);
        if (plane.isNull()) continue;
        std::unique_ptr<MUVO_Element> wrapper(krv::factory_wrapper(plane));
        // Only section wrappers are passed on. Any other wrapper stays with the unique_ptr and is
        // deleted at the end of the step; a null one fails the cast too, so it never enters the
        // list.
        if (dynamic_cast<MUVO_SectionElement*>(wrapper.get()) != nullptr) list.addObjectToList(wrapper.release());
    }
}
