#pragma once
// The root of the piping, spool and isometric object family: one object
// stands for one element of the model or spooling database, known only by
// its reference, with the member list of its owner-to-member links kept in
// the element's database order. A process-wide cache maps each reference to
// its object (the newest, while a caller keeps a second one of the element)
// and owns every object of a non-null reference; the list
// links are plain pointers. Every element access saves the current element,
// makes the object's element current and brings the saved one back on every
// path out (DB_CurrentElement).
// Implemented in db_object.cpp, db_object_members.cpp and db_object_factory.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/objects/db_ref.h"

// Data a higher layer derives from an object's element and keeps with the
// object, so that one engine entry's walks read the element once.
class DB_ObjectMemo {
public:
    virtual ~DB_ObjectMemo() = default;
};

class DB_Object {
public:
    // Where createMember puts the new element: first or last member of this
    // object's element, or directly before or after it in its owner's list.
    enum class MemberPlace { first, last, before, after };

    explicit DB_Object(const DB_Ref& element);
    virtual ~DB_Object();
    DB_Object(const DB_Object&) = delete;
    DB_Object& operator=(const DB_Object&) = delete;

    // Rebuilds the member list from the database.
    virtual void loadMembers();
    // Deletes the member objects, the whole tree below depth first.
    virtual void unloadMembers();
    virtual bool isComponent() const { return false; }
    virtual bool isPipingComponent() const { return false; }
    // This object and its member tree on the standard output, two blanks a
    // level.
    virtual void print(int level) const;
    // Implemented by every class that may be built; the others stay abstract.
    virtual void concrete() = 0;

    DB_Ref getRef() const { return element_; }
    int32_t elementType() const { return type_; }
    bool sameElement(const DB_Object& other) const { return element_ == other.element_; }

    // ---- Cache and factory ----
    // The object registered for the reference; when there is none, null with
    // lookup_only, else the one the factory builds (cached).
    static DB_Object* find(const DB_Ref& element, bool lookup_only = false);
    // A new object of the class for the element's type; null for a type
    // outside the family or an element that cannot be reached.
    static DB_Object* create(const DB_Ref& element);
    // Deletes every cached object.
    static void clearCache();
    // The number of cached objects.
    static std::size_t cachedObjectCount();

    // ---- Derived data ----
    // The memo kept with the object; null when none is kept, while a trace
    // is on, or once any database or any cached object has changed since it
    // was kept (a memo may point at other cached objects).
    DB_ObjectMemo* memo();
    void keepMemo(std::unique_ptr<DB_ObjectMemo> memo);
    // Every memo kept so far is stale from now on.
    static void dropMemos();

    // ---- Owner and member list ----
    DB_Ref ownerRef() const;
    // The owner's object if it is cached; never built here.
    DB_Object* ownerObject() const;
    // Takes this object out of its cached owner's member list.
    void unlinkFromOwner();

    DB_Object* firstMember() const { return first_; }
    void setFirstMember(DB_Object* member) { first_ = member; }
    DB_Object* nextMember() const { return next_; }
    void setNextMember(DB_Object* next) { next_ = next; }
    DB_Object* previousMember() const { return previous_; }
    void setPreviousMember(DB_Object* previous) { previous_ = previous; }
    DB_Object* lastMember() const;
    int memberCount() const;
    DB_Object* findMember(const DB_Ref& element) const;

    // List edits without a database change; false (nothing changed) when the
    // object is null or not where the edit needs it.
    bool removeMember(DB_Object* member);
    bool moveMemberToFront(DB_Object* member);
    bool moveMemberToEnd(DB_Object* member);
    bool moveMemberAfter(DB_Object* after, DB_Object* member);
    bool moveMemberBefore(DB_Object* before, DB_Object* member);
    // Cuts out the run of members strictly between a and b (b after a, not
    // directly) and answers its first object; null, nothing changed,
    // otherwise.
    DB_Object* detachMembersBetween(DB_Object* a, DB_Object* b);

    // Database edits; the reorders leave the object list to the matching list
    // edit, createMember and includeMember link the object themselves.
    bool reorderElementAfter(DB_Object* after, DB_Object* member);
    bool reorderElementBefore(DB_Object* before, DB_Object* member);
    DB_Object* createMember(int32_t type, MemberPlace place);
    bool includeMember(DB_Object* member);
    // The deletion notice for the element, before a caller deletes it.
    bool passToSCDEL();

private:
    // The type the factory read for the element it is about to build, which
    // the construction takes instead of reading it again.
    static void expectType(const DB_Ref& element, int32_t type);
    // The factory's object for the element current now, which it is; null
    // for a type outside the family.
    static DB_Object* buildCurrent(const DB_Ref& element);

    bool isMember(const DB_Object* member) const;
    // A member, or an object of no cached owner, which may join this list.
    bool mayJoin(const DB_Object* member) const;
    // Takes the member out of this list (head moved on), its links cleared.
    void takeOut(DB_Object* member);
    // takeOut for a member; any other object leaves the run it is linked in.
    void release(DB_Object* member);
    // Out of whatever run of members the object is linked in.
    static void leaveRun(DB_Object* member);
    // Out of any cached object's list it heads or is linked in.
    static void leaveAnyList(DB_Object* member);
    // Whether the target is the root or lies in the root's member tree.
    static bool holdsInTree(const DB_Object* root, const DB_Object* target);
    void linkFirst(DB_Object* member);
    void linkLast(DB_Object* member);
    void linkBefore(DB_Object* before, DB_Object* member);
    void linkAfter(DB_Object* after, DB_Object* member);

    std::unique_ptr<DB_ObjectMemo> memo_;
    uint64_t memo_changes_ = 0;
    uint64_t memo_objects_ = 0;
    DB_Object* first_ = nullptr;
    DB_Object* next_ = nullptr;
    DB_Object* previous_ = nullptr;
    int32_t type_ = 0;
    DB_Ref element_;
};

// The references of the element's members in database order; empty when it
// cannot be reached.
std::vector<DB_Ref> memberRefs(const DB_Ref& element);
