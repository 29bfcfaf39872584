// Object types and their instances: members made and constructed first, the
// special methods the engine calls itself, overload order and comparison.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/macro/engine_test.h"
#include "language/macro/variable/base_object.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/varstore/object_layer_entries.h"

namespace krv {
namespace {

// What the methods of the test types did, in order.
std::vector<std::string>& events() {
    // The special methods are plain functions that can't reach the fixture, so they share this one
    // record. It outlives each test, which is why SetUp empties it.
    static std::vector<std::string> record;
    return record;
}

ZEKVariable* argument(std::span<const int32_t> arguments, std::size_t n) {
    // The engine passes tokens, not pointers, so each has to be looked up in the current store.
    // There is no bounds check: n must be below the number of arguments the function was defined
    // with.
    return zek_current_store().variableOfToken(arguments[n]);
}

int32_t construct_inner(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    // The text depends on whether C can already be found, so the record tells not only that the
    // constructor ran but that its member existed by then. construct_outer does the same with B.
    events().push_back(argument(arguments, 0)->findMember("C") != nullptr ? "inner made with C" : "inner made");
    return 0;
}

int32_t construct_outer(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    const ZEKVariable* inner = argument(arguments, 0)->findMember("B");
    events().push_back(inner != nullptr ? "outer made with B" : "outer made");
    return 0;
}

int32_t assign_outer(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    events().push_back("assigned");
    // Argument 0 is the target and argument 1 the source. Doubling the value marks the result: a
    // source A of 3.0 arrives as 6.0, where a plain copy would give 3.0. B is not touched and
    // stays as the target had it.
    argument(arguments, 0)->findMember("A")->setReal(argument(arguments, 1)->findMember("A")->realValue() * 2);
    return 0;
}

int32_t destroy_inner(std::span<const int32_t>, int32_t&, int32_t&) {
    events().push_back("inner destroyed");
    return 0;
}

class Objects : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events().clear();
    }
    // INNER (C REAL) with a constructor and destructor; OUTER (A REAL, B INNER)
    // with a constructor, and ASSIGN when asked for.
    void define_types(bool with_assign) {
        ZEKLocalVariableStore& s = store();
        s.beginDefinition("INNER", kZekProgramKind);
        s.defineMember("C", "REAL");
        // The destructor is set while the definition is open, between beginDefinition and
        // endDefinition. The constructor is instead a function defined afterwards, with the type's
        // own name and the type as its argument.
        s.setDestructor(destroy_inner);
        s.endDefinition();
        s.defineFunction("INNER", construct_inner);
        s.addArgumentType("INNER");
        s.endFunction();
        s.beginDefinition("OUTER", kZekProgramKind);
        s.defineMember("A", "REAL");
        s.defineMember("B", "INNER");
        s.endDefinition();
        s.defineFunction("OUTER", construct_outer);
        s.addArgumentType("OUTER");
        s.endFunction();
        if (with_assign) {
            // ASSIGN takes the type twice, for the target and for the source, matching the two
            // arguments assign_outer reads.
            s.defineFunction("ASSIGN", assign_outer);
            s.addArgumentType("OUTER");
            s.addArgumentType("OUTER");
            s.endFunction();
        }
        output();  // a redefinition's warning, when an earlier test defined them
    }
};

TEST_F(Objects, MembersAreMadeAndConstructedBeforeTheirHolder) {
    define_types(false);
    ZEKVariable* outer = store().CreateVariable("", "OUTER", false);
    ASSERT_NE(outer, nullptr);
    // The constructor of the holder runs through this separate call. The recorded order shows that
    // INNER's constructor had run by then and that both constructors found their members in place.
    outer->construct();
    EXPECT_EQ(events(), (std::vector<std::string>{"inner made with C", "outer made with B"}));
    ZEKVariable* inner = outer->findMember("B");
    EXPECT_EQ(inner->owner(), outer);
    EXPECT_EQ(inner->findMember("C")->owner(), inner);
    EXPECT_FALSE(inner->lValue()) << "members are not assignable on their own";
    EXPECT_EQ(outer->findMember("a"), nullptr) << "member names are exact";
    // Only direct members count: A and B make 2, and C inside B is not added.
    EXPECT_EQ(outer->numberOfElements(), 2);
    events().clear();
    store().releaseToken(outer->token());
    // OUTER has no destructor of its own, so releasing it records a single event, from the member
    // it holds.
    EXPECT_EQ(events(), (std::vector<std::string>{"inner destroyed"}));
}

TEST_F(Objects, ACopyWithoutAssignMakesEqualMembersAndConstructsNothing) {
    define_types(false);
    ZEKVariable* outer = store().CreateVariable("", "OUTER", false);
    outer->findMember("A")->setReal(3.0);
    outer->findMember("B")->findMember("C")->setReal(4.0);
    // Drops whatever making outer recorded, so that the empty record below speaks for the copy
    // alone.
    events().clear();
    ZEKVariable* copy = temporary("");
    copy->cloneTypeAndValue(*outer, store());
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(copy->isEqual(*outer));
    EXPECT_EQ(copy->definition(), outer->definition());
    EXPECT_NE(copy->findMember("B"), outer->findMember("B"));
    EXPECT_EQ(copy->findMember("B")->findMember("C")->realValue(), 4.0);
    // The change sits two levels down, so the comparison has to descend into B to notice 5.0
    // against 4.0. It also shows that the copy's members are separate variables.
    copy->findMember("B")->findMember("C")->setReal(5.0);
    EXPECT_FALSE(copy->isEqual(*outer));
}

TEST_F(Objects, ACopyWithAssignMakesFreshMembersThenAssigns) {
    define_types(true);
    ZEKVariable* outer = store().CreateVariable("", "OUTER", false);
    outer->findMember("A")->setReal(3.0);
    events().clear();
    ZEKVariable* copy = temporary("");
    copy->cloneTypeAndValue(*outer, store());
    // INNER's constructor runs for the new member B, but OUTER's own does not: ASSIGN takes its
    // place for the copy. It comes last because it needs the members to write to.
    EXPECT_EQ(events(), (std::vector<std::string>{"inner made with C", "assigned"}));
    EXPECT_EQ(copy->findMember("A")->realValue(), 6.0);
}

TEST_F(Objects, InstancesAreEqualWhenTypesAndMembersAre) {
    ZEKLocalVariableStore& s = store();
    s.beginDefinition("PAIR_ONE", kZekProgramKind);
    s.defineMember("X", "REAL");
    s.endDefinition();
    s.beginDefinition("PAIR_TWO", kZekProgramKind);
    s.defineMember("X", "REAL");
    s.endDefinition();
    output();
    ZEKVariable* a = s.CreateVariable("", "PAIR_ONE", false);
    ZEKVariable* b = s.CreateVariable("", "PAIR_ONE", false);
    ZEKVariable* c = s.CreateVariable("", "PAIR_TWO", false);
    // All three X hold 1.0 and both types have the same members, so the type is the only thing
    // that separates a from c.
    for (ZEKVariable* v : {a, b, c}) v->findMember("X")->setReal(1.0);
    EXPECT_TRUE(a->isEqual(*b));
    EXPECT_FALSE(a->isEqual(*c)) << "different types";
    // The number in b is not rewritten; clearing the set flag of one member is enough to make the
    // instances differ.
    b->findMember("X")->setSetFlag(false);
    EXPECT_FALSE(a->isEqual(*b));
}

TEST_F(Objects, OverloadsAreSortedSoThatTheFirstMatchIsTheMostSpecific) {
    const int32_t t = 40;
    ZEKMethod any{{t, zek_type::any}, "", nullptr, nullptr, 0, "M", false};
    ZEKMethod alone{{t}, "", nullptr, nullptr, 0, "M", false};
    ZEKMethod real{{t, zek_type::real}, "", nullptr, nullptr, 0, "M", false};
    OverloadList list;
    // Filed in the order any, alone, real, they end up as alone, real, any: the overload that
    // accepts any type goes behind the one that names REAL. The list holds plain pointers, so the
    // methods must stay alive while it is used.
    for (ZEKMethod* method : {&any, &alone, &real}) ZEKObjectDefinition::insertOverload(list, method);
    EXPECT_EQ(list, (OverloadList{&alone, &real, &any}));
    const std::array<int32_t, 2> with_real = {t, zek_type::real};
    const std::array<int32_t, 2> with_text = {t, zek_type::string};
    // REAL fits both two-argument overloads, and the one further forward wins. STRING fails on
    // alone, which has one argument, and on real, so the search falls through to any.
    EXPECT_EQ(ZEKObjectDefinition::findOverload(list, with_real), &real);
    EXPECT_EQ(ZEKObjectDefinition::findOverload(list, with_text), &any);
    ZEKMethod later{{t, zek_type::real}, "", nullptr, nullptr, 0, "M", false};
    ZEKObjectDefinition::insertOverload(list, &later);
    EXPECT_EQ(ZEKObjectDefinition::findOverload(list, with_real), &later) << "filed later, found first";
}

// An object-layer type: its instances hold a ZEKBaseObject.
class Counter : public ZEKBaseObject {
public:
    // Both answers are fixed, so whether an instance counts as set depends here only on whether it
    // holds an object.
    bool isSet() const override { return true; }
    bool isValid() const override { return true; }
};

ZEKVariable* make_counter(ZEKBaseObject*, std::span<ZEKVariable* const> arguments, int32_t) {
    // release gives up the unique_ptr's ownership, and the variable holds a plain pointer from
    // then on. drop_counter is the counterpart that takes it back and deletes it.
    arguments[0]->setObject(std::make_unique<Counter>().release());
    return arguments[0];
}

ZEKVariable* drop_counter(ZEKBaseObject* object, std::span<ZEKVariable* const>, int32_t) {
    // Taking ownership deletes the object when the function returns. The pointer is null for an
    // instance that was never constructed, and deleting null does nothing.
    std::unique_ptr<ZEKBaseObject> owned(object);
    events().push_back(owned != nullptr ? "counter deleted" : "no counter");
    return nullptr;
}

// Defined as the object layer defines its types, through the entries.
TEST_F(Objects, AnObjectLayerInstanceIsSetThroughItsObject) {
    ZEKLocalVariableStore& s = store();
    ASSERT_EQ(zek_define_object("COUNTER", kZekObjectLayerKind), 0);
    zek_set_destructor(drop_counter);
    zek_end_object();
    output();
    // This instance is never constructed, so it keeps no object. It serves as the unset side of
    // the comparison and later as the destructor's null case.
    ZEKVariable* bare = s.CreateVariable("", "COUNTER", false);
    EXPECT_FALSE(bare->VariableSet()) << "no object stored yet";
    zek_define_method("COUNTER", make_counter);
    zek_define_argument("COUNTER");
    zek_end_method();
    EXPECT_EQ(ZEKVariableStore::definitionOfName("COUNTER")->kind, kZekObjectLayerKind);
    ZEKVariable* counter = s.CreateVariable("", "COUNTER", false);
    counter->construct();
    ASSERT_NE(counter->getObject(), nullptr);
    EXPECT_TRUE(counter->VariableSet());
    EXPECT_FALSE(counter->isEqual(*bare));
    s.releaseToken(counter->token());
    s.releaseToken(bare->token());
    // The destructor is called for both instances, in the order of their release, even for bare,
    // which has no object to delete.
    EXPECT_EQ(events(), (std::vector<std::string>{"counter deleted", "no counter"}));
}

TEST_F(Objects, ATypeThatHoldsItselfIsRefused) {
    ZEKLocalVariableStore& s = store();
    s.beginDefinition("LOOP_A", kZekProgramKind);
    // LOOP_B is named as a member type before it is defined, so the two types can close a ring.
    s.defineMember("NEXT", "LOOP_B");
    s.endDefinition();
    s.beginDefinition("LOOP_B", kZekProgramKind);
    s.defineMember("BACK", "LOOP_A");
    s.endDefinition();
    output();
    ZEKVariable* a = s.CreateVariable("", "LOOP_A", false);
    // The error does not stop the creation: a comes back with its member NEXT, but NEXT lacks
    // BACK. Without that cut, making members would never end.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(raised("an object type holds itself"));
    ASSERT_NE(a->findMember("NEXT"), nullptr);
    EXPECT_EQ(a->findMember("NEXT")->findMember("BACK"), nullptr) << "the loop is cut where it closes";
}

int32_t dereference_to_nothing(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }

TEST_F(Objects, DereferenceCallsTheTypesMethod) {
    ZEKLocalVariableStore& s = store();
    s.beginDefinition("HANDLE", kZekProgramKind);
    s.endDefinition();
    s.defineFunction("DEREFERENCE", dereference_to_nothing);
    s.addArgumentType("HANDLE");
    s.endFunction();
    output();
    ZEKVariable* handle = s.CreateVariable("", "HANDLE", false);
    // Starting from -1 makes the 0 checked below proof that dereference wrote the status.
    int32_t status = -1;
    ::testing::internal::CaptureStdout();
    // The result is read from what is printed, so the call has to stand between the start of the
    // capture and GetCapturedStdout. The 0 printed as the token matches a method that returns 0
    // and leaves its reference arguments alone.
    EXPECT_TRUE(handle->dereference(status));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("DEREFERENCED TOKEN = 0"), std::string::npos);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(real(1.0)->dereference(status)) << "a built-in type has none";
}

}  // namespace
}  // namespace krv
