// The implied-tube rule. Navigation codes of the element's type: psNext 1 an
// implied tube, 2 a component that may be followed by one; psOwner 1 an
// implied tube; psFirstMember 1 a branch or hanger, 2 an implied tube.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_kept_reads.h"
#include "database/objects/db_navigation.h"

namespace {

// An implied tube has no reference of its own: it carries the two words of the element it follows,
// with the tube type as the third part. Element (10, 25) and its tube (10, 25, NOUN_TUBI) differ
// only in type.
DB_Element tube_of(const DB_Element& element) {
    const DB_Ref& reference = element->ref();
    return DB_Element(DB_Ref(reference[0], reference[1], NOUN_TUBI));
}

DB_Element real_of(const DB_Element& tube) { return DB_Element(DB_Ref(tube->asPointer())); }

bool has_tube(const DB_Element& element) { return krv::db_tube_follows(element); }

// The tube after the element when there is one, else the element itself.
DB_Element with_tube(const DB_Element& element) {
    return !element.isNull() && has_tube(element) ? tube_of(element) : element;
}

// Branches and hangers own the tube at their head.
bool heads_tubes(const DB_Element& element) {
    const DB_Noun* type = element->type();
    return type == NOUN_BRAN || type == NOUN_HANG;
}

int next_code(const DB_Element& element) { return element->type()->psNext(); }
int owner_code(const DB_Element& element) { return element->type()->psOwner(); }
int member_code(const DB_Element& element) { return element->type()->psFirstMember(); }

}  // namespace

// True means the rule has decided, even when the result is null; false leaves result untouched.
// With tubes everywhere, a branch with members C1 and C2 is walked as head tube, C1, tube of C1,
// C2, tube of C2.
bool DDM_Navigation::next(const DB_Element& from, DB_Element& result) const {
    switch (next_code(from)) {
        case 2:
            result = has_tube(from) ? tube_of(from) : from->mrbNext();
            return true;
        case 1: {
            const DB_Element real = real_of(from);
            // The head tube stands for the branch itself, so what follows it is the branch's first
            // member, not the branch's next neighbour.
            result = heads_tubes(real) ? real->mrbFirstMember() : real->mrbNext();
            return true;
        }
        default:
            return false;
    }
}

bool DDM_Navigation::prev(const DB_Element& from, DB_Element& result) const {
    switch (next_code(from)) {
        case 2: {
            const DB_Element before = from->mrbPrev();
            if (!before.isNull()) {
                result = with_tube(before);
            } else {
                // Nothing real comes before the first component, but the owner's head tube may;
                // this mirrors the step from head tube to first member in next.
                const DB_Element owner = from->mrbOwner();
                result = !owner.isNull() && has_tube(owner) ? tube_of(owner) : DB_Element();
            }
            return true;
        }
        case 1: {
            const DB_Element real = real_of(from);
            // A tube comes directly after its own component, so that component is the answer; a
            // head tube is the start of the list.
            result = heads_tubes(real) ? DB_Element() : real;
            return true;
        }
        default:
            return false;
    }
}

bool DDM_Navigation::owner(const DB_Element& from, DB_Element& result) const {
    if (owner_code(from) != 1) return false;
    const DB_Element real = real_of(from);
    const DB_Element owner = real->mrbOwner();
    // For a tube after a component the real element's owner is the branch. For a head tube the
    // real element is already the branch, and the branch's own owner must not be given.
    result = heads_tubes(owner) ? owner : real;
    return true;
}

bool DDM_Navigation::firstMember(const DB_Element& from, DB_Element& result) const {
    switch (member_code(from)) {
        case 1:
            result = has_tube(from) ? tube_of(from) : from->mrbFirstMember();
            return true;
        case 2:
            result = DB_Element();
            // A tube has no members. Answering true with a null result says so, where false would
            // mean that the rule does not apply.
            return true;
        default:
            return false;
    }
}

bool DDM_Navigation::lastMember(const DB_Element& from, DB_Element& result) const {
    switch (member_code(from)) {
        case 1:
            result = with_tube(from->mrbLastMember());
            return true;
        case 2:
            result = DB_Element();
            return true;
        default:
            return false;
    }
}
