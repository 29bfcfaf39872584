#pragma once
// Every object of the router's model wraps one database element and sits in
// an intrusive member list of its owner object: a branch holds its
// components from the head end (first) to the tail end (last), next pointing
// downstream. The list and the database order are separate: a caller that
// moves a component does both.
// Implemented in router_object.cpp.
#include "database/objects/db_client_element.h"

class DB_RouterObject : public DB_ClientElement {
public:
    explicit DB_RouterObject(const DB_Element& element) : DB_ClientElement(element) {}
    // Unlinks this object from its owner's list; its own members stay.
    ~DB_RouterObject() override;

    // Wraps every member element but implied tubes at the end of the list;
    // false at the first member the router has no class for.
    virtual bool loadMembers();
    virtual void deleteMembers();
    virtual bool isPipingComponent() const { return false; }
    // The object and its members, two blanks a level, on the standard output.
    virtual void print(int level) const;
    virtual void concrete() = 0;

    DB_RouterObject* ownerObject() const { return owner_; }
    DB_RouterObject* firstMemberObject() const { return firstMember_; }
    DB_RouterObject* nextObject() const { return next_; }
    DB_RouterObject* previousObject() const { return previous_; }
    DB_RouterObject* lastMemberObject() const;
    DB_Element element() const { return DB_Element(ref()); }

    // Each answers false, changing nothing, when m is in another list or ref
    // is not in this one.
    bool removeMember(DB_RouterObject* m);
    bool insertMemberFirst(DB_RouterObject* m);
    bool appendMember(DB_RouterObject* m);
    bool insertMemberAfter(DB_RouterObject* ref, DB_RouterObject* m);
    bool insertMemberBefore(DB_RouterObject* ref, DB_RouterObject* m);
    // The database order of m's element after (before) ref's; first (last)
    // for a null ref.
    bool reorderElementAfter(DB_RouterObject* ref, DB_RouterObject* m);
    bool reorderElementBefore(DB_RouterObject* ref, DB_RouterObject* m);
    bool deleteElement() { return elDelete(); }
    // Reloads the list when it no longer matches the element's members.
    bool syncMembers();

protected:
    bool isMember(const DB_RouterObject* m) const { return m != nullptr && m->owner_ == this; }
    void unlink(DB_RouterObject* m);
    void linkAfter(DB_RouterObject* ref, DB_RouterObject* m);

private:
    DB_RouterObject* owner_ = nullptr;
    DB_RouterObject* firstMember_ = nullptr;
    DB_RouterObject* next_ = nullptr;
    DB_RouterObject* previous_ = nullptr;
};
