/*
 * Keeps the router's wrapper objects in a doubly linked member list that stands beside the member
 * list of the database element. The owner holds the first member, and the links to the neighbours
 * sit in the members themselves, so an object can be in one list at a time. The insert and remove
 * calls change only these links, through unlink and linkAfter; the reorder calls change only the
 * database order. Loading builds the list from the database, and syncing rebuilds it when the two
 * differ.
 */
#include "piping/router/objects/router_object.h"

#include <iostream>
#include <string>

#include "database/dictionary/element_types.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "runtime/console/console.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kImpliedTube = krv::name_code("TUBI");

}  // namespace

DB_RouterObject::~DB_RouterObject() {
    if (owner_ != nullptr) owner_->unlink(this);
}

DB_RouterObject* DB_RouterObject::lastMemberObject() const {
    DB_RouterObject* last = firstMember_;
    while (last != nullptr && last->next_ != nullptr) last = last->next_;
    return last;
}

// Precondition: m is in this object's list, which is not checked here. Nothing is deleted; m comes
// out with cleared links, ready to be inserted again.
void DB_RouterObject::unlink(DB_RouterObject* m) {
    if (m->previous_ != nullptr) m->previous_->next_ = m->next_;
    if (m->next_ != nullptr) m->next_->previous_ = m->previous_;
    if (firstMember_ == m) firstMember_ = m->next_;
    m->owner_ = nullptr;
    m->next_ = nullptr;
    m->previous_ = nullptr;
}

// Expects m to be in no list, since its old links are overwritten; a null ref puts it in front.
void DB_RouterObject::linkAfter(DB_RouterObject* ref, DB_RouterObject* m) {
    m->owner_ = this;
    m->previous_ = ref;
    if (ref == nullptr) {
        m->next_ = firstMember_;
        if (firstMember_ != nullptr) firstMember_->previous_ = m;
        firstMember_ = m;
        return;
    }
    m->next_ = ref->next_;
    if (ref->next_ != nullptr) ref->next_->previous_ = m;
    ref->next_ = m;
}

bool DB_RouterObject::removeMember(DB_RouterObject* m) {
    if (!isMember(m)) return false;
    unlink(m);
    return true;
}

bool DB_RouterObject::insertMemberFirst(DB_RouterObject* m) { return insertMemberAfter(nullptr, m); }

bool DB_RouterObject::appendMember(DB_RouterObject* m) { return insertMemberBefore(nullptr, m); }

bool DB_RouterObject::insertMemberAfter(DB_RouterObject* ref, DB_RouterObject* m) {
    // A member of another owner is refused, so it must be removed there first.
    if (m == nullptr || m == ref || (m->owner_ != nullptr && m->owner_ != this)) return false;
    if (ref != nullptr && !isMember(ref)) return false;
    if (m->owner_ == this && (ref == nullptr ? firstMember_ == m : ref->next_ == m)) return true;
    if (m->owner_ == this) unlink(m);
    linkAfter(ref, m);
    return true;
}

bool DB_RouterObject::insertMemberBefore(DB_RouterObject* ref, DB_RouterObject* m) {
    if (m == nullptr || m == ref || (m->owner_ != nullptr && m->owner_ != this)) return false;
    if (ref != nullptr && !isMember(ref)) return false;
    if (m->owner_ == this && (ref == nullptr ? m->next_ == nullptr : ref->previous_ == m)) return true;
    if (m->owner_ == this) unlink(m);
    // The neighbour is looked up after the unlink: with m, A, B and ref B, the list is A, B by now
    // and m goes in after A.
    linkAfter(ref == nullptr ? lastMemberObject() : ref->previous_, m);
    return true;
}

bool DB_RouterObject::reorderElementAfter(DB_RouterObject* ref, DB_RouterObject* m) {
    if (m == nullptr) return false;
    return ref == nullptr ? m->reorderBeforeFirst() : m->reorderAfter(ref->element());
}

bool DB_RouterObject::reorderElementBefore(DB_RouterObject* ref, DB_RouterObject* m) {
    if (m == nullptr) return false;
    return ref == nullptr ? m->reorderAfterLast() : m->reorderBefore(ref->element());
}

bool DB_RouterObject::loadMembers() {
    for (DB_Element member = firstMember(1); !member.isNull(); member = member->next()) {
        if (member->hashValue() == kImpliedTube) continue;
        RR_MUVOComponent* wrapper = RRconstructForRouter(member);
        if (wrapper == nullptr) return false;
        // Appends to whatever the list already holds; on a later failure the wrappers linked so
        // far stay.
        linkAfter(lastMemberObject(), wrapper);
    }
    return true;
}

void DB_RouterObject::deleteMembers() {
    while (firstMember_ != nullptr) {
        DB_RouterObject* member = firstMember_;
        // Children go first, because the base destructor only takes an object out of its owner's
        // list and would leave its members pointing at it.
        member->deleteMembers();
        delete member;  // its destructor unlinks it
    }
}

bool DB_RouterObject::syncMembers() {
    if (!isValid()) return false;
    DB_RouterObject* wrapper = firstMember_;
    DB_Element member = firstMember(1);
    for (; !member.isNull() && wrapper != nullptr; member = member->next(), wrapper = wrapper->next_) {
        if (member->ref() != wrapper->ref()) break;
    }
    // Both run out together only when every reference matched; database A, B, C against wrappers
    // A, B stops with C left over. A rebuild deletes all the old wrappers, so pointers to them
    // must not be kept across this call.
    if (!member.isNull() || wrapper != nullptr) {
        deleteMembers();
        loadMembers();
    }
    return true;
}

void DB_RouterObject::print(int level) const {
    const DB_Noun* noun = type();
    std::string line(static_cast<std::size_t>(2 * level), ' ');
    line += "Object of type " + (noun != nullptr ? noun->name() : std::string()) + " Reference =" + ref().asPrintString();
    krv::console_output_line(line);
    for (const DB_RouterObject* member = firstMember_; member != nullptr; member = member->next_)
        member->print(level + 1);
}
