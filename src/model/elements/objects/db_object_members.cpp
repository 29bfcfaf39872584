// The member list of an object: its walks, the edits of the list alone, and
// the database edits that the list follows.
#include "database/kernel/interface/kernel_name_codes.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"

// No tail pointer is kept, so each call walks the list from the head. An empty list answers null,
// which linkLast relies on to pick linkFirst.
DB_Object* DB_Object::lastMember() const {
    DB_Object* last = first_;
    while (last != nullptr && last->next_ != nullptr) last = last->next_;
    return last;
}

int DB_Object::memberCount() const {
    int count = 0;
    for (const DB_Object* member = first_; member != nullptr; member = member->next_) ++count;
    return count;
}

// Compares references, not addresses, so it also finds a member that is a different object of the
// same element. isMember is the address test.
DB_Object* DB_Object::findMember(const DB_Ref& element) const {
    for (DB_Object* member = first_; member != nullptr; member = member->next_) {
        if (member->element_ == element) return member;
    }
    return nullptr;
}

// Walks by address. The edits below use it as their guard, since takeOut and the link functions do
// not check that an object is in this list.
bool DB_Object::isMember(const DB_Object* member) const {
    if (member == nullptr) return false;
    for (const DB_Object* at = first_; at != nullptr; at = at->next_) {
        if (at == member) return true;
    }
    return false;
}

// The shared precondition of the four list moves. A current member passes at once; anything else
// must have no cached owner and must not contain this object.
bool DB_Object::mayJoin(const DB_Object* member) const {
    if (member == nullptr || member == this) return false;
    if (isMember(member)) return true;
    // An object of no cached owner, unless this object lies in its tree: the
    // lists would close a loop.
    return member->ownerObject() == nullptr && !holdsInTree(member, this);
}

// The member must be in this list. The head moves on before the links are cleared, because it
// needs next_. With A, B, C, taking out A makes B the head and sets its previous_ to null; taking
// out B joins A and C.
void DB_Object::takeOut(DB_Object* member) {
    if (first_ == member) first_ = member->next_;
    if (member->previous_ != nullptr) member->previous_->next_ = member->next_;
    if (member->next_ != nullptr) member->next_->previous_ = member->previous_;
    member->previous_ = nullptr;
    member->next_ = nullptr;
}

// Repairs the neighbours only. No first_ is changed, so if the object heads a list, that owner's
// head must be moved on separately, as takeOut does for this object's own list.
void DB_Object::leaveRun(DB_Object* member) {
    if (member->previous_ != nullptr) member->previous_->next_ = member->next_;
    if (member->next_ != nullptr) member->next_->previous_ = member->previous_;
    member->previous_ = nullptr;
    member->next_ = nullptr;
}

void DB_Object::release(DB_Object* member) {
    if (isMember(member)) return takeOut(member);
    leaveAnyList(member);
}

void DB_Object::linkLast(DB_Object* member) {
    DB_Object* last = lastMember();
    if (last == nullptr) return linkFirst(member);
    linkAfter(last, member);
}

// Overwrites both links of the member without looking at them, so it must already have left its
// old place, or its old neighbours would still point at it.
void DB_Object::linkFirst(DB_Object* member) {
    member->previous_ = nullptr;
    member->next_ = first_;
    if (first_ != nullptr) first_->previous_ = member;
    first_ = member;
}

// The head has no predecessor to link after, and first_ must change, so that case goes through
// linkFirst.
void DB_Object::linkBefore(DB_Object* before, DB_Object* member) {
    if (before->previous_ == nullptr) return linkFirst(member);
    linkAfter(before->previous_, member);
}

// The member takes over after->next_ before that link is overwritten. With A, C, linking B after A
// gives B the neighbours A and C, then points C and A at B. The head never changes here.
void DB_Object::linkAfter(DB_Object* after, DB_Object* member) {
    member->previous_ = after;
    member->next_ = after->next_;
    if (after->next_ != nullptr) after->next_->previous_ = member;
    after->next_ = member;
}

bool DB_Object::removeMember(DB_Object* member) {
    if (!isMember(member)) return false;
    takeOut(member);
    return true;
}

bool DB_Object::moveMemberToFront(DB_Object* member) {
    if (!mayJoin(member)) return false;
    // Already in place counts as success, and the list is left alone.
    if (first_ == member) return true;
    // Release comes first, since linkFirst would otherwise overwrite links that the old neighbours
    // still depend on.
    release(member);
    linkFirst(member);
    return true;
}

bool DB_Object::moveMemberToEnd(DB_Object* member) {
    if (!mayJoin(member)) return false;
    DB_Object* last = lastMember();
    if (last == member) return true;
    release(member);
    linkLast(member);
    return true;
}

// Null stands for the place before the first member, so the move goes to the front. The tests all
// come before release, so a false answer leaves every list as it was.
bool DB_Object::moveMemberAfter(DB_Object* after, DB_Object* member) {
    if (!mayJoin(member)) return false;
    if (after == nullptr) return moveMemberToFront(member);
    if (!isMember(after)) return false;
    // The same object must be caught here: release would clear the links of the very anchor that
    // linkAfter then uses.
    if (after == member || after->next_ == member) return true;
    release(member);
    linkAfter(after, member);
    return true;
}

// Mirror of moveMemberAfter, with null standing for the place behind the last member.
bool DB_Object::moveMemberBefore(DB_Object* before, DB_Object* member) {
    if (!mayJoin(member)) return false;
    if (before == nullptr) return moveMemberToEnd(member);
    if (!isMember(before)) return false;
    if (before == member || before->previous_ == member) return true;
    release(member);
    linkBefore(before, member);
    return true;
}

// With A, B, C, D and the ends A and D, the list becomes A, D and the answer is B, still linked to
// C. Neighbours, equal ends or ends in reverse order answer null.
DB_Object* DB_Object::detachMembersBetween(DB_Object* a, DB_Object* b) {
    if (!isMember(a) || !isMember(b) || a->next_ == b || a == b) return nullptr;
    bool follows = false;
    // Both are members, but b may stand before a; then the walk reaches the end without meeting
    // it.
    for (const DB_Object* at = a->next_; at != nullptr && !follows; at = at->next_) follows = at == b;
    if (!follows) return nullptr;
    DB_Object* run = a->next_;
    DB_Object* end = b->previous_;
    a->next_ = b;
    b->previous_ = a;
    // The run keeps its inner links and loses its outer ones, so it no longer leads back into this
    // list. Nothing is deleted.
    run->previous_ = nullptr;
    end->next_ = nullptr;
    return run;
}

// A null anchor is passed on as a null reference. On success the caller still has to call
// moveMemberAfter, or the object list keeps the old order.
bool DB_Object::reorderElementAfter(DB_Object* after, DB_Object* member) {
    if (member == nullptr) return false;
    DB_CurrentElement current;
    return current.moveMemberAfter(element_, member->element_, member->type_,
                                   after != nullptr ? after->element_ : DB_Ref());
}

bool DB_Object::reorderElementBefore(DB_Object* before, DB_Object* member) {
    if (member == nullptr) return false;
    DB_CurrentElement current;
    return current.moveMemberBefore(element_, member->element_, member->type_,
                                    before != nullptr ? before->element_ : DB_Ref());
}

// The element is made in the database first and its object linked second. For first and last this
// object is the owner; for before and after the new element becomes its sibling.
DB_Object* DB_Object::createMember(int32_t type, MemberPlace place) {
    DB_Ref created;
    DB_Object* owner = nullptr;
    {
        // The block ends the navigation before the object is looked up and linked, so the saved
        // current element is back by then.
        DB_CurrentElement current;
        bool made = false;
        if (place == MemberPlace::first || place == MemberPlace::last) {
            made = current.gotoElement(element_) &&
                   current.createMember(&created, type,
                                        place == MemberPlace::first ? krv::kDbDirectionFromStart
                                                                    : krv::kDbDirectionFromEnd);
        } else {
            DB_Ref owner_ref;
            if (current.gotoElement(element_)) current.getOwner(&owner_ref);
            // The owner must be current, positioned at this element in its member list, for the
            // direction to mean before or after it.
            made = current.gotoElement(owner_ref) && current.findMember(element_) &&
                   current.createMember(&created, type,
                                        place == MemberPlace::before ? krv::kDbDirectionBackward
                                                                     : krv::kDbDirectionForward);
            // Lookup only: an owner that has no object is not built just to receive the link.
            if (made) owner = find(owner_ref, true);
        }
        if (!made) return nullptr;
    }
    DB_Object* member = find(created);
    // The element already exists in the database at this point, so null here means that it has no
    // object, not that nothing was created.
    if (member == nullptr) return nullptr;
    switch (place) {
        case MemberPlace::first:
            // Drops any link the object already has, so it cannot end up in the list twice.
            release(member);
            linkFirst(member);
            break;
        case MemberPlace::last:
            release(member);
            linkLast(member);
            break;
        case MemberPlace::before:
        case MemberPlace::after:
            // Without a cached owner that lists this object there is no list to join; the new
            // object is still returned, unlinked by this call.
            if (owner == nullptr || !owner->isMember(this)) break;
            owner->release(member);
            if (place == MemberPlace::before) {
                owner->linkBefore(this, member);
            } else {
                owner->linkAfter(this, member);
            }
            break;
    }
    return member;
}

// Refuses a member whose tree contains this object, which would make the tree a loop. The database
// goes first, so its failure leaves the links untouched.
bool DB_Object::includeMember(DB_Object* member) {
    if (member == nullptr || holdsInTree(member, this)) return false;
    // Read before the include, while the element still belongs to its old owner; afterwards that
    // list could no longer be found this way.
    DB_Object* old_owner = member->ownerObject();
    {
        DB_CurrentElement current;
        if (!current.gotoElement(element_) || !current.includeMember(member->element_, member->type_)) return false;
    }
    if (old_owner != nullptr) {
        // The old owner does the release, because its own head may have to move on.
        old_owner->release(member);
    } else {
        release(member);
    }
    linkFirst(member);
    return true;
}
