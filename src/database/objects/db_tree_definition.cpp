/*
 * Implements the ways of stepping through the element tree that an iterator can be given. A walk
 * enters an element through firstMember and goes on with next, either by the owner and a position
 * or from the element alone. The logical and secondary kinds share one positional rule, the stored
 * kind reads the member lists directly, and the Tellan kind carries a flag from firstMember to the
 * following next.
 */
#include "database/objects/db_tree_definition.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/kernel_name_codes.h"

const DB_LogicalTreeDefinition db_logicalTreeDefinition;
const DB_MrbTreeDefinition db_mrbTreeDefinition;
const DB_TellanTreeDefinition db_tellanTreeDefinition;

namespace {

int navigation_code(const DB_Element& element) {
    // An element without a type counts as code 0, so logical_next steps it by position in the
    // owner's list.
    const DB_Noun* type = element->type();
    return type == nullptr ? 0 : type->psNext();
}

bool has_primary_list(const DB_Element& element) {
    const DB_Noun* type = element->type();
    return type != nullptr && type->primaryList();
}

// Positions rather than the element's own next: the owner's list is indexed,
// while finding an element in it again is a search.
DB_Element member_at(const DB_Element& owner, int position) {
    return owner->mrbFindMember(krv::kDbDirectionFromStart, position);
}

// Elements stepped by a navigation rule have no place of their own in the
// stored list.
DB_Element logical_next(const DB_Element& element, const DB_Element& owner, int position) {
    return navigation_code(element) != 0 ? element->next() : member_at(owner, position);
}

}  // namespace

// ---- Logical ------------------------------------------------------------------------

DB_Element DB_LogicalTreeDefinition::next(const DB_Element& element, const DB_Element& owner, int position) const {
    return logical_next(element, owner, position);
}

DB_Element DB_LogicalTreeDefinition::next(const DB_Element& element) const { return element->next(); }

DB_Element DB_LogicalTreeDefinition::firstMember(const DB_Element& element) const {
    // The type is asked first: an element without a type, or whose type has no primary list, ends
    // the descent here with the null element.
    return has_primary_list(element) ? element->firstMember() : DB_Element();
}

// ---- Stored member lists --------------------------------------------------------------

DB_Element DB_MrbTreeDefinition::next(const DB_Element& /*element*/, const DB_Element& owner, int position) const {
    return member_at(owner, position);
}

DB_Element DB_MrbTreeDefinition::next(const DB_Element& element) const { return element->mrbNext(); }

DB_Element DB_MrbTreeDefinition::firstMember(const DB_Element& element) const {
    return has_primary_list(element) ? element->mrbFirstMember() : DB_Element();
}

// ---- Secondary ----------------------------------------------------------------------------

DB_Element DB_SecondaryTreeDefinition::next(const DB_Element& element, const DB_Element& owner,
                                            int position) const {
    return logical_next(element, owner, position);
}

DB_Element DB_SecondaryTreeDefinition::next(const DB_Element& element) const { return element->next(); }

DB_Element DB_SecondaryTreeDefinition::firstMember(const DB_Element& element) const {
    return element->firstMember();
}

// ---- Tellan ----------------------------------------------------------------------------------

DB_Element DB_TellanTreeDefinition::next(const DB_Element& element, const DB_Element& owner, int position) const {
    // During a detour the owner's list does not hold the wanted element, so the position is
    // ignored and the one-argument form finishes the detour.
    if (element->type() == NOUN_SPST && in_detour_) return next(element);
    return logical_next(element, owner, position);
}

DB_Element DB_TellanTreeDefinition::next(const DB_Element& element) const {
    // Second half of the detour begun in firstMember: the walk leaves the SPST for the first
    // stored member of the element its SHRF names. The flag is lowered here, so the next SPST met
    // steps to its ordinary sibling unless another detour has begun.
    if (element->type() == NOUN_SPST && in_detour_) {
        DB_Element shared;
        static_cast<void>(element->getAtt(*ATT_SHRF, shared));
        in_detour_ = false;
        return shared->mrbFirstMember();
    }
    return element->mrbNext();
}

DB_Element DB_TellanTreeDefinition::firstMember(const DB_Element& element) const {
    DB_Element detour;
    // An attribute that cannot be read and one that holds a null reference both mean no detour,
    // and the stored members are entered as usual.
    if (element->getAtt(*ATT_SPSF, detour) && !detour.isNull()) {
        in_detour_ = true;
        return detour;
    }
    return element->mrbFirstMember();
}
