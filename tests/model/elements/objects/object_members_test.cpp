// The member lists of objects on the fixture's design database: the list
// edits alone, and the creations, reorders and includes of the database that
// the lists follow. The owner is a branch /ME of four valves /A, /B, /C, /D.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/elements/objects/db_object.h"
#include "object_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kValve = name_code("VALV");

class ObjectMembers : public ObjectDatabase {
protected:
    void SetUp() override {
        ObjectDatabase::SetUp();
        if (HasFatalFailure()) return;
        make("/P1", "BRAN", "/ME");
        for (const char* name : {"/A", "/B", "/C", "/D"}) make("/ME", "VALV", name);
        make("/P1", "BRAN", "/EMPTY");
        owner = DB_Object::find(object_ref("/ME"));
        ASSERT_NE(owner, nullptr);
        a = owner->findMember(object_ref("/A"));
        b = owner->findMember(object_ref("/B"));
        c = owner->findMember(object_ref("/C"));
        d = owner->findMember(object_ref("/D"));
        ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr && d != nullptr);
    }

    // The object list forwards, checked backwards too.
    std::string list() const {
        std::string forwards;
        const DB_Object* last = nullptr;
        for (const DB_Object* m = owner->firstMember(); m != nullptr; m = m->nextMember()) {
            EXPECT_EQ(m->previousMember(), last) << "links of " << name_of(m->getRef());
            forwards += (forwards.empty() ? "" : " ") + name_of(m->getRef());
            last = m;
        }
        return forwards;
    }
    std::string database() const { return names_of(memberRefs(owner->getRef())); }

    DB_Object* owner = nullptr;
    DB_Object* a = nullptr;
    DB_Object* b = nullptr;
    DB_Object* c = nullptr;
    DB_Object* d = nullptr;
};

// A kept memo may point at other cached objects, so it is stale once any
// object goes, as well as after any database change or an explicit drop.
TEST_F(ObjectMembers, AKeptMemoGoesStaleWhenAnythingItMayPointAtChanges) {
    struct Kept : DB_ObjectMemo {};
    const auto keep = [](DB_Object* object) {
        auto memo = std::make_unique<Kept>();
        DB_ObjectMemo* kept = memo.get();
        object->keepMemo(std::move(memo));
        return kept;
    };
    DB_ObjectMemo* kept = keep(a);
    EXPECT_EQ(a->memo(), kept);
    EXPECT_EQ(a->memo(), kept) << "a look-up keeps it";
    EXPECT_EQ(b->memo(), nullptr);
    DB_Object::dropMemos();
    EXPECT_EQ(a->memo(), nullptr) << "dropped";

    keep(a);
    owner->removeMember(d);
    delete d;
    d = nullptr;
    EXPECT_EQ(a->memo(), nullptr) << "another object went";

    keep(a);
    make("/P1", "BRAN", "/LATER");
    EXPECT_EQ(a->memo(), nullptr) << "a database change";
}

TEST_F(ObjectMembers, ListEditsMoveOnlyTheObjects) {
    EXPECT_EQ(list(), "/A /B /C /D");
    EXPECT_EQ(owner->memberCount(), 4);
    EXPECT_EQ(owner->lastMember(), d);
    EXPECT_TRUE(owner->moveMemberAfter(nullptr, c));
    EXPECT_EQ(list(), "/C /A /B /D") << "as moveMemberToFront";
    EXPECT_TRUE(owner->moveMemberToFront(a));
    EXPECT_EQ(list(), "/A /C /B /D");
    EXPECT_TRUE(owner->moveMemberBefore(nullptr, a));
    EXPECT_EQ(list(), "/C /B /D /A") << "as moveMemberToEnd";
    EXPECT_TRUE(owner->moveMemberToEnd(c));
    EXPECT_EQ(list(), "/B /D /A /C");
    EXPECT_TRUE(owner->moveMemberAfter(a, d));
    EXPECT_EQ(list(), "/B /A /D /C");
    EXPECT_TRUE(owner->moveMemberBefore(b, c));
    EXPECT_EQ(list(), "/C /B /A /D");
    EXPECT_TRUE(owner->moveMemberAfter(b, a)) << "already there";
    EXPECT_TRUE(owner->moveMemberBefore(b, c)) << "already there";
    EXPECT_EQ(list(), "/C /B /A /D");
    EXPECT_EQ(database(), "/A /B /C /D") << "the database is not touched";
    // Not members: refused, nothing changed.
    DB_Object* other = DB_Object::find(ref("/B1"));
    ASSERT_NE(other, nullptr);
    DB_Object* foreign = other->firstMember();
    EXPECT_FALSE(owner->moveMemberAfter(a, foreign));
    EXPECT_FALSE(owner->moveMemberAfter(foreign, a));
    EXPECT_FALSE(owner->removeMember(foreign));
    EXPECT_FALSE(owner->moveMemberToFront(nullptr));
    EXPECT_EQ(list(), "/C /B /A /D");
    EXPECT_TRUE(owner->removeMember(b));
    EXPECT_EQ(list(), "/C /A /D");
    EXPECT_EQ(b->nextMember(), nullptr);
    EXPECT_EQ(b->previousMember(), nullptr);
    EXPECT_FALSE(owner->removeMember(b));
}

TEST_F(ObjectMembers, DetachingARunBetweenTwoMembers) {
    EXPECT_EQ(owner->detachMembersBetween(a, b), nullptr) << "b directly after a";
    EXPECT_EQ(owner->detachMembersBetween(c, a), nullptr) << "b before a";
    EXPECT_EQ(owner->detachMembersBetween(a, a), nullptr);
    EXPECT_EQ(list(), "/A /B /C /D");
    EXPECT_EQ(owner->detachMembersBetween(a, d), b);
    EXPECT_EQ(b->previousMember(), nullptr);
    EXPECT_EQ(b->nextMember(), c);
    EXPECT_EQ(c->nextMember(), nullptr);
    EXPECT_EQ(a->nextMember(), d);
    EXPECT_EQ(list(), "/A /D");
    // The run's objects go without touching the list they left.
    delete b;
    EXPECT_EQ(c->previousMember(), nullptr);
    delete c;
    EXPECT_EQ(list(), "/A /D");
}

TEST_F(ObjectMembers, ReordersMoveTheElementsAndTheListFollows) {
    EXPECT_TRUE(owner->reorderElementAfter(a, d));
    EXPECT_EQ(database(), "/A /D /B /C");
    EXPECT_EQ(list(), "/A /B /C /D") << "until the list edit";
    EXPECT_TRUE(owner->moveMemberAfter(a, d));
    EXPECT_EQ(list(), "/A /D /B /C");
    EXPECT_TRUE(owner->reorderElementAfter(nullptr, c));
    EXPECT_EQ(database(), "/C /A /D /B");
    EXPECT_TRUE(owner->reorderElementBefore(nullptr, c));
    EXPECT_EQ(database(), "/A /D /B /C");
    EXPECT_TRUE(owner->reorderElementBefore(a, b));
    EXPECT_EQ(database(), "/B /A /D /C");
    EXPECT_TRUE(owner->reorderElementAfter(b, b)) << "next to itself";
    EXPECT_EQ(database(), "/B /A /D /C");
    DB_Object* foreign = DB_Object::find(ref("/B1"))->firstMember();
    EXPECT_FALSE(owner->reorderElementAfter(a, foreign)) << "not a member";
    EXPECT_EQ(database(), "/B /A /D /C");
    EXPECT_EQ(names_of(memberRefs(ref("/B1"))), "/B1C1 /B1C2 /B1C3");
}

TEST_F(ObjectMembers, CreatedMembersTakeTheirPlaceInBothLists) {
    DB_Object* before = a->createMember(kValve, DB_Object::MemberPlace::before);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(owner->firstMember(), before) << "the new head";
    DB_Object* after = d->createMember(kValve, DB_Object::MemberPlace::after);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(owner->lastMember(), after);
    DB_Object* middle = b->createMember(kValve, DB_Object::MemberPlace::after);
    ASSERT_NE(middle, nullptr);
    DB_Object* first = owner->createMember(kValve, DB_Object::MemberPlace::first);
    DB_Object* last = owner->createMember(kValve, DB_Object::MemberPlace::last);
    ASSERT_TRUE(first != nullptr && last != nullptr);
    const std::vector<DB_Ref> database_order = memberRefs(owner->getRef());
    std::vector<DB_Ref> list_order;
    for (const DB_Object* m = owner->firstMember(); m != nullptr; m = m->nextMember()) list_order.push_back(m->getRef());
    EXPECT_EQ(list_order, database_order);
    ASSERT_EQ(list_order.size(), 9U);
    EXPECT_EQ(list_order[0], first->getRef());
    EXPECT_EQ(list_order[1], before->getRef());
    EXPECT_EQ(list_order[4], middle->getRef());
    EXPECT_EQ(list_order[7], after->getRef());
    EXPECT_EQ(list_order[8], last->getRef());
    // Into an empty list; a type the owner does not take makes nothing.
    DB_Object* empty = DB_Object::find(object_ref("/EMPTY"));
    ASSERT_NE(empty, nullptr);
    DB_Object* only = empty->createMember(kValve, DB_Object::MemberPlace::last);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(empty->firstMember(), only);
    EXPECT_EQ(empty->createMember(name_code("SITE"), DB_Object::MemberPlace::first), nullptr);
    EXPECT_EQ(empty->memberCount(), 1);
}

TEST_F(ObjectMembers, AnIncludedMemberLeavesItsOldOwnersList) {
    DB_Object* other = DB_Object::find(ref("/B1"));
    ASSERT_NE(other, nullptr);
    DB_Object* moved = other->findMember(ref("/B1C2"));
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(owner->includeMember(moved));
    EXPECT_EQ(owner->firstMember(), moved);
    EXPECT_EQ(list(), "/B1C2 /A /B /C /D");
    EXPECT_EQ(names_of(memberRefs(ref("/B1"))), "/B1C1 /B1C3");
    EXPECT_EQ(other->memberCount(), 2);
    EXPECT_EQ(moved->ownerRef(), owner->getRef());
    EXPECT_FALSE(owner->includeMember(moved)) << "already a member";
    EXPECT_FALSE(owner->includeMember(DB_Object::find(object_ref("/SD")))) << "another database";
}

// An object of no cached owner may join a list, but never one in its own
// tree: unloading either would then delete the other's objects twice.
TEST_F(ObjectMembers, NoObjectJoinsAListBelowItself) {
    DB_Object* drawing = DB_Object::find(object_ref("/SD"));
    ASSERT_NE(drawing, nullptr);
    DB_Object* welds = drawing->findMember(object_ref("/WG"));
    ASSERT_NE(welds, nullptr);
    EXPECT_FALSE(welds->moveMemberToFront(drawing));
    EXPECT_FALSE(welds->moveMemberBefore(nullptr, drawing));
    EXPECT_FALSE(welds->moveMemberAfter(nullptr, drawing));
    EXPECT_FALSE(welds->includeMember(drawing));
    EXPECT_EQ(welds->memberCount(), 0);
    EXPECT_EQ(drawing->memberCount(), 5);
    // A free object of another owner's elements may.
    DB_Object* network = DB_Object::find(object_ref("/SN"));
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(welds->moveMemberToFront(network));
    EXPECT_EQ(welds->firstMember(), network);
    EXPECT_TRUE(drawing->moveMemberToEnd(network)) << "out of the list it joined";
    EXPECT_EQ(welds->memberCount(), 0);
    drawing->unloadMembers();
    EXPECT_EQ(DB_Object::find(object_ref("/SN"), true), nullptr);
}

TEST_F(ObjectMembers, UnloadingDeletesTheTreeBelow) {
    const std::size_t before = DB_Object::cachedObjectCount();
    owner->unloadMembers();
    EXPECT_EQ(owner->memberCount(), 0);
    EXPECT_EQ(DB_Object::cachedObjectCount(), before - 4);
    EXPECT_EQ(DB_Object::find(object_ref("/A"), true), nullptr);
    owner->loadMembers();
    EXPECT_EQ(list(), "/A /B /C /D");
    owner->loadMembers();
    EXPECT_EQ(list(), "/A /B /C /D") << "loaded again";
}

}  // namespace
}  // namespace krv::testing
