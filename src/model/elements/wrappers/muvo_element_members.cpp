// Wrappers: the movability rule, the significant members below an element
// and the ancestor of an ancestor type.
#include <memory>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/project/files/db_db.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/owner_walk.h"
#include "model/elements/wrappers/wrapper_kept_reads.h"
#include "model/elements/wrappers/wrapper_trace.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kPositionType = 8;
constexpr int kOrientationType = 9;
constexpr int kAncestorType = krv::name_code("ANCES");

// Database access modes and claim modes.
constexpr int32_t kUpdateAccess = 0;
constexpr int32_t kMultiwriteAccess = 1;
constexpr int32_t kOpenAccess = 2;
constexpr int32_t kExplicitClaims = 0;
constexpr int32_t kImplicitClaims = 2;

// The stored member list: the logical one would go on across the databases
// from a world's last member.
std::vector<DB_Element> members_of(const DB_Element& element) {
    std::vector<DB_Element> members;
    for (DB_Element member = element->mrbFirstMember(); member.isOK(); member = member->mrbNext()) {
        members.push_back(member);
    }
    return members;
}

// Whether the database lets this user move the element by the attribute.
bool attribute_movable(const DB_Element& element, const DB_Attribute& attribute) {
    // MODATT is asked with this attribute's hash, so the answer concerns the one attribute; a
    // refusal ends the test before the database is looked up.
    if (!element->getBool(*ATT_MODATT, attribute.hashValue())) return false;
    const DB_DB* database = DB_DB::findDB(element->dbno());
    if (database == nullptr) return false;
    // Update and open access settle the answer at once. Multiwrite leaves it to the claim mode
    // below, and an access value not named here means not movable.
    switch (database->access()) {
        case kUpdateAccess:
        case kOpenAccess:
            return true;
        case kMultiwriteAccess:
            break;
        default:
            return false;
    }
    switch (database->claimMode()) {
        case kImplicitClaims:
            return true;
        case kExplicitClaims:
            // Under explicit claims the element's own LCLMH decides; under implicit claims it is
            // not read.
            return element->getBool(*ATT_LCLMH);
        default:
            return false;
    }
}

}  // namespace

bool MUVO_Element::getIsMovable() { return getIsMovable(element_); }

bool MUVO_Element::getIsMovable(const DB_Element& element) {
    const WrapperTrace trace("MUVO_Element::getIsMovable");
    // Null elements and pseudo references are worked out afresh on each call and not stored.
    const bool keeps = !element.isNull() && !element->ref().isPseudo();
    if (krv::WrapperKeptReads* kept = keeps ? krv::wrapper_kept_reads() : nullptr) {
        // A kept answer is returned as it stands, with neither the attributes nor the database
        // read again.
        const auto found = kept->movable.find(krv::wrapper_kept_key(element->ref()));
        if (found != kept->movable.end()) return found->second;
    }
    const bool answer = movable(element, 0);
    // The store is asked for again, so nothing here relies on the earlier pointer outlasting the
    // descent.
    if (krv::WrapperKeptReads* kept = keeps ? krv::wrapper_kept_reads() : nullptr) {
        kept->movable.emplace(krv::wrapper_kept_key(element->ref()), answer);
    }
    return answer;
}

// A corrupt database whose members form a cycle would never end the descent:
// it ends as deep as an owner climb may go, with the element not movable.
bool MUVO_Element::movable(const DB_Element& element, int depth) const {
    if (element.isNull() || depth > krv::kMaxOwnerSteps) return false;
    std::vector<const DB_Attribute*> attributes;
    // An unreadable attribute list counts as an empty one, which leaves the answer to the members.
    if (!element->getAtt(*ATT_ATTLIS, 0, attributes)) attributes.clear();
    bool position_seen = false;
    for (const DB_Attribute* attribute : attributes) {
        if (attribute == nullptr) continue;
        const int type = attribute->type();
        if (type != kPositionType && type != kOrientationType) continue;
        // One refused position or orientation decides against the element, whatever its members
        // would allow.
        if (!attribute_movable(element, *attribute)) return false;
        if (type == kPositionType) position_seen = true;
    }
    // An orientation alone does not settle it: an element with a movable orientation but no
    // position is still judged by its members, and without members it is not movable.
    if (position_seen) return true;
    const std::vector<DB_Element> members = members_of(element);
    if (members.empty()) return false;
    // The members must all be movable, each judged by the same rule. If the second of three
    // refuses, the third is not looked at.
    for (const DB_Element& member : members) {
        if (!movable(member, depth + 1)) return false;
    }
    return true;
}

void MUVO_Element::getSubSelectableObjects(std::vector<MUVO_Element*>& found) {
    const WrapperTrace trace("MUVO_Element::getSubSelectableObjects");
    subSelectable(found, 0);
}

void MUVO_Element::subSelectable(std::vector<MUVO_Element*>& found, int depth) {
    if (s_currentFactory == nullptr || depth > krv::kMaxOwnerSteps) return;
    // The starting element itself is not tested, just what lies below it.
    for (const DB_Element& member : members_of(element_)) {
        std::unique_ptr<MUVO_Element> wrapper(s_currentFactory->asMUVOElement(member));
        // A member that the factory gives no wrapper for is skipped together with everything below
        // it.
        if (wrapper == nullptr) continue;
        // Going down first puts descendants ahead of their owner in found. The wrapper is needed
        // for the descent even when its element is not significant; it is then deleted at the end
        // of this pass.
        wrapper->subSelectable(found, depth + 1);
        // release passes ownership to whoever holds found, which stores plain pointers and deletes
        // nothing itself.
        if (krv::is_significant_type(member)) found.push_back(wrapper.release());
    }
}

MUVO_Element* MUVO_Element::getAncestor(const DB_Noun* stop) {
    DB_Element ancestor;
    // The walk begins at the owner, so the element is not its own ancestor even when its type
    // would qualify.
    krv::walk_owners(element_->owner(), [&](const DB_Element& e) {
        const DB_Noun* type = e->type();
        // The stop type is tested first, so an owner of that type ends the search with null even
        // if it is an ancestor type too.
        if (type == stop) return false;
        if (type != nullptr && type->getBool(kAncestorType)) {
            ancestor = e;
            return false;
        }
        return true;
    });
    if (ancestor.isNull() || s_currentFactory == nullptr) return nullptr;
    // The result is a new wrapper, made by whichever factory is current at the time of the call.
    return s_currentFactory->asMUVOElement(ancestor);
}
