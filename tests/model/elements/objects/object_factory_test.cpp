// The object factory and cache on the fixture's databases: each of the 45
// element types gets its own class and answers only its own kind tests;
// other types get no object and leave the cache alone; the cache holds one
// object per element until it is emptied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "model/elements/objects/db_branch_objects.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_piping_objects.h"
#include "model/elements/objects/db_spool_objects.h"
#include "object_fixture.h"

namespace krv::testing {
namespace {

// The names of the kind tests an object answers true, in a fixed order.
std::string kinds_of(const DB_Object& object) {
    std::vector<std::pair<const char*, bool>> answers{{"component", object.isComponent()},
                                                      {"piping", object.isPipingComponent()}};
    if (const auto* c = dynamic_cast<const DB_Component*>(&object)) {
        answers.insert(answers.end(), {{"branch", c->isBranch()},
                                       {"bbc", c->isBranchBranchConnection()},
                                       {"bend", c->isBendOrElbow()},
                                       {"nozzle", c->isNozzle()},
                                       {"plane", c->isRoutingPlane()},
                                       {"planegroup", c->isRoutingPlaneGroup()}});
    }
    if (const auto* p = dynamic_cast<const DB_PipingComponent*>(&object)) {
        answers.insert(answers.end(), {{"testA", p->kindTestA()}, {"testB", p->kindTestB()}});
    }
    if (const auto* r = dynamic_cast<const DB_Reducer*>(&object)) answers.emplace_back("reducer", r->isReducer());
    if (const auto* i = dynamic_cast<const DB_IsoElement*>(&object)) {
        answers.insert(answers.end(), {{"spool", i->isSpool()},
                                       {"field", i->isField()},
                                       {"spooltemp", i->isSpoolTemp()},
                                       {"spoolfield", i->isSpoolField()},
                                       {"drawing", i->isSpoolDrawing()},
                                       {"owner", i->isSpoolOwner()},
                                       {"register", i->isIsoRegister()},
                                       {"department", i->isIsoDepartment()},
                                       {"netcomponent", i->isNetworkComponent()},
                                       {"network", i->isSpoolNetwork()},
                                       {"weld", i->isSpoolWeld()},
                                       {"joint", i->isSpoolImpliedJoint()},
                                       {"weldgroup", i->isSpoolWeldGroup()},
                                       {"jointgroup", i->isSpoolJointGroup()}});
    }
    if (const auto* w = dynamic_cast<const DB_SpoolWeld*>(&object)) {
        answers.insert(answers.end(), {{"implied", w->isSpoolImpliedWeld()},
                                       {"real", w->isSpoolRealWeld()},
                                       {"additional", w->isSpoolAdditionalWeld()}});
    }
    std::string text;
    for (const auto& [name, yes] : answers) {
        if (yes) text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

template <typename Class>
bool is(const DB_Object* object) {
    return object != nullptr && typeid(*object) == typeid(Class);
}

struct Row {
    const char* element;
    std::function<bool(const DB_Object*)> has_class;
    const char* kinds;
};

class ObjectFactory : public ObjectDatabase {};

TEST_F(ObjectFactory, EachTypeGetsItsOwnClassAndOnlyItsOwnKinds) {
    const std::string piping = "component piping";
    const std::vector<Row> rows{
        {"/C-ATTA", is<DB_AttachmentPoint>, "component piping"},
        {"/C-FBLI", is<DB_BlindFlange>, "component piping"},
        {"/C-CLOS", is<DB_CLOSU>, "component piping"},
        {"/C-CAP", is<DB_Cap>, "component piping"},
        {"/C-COUP", is<DB_Coupling>, "component piping"},
        {"/C-CROS", is<DB_Cross>, "component piping"},
        {"/C-DUCT", is<DB_Ducting>, "component piping"},
        {"/C-FILT", is<DB_Filter>, "component piping"},
        {"/C-FTUB", is<DB_FixedLengthTube>, "component piping"},
        {"/C-VFWA", is<DB_FourWayValve>, "component piping"},
        {"/C-INST", is<DB_Instrument>, "component piping"},
        {"/C-OLET", is<DB_Olet>, "component piping"},
        {"/C-REDU", is<DB_Reducer>, "component piping reducer"},
        {"/C-SHU", is<DB_SHU>, "component piping"},
        {"/C-PCOM", is<DB_SpecialPipingComponent>, "component piping"},
        {"/C-TEE", is<DB_Tee>, "component piping"},
        {"/C-VTWA", is<DB_ThreeWayValve>, "component piping"},
        {"/C-TRAP", is<DB_Trap>, "component piping"},
        {"/C-UNIO", is<DB_Union>, "component piping"},
        {"/C-VALV", is<DB_Valve>, "component piping"},
        {"/C-VENT", is<DB_Vent>, "component piping"},
        {"/C-WELD", is<DB_Weld>, "component piping"},
        {"/C-BEND", is<DB_Bend>, "component piping bend"},
        {"/C-ELBO", is<DB_Elbow>, "component piping bend"},
        {"/C-FLAN", is<DB_Flange>, "component piping"},
        {"/C-GASK", is<DB_Gasket>, "component piping"},
        {"/C-LJSE", is<DB_LapJointStubEnd>, "component piping"},
        {"/FB", is<DB_Branch>, "component branch"},
        {"/NZ", is<DB_Nozzle>, "component nozzle"},
        {"/RP", is<DB_RoutingPlane>, "component plane"},
        {"/RG", is<DB_RoutingPlaneGroup>, "component planegroup"},
        {"/ISD", is<DB_IsoDepartment>, "department"},
        {"/ISR", is<DB_IsoRegister>, "register"},
        {"/SP", is<DB_Spool>, "spool spoolfield"},
        {"/FL", is<DB_Field>, "field spoolfield"},
        {"/SD", is<DB_SpoolDrawing>, "drawing owner"},
        {"/ST", is<DB_SpoolTemp>, "spooltemp owner"},
        {"/NC", is<DB_NetworkComponent>, "owner netcomponent"},
        {"/SN", is<DB_SpoolNetwork>, "network"},
        {"/RW", is<DB_SpoolRealWeld>, "weld real"},
        {"/AW", is<DB_SpoolAdditionalWeld>, "weld additional"},
        {"/IW", is<DB_SpoolImpliedWeld>, "weld implied"},
        {"/IJ", is<DB_SpoolImpliedJoint>, "joint"},
        {"/WG", is<DB_SpoolWeldGroup>, "weldgroup"},
        {"/JG", is<DB_SpoolJointGroup>, "jointgroup"},
    };
    ASSERT_EQ(rows.size(), 45U);
    for (const Row& row : rows) {
        DB_Object::clearCache();
        const DB_Ref element = object_ref(row.element);
        DB_Object* object = DB_Object::find(element);
        ASSERT_NE(object, nullptr) << row.element;
        EXPECT_TRUE(row.has_class(object)) << row.element << " is " << typeid(*object).name();
        EXPECT_EQ(kinds_of(*object), row.kinds) << row.element;
        EXPECT_EQ(object->getRef(), element);
        EXPECT_EQ(DB_Object::find(element, true), object) << "cached: " << row.element;
        EXPECT_EQ(DB_Object::find(element), object) << "built once: " << row.element;
    }
}

TEST_F(ObjectFactory, OtherTypesGetNoObjectAndLeaveTheCacheAlone) {
    DB_Object* branch = DB_Object::find(ref("/B2"));
    ASSERT_NE(branch, nullptr);
    const std::size_t cached = DB_Object::cachedObjectCount();
    for (const char* name : {"/E1", "/E1X", "/P1", "/Z1"}) {
        EXPECT_EQ(DB_Object::find(ref(name)), nullptr) << name;
        EXPECT_EQ(DB_Object::create(ref(name)), nullptr) << name;
    }
    EXPECT_EQ(DB_Object::find(DB_Ref()), nullptr);
    EXPECT_EQ(DB_Object::find(DB_Ref(77, 77)), nullptr) << "no such element";
    EXPECT_EQ(DB_Object::cachedObjectCount(), cached);
    // An uncached reference with the lookup-only flag builds nothing.
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), nullptr);
    EXPECT_EQ(DB_Object::cachedObjectCount(), cached);
    DB_Object::clearCache();
    EXPECT_EQ(DB_Object::cachedObjectCount(), 0U);
    EXPECT_EQ(DB_Object::find(ref("/B2"), true), nullptr);
    DB_Object::clearCache();  // no cache: at once
    EXPECT_NE(DB_Object::find(ref("/B2")), nullptr) << "the cache comes again";
}

// A caller's second object of one element takes the cache entry; the first
// one's going leaves the entry to the second, which the cache then frees.
TEST_F(ObjectFactory, AnOlderObjectsDeletionKeepsTheNewerOnesEntry) {
    DB_Object* first = DB_Object::find(object_ref("/C-VALV"));
    ASSERT_NE(first, nullptr);
    auto* second = new DB_Valve(object_ref("/C-VALV"));
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), second);
    delete first;
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), second);
    DB_Object::clearCache();
    EXPECT_EQ(DB_Object::cachedObjectCount(), 0U);
}

// The other order: the second object's going gives the entry back to the
// factory's object, which the cache still holds and frees (no leak).
TEST_F(ObjectFactory, ANewerObjectsDeletionGivesTheEntryBackToTheOlder) {
    DB_Object* first = DB_Object::find(object_ref("/C-VALV"));
    ASSERT_NE(first, nullptr);
    auto second = std::make_unique<DB_Valve>(object_ref("/C-VALV"));
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), second.get());
    EXPECT_EQ(DB_Object::cachedObjectCount(), 2U);
    second.reset();
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), first);
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV")), first) << "not built again";
    EXPECT_EQ(DB_Object::cachedObjectCount(), 1U);
    DB_Object::clearCache();
    EXPECT_EQ(DB_Object::cachedObjectCount(), 0U);
    EXPECT_EQ(DB_Object::find(object_ref("/C-VALV"), true), nullptr);
}

TEST_F(ObjectFactory, ObjectsLeaveTheCurrentElementAsTheyFoundIt) {
    DGOTO(words("/E2"));
    DB_Object* branch = DB_Object::find(ref("/B1"));
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(kernel_current(), words("/E2"));
    EXPECT_EQ(branch->ownerRef(), ref("/P1"));
    EXPECT_EQ(branch->ownerObject(), nullptr) << "the pipe has no object";
    EXPECT_EQ(branch->firstMember()->ownerObject(), branch);
    EXPECT_EQ(names_of(memberRefs(ref("/B1"))), "/B1C1 /B1C2 /B1C3");
    EXPECT_TRUE(memberRefs(DB_Ref(77, 77)).empty());
    EXPECT_TRUE(branch->passToSCDEL());
    EXPECT_EQ(kernel_current(), words("/E2"));
    DB_Ref kept;
    EXPECT_TRUE(kept.fromObject(branch));
    EXPECT_EQ(kernel_current(), words("/B1"));
    EXPECT_EQ(kept, ref("/E2"));
}

}  // namespace
}  // namespace krv::testing
