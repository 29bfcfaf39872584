// Structures, equipment, hangers and section-plane vertices: their copies,
// the elements a structure's HIER names, and a hanger's members and ends.
#include "model/elements/wrappers/muvo_plant_elements.h"

#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/wrapper_lists.h"
#include "model/elements/wrappers/wrapper_trace.h"

namespace {

// Kind is deduced from the caller's *this, so each objectCopy gets a copy of its own class and the
// run-time type survives. A wrapper on no element gives null; otherwise the caller owns the
// result.
template <typename Kind>
MUVO_Element* same_kind_copy(const Kind& wrapper) {
    if (wrapper.element().isNull()) return nullptr;
    return std::make_unique<Kind>(wrapper).release();
}

}  // namespace

// ---- structures

MUVO_StruElement::MUVO_StruElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_StruElement::MUVO_StruElement(const MUVO_StruElement& other) = default;
MUVO_StruElement& MUVO_StruElement::operator=(const MUVO_StruElement& other) = default;
MUVO_StruElement::~MUVO_StruElement() = default;
MUVO_Element* MUVO_StruElement::objectCopy() const { return same_kind_copy(*this); }

void MUVO_StruElement::getConnected(MUVO_ElementList& list) {
    std::vector<DB_Element> hierarchy;
    // When HIER cannot be read, the list is left untouched rather than cleared.
    if (!element()->getAtt(*ATT_HIER, 0, hierarchy)) return;
    for (const DB_Element& each : hierarchy) {
        // A deleted element the list still names is no connection.
        if (each.isNull() || !each->isValid()) continue;
        // Entries go in without a test for repeats here, unlike the add_if_new used for piping
        // components.
        list.addObjectToList(krv::factory_wrapper(each));
    }
}

// ---- equipment

MUVO_EquiElement::MUVO_EquiElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_EquiElement::MUVO_EquiElement(const MUVO_EquiElement& other) = default;
MUVO_EquiElement& MUVO_EquiElement::operator=(const MUVO_EquiElement& other) = default;
MUVO_EquiElement::~MUVO_EquiElement() = default;
MUVO_Element* MUVO_EquiElement::objectCopy() const { return same_kind_copy(*this); }

// ---- hangers

MUVO_HangElement::MUVO_HangElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_HangElement::MUVO_HangElement(const MUVO_HangElement& other) = default;
MUVO_HangElement& MUVO_HangElement::operator=(const MUVO_HangElement& other) = default;
MUVO_HangElement::~MUVO_HangElement() = default;
MUVO_Element* MUVO_HangElement::objectCopy() const { return same_kind_copy(*this); }

// Past either end a hanger has no neighbour: an end wrapper on no element
// would answer nothing, where callers test for null.
MUVO_Element* MUVO_HangElement::nextElement() const { return krv::factory_wrapper(element()->next()); }

MUVO_Element* MUVO_HangElement::prevElement() const { return krv::factory_wrapper(element()->prev()); }

// Starts from the owner, so the members found include this element itself as well as its
// neighbours.
void MUVO_HangElement::getHanger(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_HangElement::getHanger");
    const DB_Element hanger = element()->owner();
    if (hanger.isNull()) return;
    // The stored count limits the walk. With a count of 3, at most 3 members are wrapped, even if
    // the chain of members were to loop back on itself.
    const int bound = krv::stored_member_count(hanger);
    int count = 0;
    for (DB_Element member = hanger->mrbFirstMember(); member.isOK() && count < bound;
         member = member->mrbNext(), ++count) {
        list.addObjectToList(krv::factory_wrapper(member));
    }
}

bool MUVO_HangElement::getAssociatedObjects(MUVO_ElementList& list) {
    const WrapperTrace trace("MUVO_HangElement::getAssociatedObjects");
    // The members must be added before the ends to keep the order promised in the header: a hanger
    // with 3 members gives 5 entries, with the head fourth and the tail fifth.
    getHanger(list);
    const DB_Element hanger = element()->owner();
    // The end wrappers are built on the owning hanger, not on this member, and release hands each
    // one over to the list.
    list.addObjectToList(std::make_unique<MUVO_HposElement>(hanger).release());
    list.addObjectToList(std::make_unique<MUVO_TposElement>(hanger).release());
    return true;
}

// ---- vertices

MUVO_WposElement::MUVO_WposElement(const DB_Element& element) : MUVO_Element(element) {}
MUVO_WposElement::MUVO_WposElement(const MUVO_WposElement& other) = default;
MUVO_WposElement& MUVO_WposElement::operator=(const MUVO_WposElement& other) = default;
MUVO_WposElement::~MUVO_WposElement() = default;
// The override is what keeps a copied vertex a MUVO_WposElement; callers that tell wrappers apart
// by run-time type depend on it.
MUVO_Element* MUVO_WposElement::objectCopy() const { return same_kind_copy(*this); }
