// The object trees of the sample project ABC, built in a child process once
// the project is open as the host opens it: the branches of /P2, /P100 and
// /P3 with the objects at their ends, and the spool drawing /P2-SD with its
// groups. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/elements/objects/db_branch_objects.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_piping_objects.h"
#include "model/elements/objects/db_spool_objects.h"
#include "project_commands_fixture.h"
#include "runtime/console/console.h"

namespace krv::testing {
namespace {

DB_Ref sample(std::string_view name) {
    const auto words = sample_element(name);
    return DB_Ref(words[0], words[1]);
}

std::string name_of(const DB_Ref& reference) {
    if (reference.isNull()) return "null";
    std::string name;
    MDDECO(std::span<const int32_t, 2>(reference.asPointer(), 2), name);
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string name_of(const DB_Object* object) { return object == nullptr ? "null" : name_of(object->getRef()); }

std::string class_of(const DB_Object* object) {
    if (object == nullptr) return "null";
    std::string name = typeid(*object).name();
    // The mangled name's length prefix goes.
    while (!name.empty() && name.front() >= '0' && name.front() <= '9') name.erase(0, 1);
    return name;
}

std::string members_of(const DB_Object* owner) {
    std::string text;
    for (const DB_Object* m = owner->firstMember(); m != nullptr; m = m->nextMember()) {
        text += " " + name_of(m) + ":" + class_of(m);
    }
    return text;
}

void show(const std::string& line) { check_output_line(line); }

int branch_checks() {
    show("--- checks");
    DB_Object::clearCache();
    auto* b2 = dynamic_cast<DB_Branch*>(DB_Object::find(sample("/P2/B2")));
    if (b2 == nullptr) return 1;
    show("/P2/B2" + members_of(b2));
    auto* tee = dynamic_cast<DB_PipingComponent*>(b2->headObject());
    show("head " + name_of(b2->headObject()) + ":" + class_of(b2->headObject()) +
         " connections " + std::to_string(tee != nullptr ? tee->connectionCount() : -1) + " tail " +
         name_of(b2->tailObject()));
    std::string connected;
    for (const DB_Ref& branch : tee->connectedBranches()) connected += " " + name_of(branch);
    show("connected" + connected + " count " + std::to_string(tee->connectedBranchCount()));
    DB_Object* b1 = DB_Object::find(sample("/P2/B1"));
    show("/P2/B1 members " + std::to_string(b1->memberCount()));
    b1->unloadMembers();
    show("/P2/B1 members " + std::to_string(b1->memberCount()) + " tee kept " +
         std::to_string(DB_Object::find(sample("/P2-T1"), true) == tee) + " valve kept " +
         std::to_string(DB_Object::find(sample("/P2-V1"), true) != nullptr));
    auto* b100 = dynamic_cast<DB_Branch*>(DB_Object::find(sample("/P100/B1")));
    auto* nozzle = dynamic_cast<DB_Component*>(b100->headObject());
    show("/P100/B1 head " + name_of(nozzle) + ":" + class_of(nozzle) + " connects " +
         std::to_string(nozzleConnectsTo(nozzle, b100->getRef())) + " flags " +
         std::to_string(nozzle->firstFlag()) + std::to_string(nozzle->secondFlag()));
    auto* p3b1 = dynamic_cast<DB_Branch*>(DB_Object::find(sample("/P3/B1")));
    auto* p3b2 = dynamic_cast<DB_Branch*>(DB_Object::find(sample("/P3/B2")));
    const auto* tail = dynamic_cast<const DB_BranchBranchConnection*>(p3b1->tailObject());
    const auto* head = dynamic_cast<const DB_BranchBranchConnection*>(p3b2->headObject());
    show("/P3/B1 tail " + class_of(tail) + " other " + name_of(tail->otherBranch(p3b1->getRef())) + " connects " +
         std::to_string(tail->connects(p3b1->getRef(), p3b2->getRef())) +
         std::to_string(tail->connects(p3b2->getRef(), p3b1->getRef())) +
         std::to_string(tail->connects(p3b2->getRef(), sample("/P2/B1"))));
    show("/P3/B2 head " + class_of(head) + " other " + name_of(head->otherBranch(p3b2->getRef())) + " tail " +
         name_of(p3b2->tailObject()) + " nozzle cached " +
         std::to_string(DB_Object::find(sample("/N1"), true) != nullptr));
    show("/P3/B1 ends " + name_of(p3b1->headConnectionRef()) + " " + name_of(p3b1->tailConnectionRef()) + " bore " +
         std::to_string(static_cast<int>(p3b1->headValue())) + " x " +
         std::to_string(static_cast<int>(p3b1->tailPoint1().x())) + " dir " +
         std::to_string(static_cast<int>(p3b1->headPoint2().x())) + " member " + members_of(p3b1));
    auto* valve = dynamic_cast<DB_Component*>(p3b1->firstMember());
    show("/P3-V1 shop " + std::to_string(valve->firstFlag()) + " lock " + std::to_string(valve->secondFlag()) +
         " x " + std::to_string(static_cast<int>(valve->pointValue().x())));
    DB_Object::clearCache();
    show("cached " + std::to_string(DB_Object::cachedObjectCount()));
    return 0;
}

int spool_checks() {
    show("--- checks");
    DB_Object::clearCache();
    DB_Object* drawing = DB_Object::find(sample("/P2-SD"));
    if (drawing == nullptr) return 1;
    show("built " + std::to_string(DB_Object::cachedObjectCount()) + members_of(drawing));
    DB_Object* welds = drawing->findMember(sample("/P2-WG"));
    show("groups " + std::to_string(welds->memberCount()) + " " +
         std::to_string(drawing->findMember(sample("/P2-JG"))->memberCount()));
    welds->loadMembers();
    show("welds" + members_of(welds));
    const auto* real = dynamic_cast<const DB_SpoolWeld*>(welds->firstMember());
    show("real " + std::to_string(real->isSpoolWeld()) + std::to_string(real->isSpoolRealWeld()) +
         std::to_string(real->isSpoolImpliedWeld()) + std::to_string(real->isComponent()));
    welds->print(0);
    drawing->unloadMembers();
    show("after unloading " + std::to_string(DB_Object::cachedObjectCount()));
    DB_Object::clearCache();
    return 0;
}

class ObjectTreesOnAbc : public ProjectCommands {};

TEST_F(ObjectTreesOnAbc, BranchesFindTheObjectsAtTheirEnds) {
    const Outcome outcome = check_on_design(branch_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2/B2 /P2-E3:DB_Elbow /P2-V2:DB_Valve /P2-E4:DB_Elbow\n"
              "head /P2-T1:DB_Tee connections 1 tail null\n"
              "connected /P2/B2 count 1\n"
              "/P2/B1 members 8\n"
              "/P2/B1 members 0 tee kept 1 valve kept 0\n"
              "/P100/B1 head /N1:DB_Nozzle connects 1 flags 11\n"
              "/P3/B1 tail DB_BranchBranchConnection other /P3/B2 connects 110\n"
              "/P3/B2 head DB_BranchBranchConnection other /P3/B1 tail null nozzle cached 1\n"
              "/P3/B1 ends null /P3/B2 bore 50 x 1000 dir 1 member  /P3-V1:DB_Valve\n"
              "/P3-V1 shop 1 lock 0 x 500\n"
              "cached 0\n")
        << outcome.err;
}

TEST_F(ObjectTreesOnAbc, ASpoolDrawingBuildsItsGroupsButNotTheirMembers) {
    const Outcome outcome = check_on_design(spool_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "built 6 /P2-SP1:DB_Spool /P2-FW1:DB_Field /P2-WG:DB_SpoolWeldGroup /P2-JG:DB_SpoolJointGroup "
              "/P2-TMP:DB_SpoolTemp\n"
              "groups 0 0\n"
              "welds /P2-W1:DB_SpoolRealWeld /P2-W2:DB_SpoolImpliedWeld /P2-W3:DB_SpoolAdditionalWeld\n"
              "real 1100\n"
              "Object of type WLDGRP Reference ==8195/5\n"
              "  Object of type RWELD Reference ==8195/6\n"
              "  Object of type IWELD Reference ==8195/7\n"
              "  Object of type AWELD Reference ==8195/8\n"
              "after unloading 1\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
