// Component lists with skippable members, scans past free-membered groups and
// owners of any type, on a database of the tests' own schema
// (component_schema.txt):
//   world > /B (BRAN) > /C1 (ELBO), /A1 (ATTA, off), /C2 (VALV), /A2 (ATTA, on), /C3 (ELBO)
//   world > /G (GROU, members free) > /V (VALV)
//   world > /N (ANYM, members of any type)
//   world > /W (WIDE, 60 member types)
//   world > /F (CMPF) > /S (SBFI)
// The world alone holds a position.
// /B and its components /C1, /C2 and /C3 carry the tube flag; the tests give
// the length of each implied tube.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tree/element_tree.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/streams_fixture.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbgenlib/dbgenlib_resets.h"
#include "tests/database/changes/krvdblib/list_directions.h"

namespace krv::testing {
namespace {

// Builds a small writable database from the tests' own schema for each test, then drives member
// steps, tree scans, ownership queries and counted finds of implied tubes over it. SetUp opens the
// schema template and the attribute library before it creates the database that uses them,
// registers a getter for tube lengths, and builds the tree. Building fills refs_, through which
// go() turns a name into a reference and here() turns the current element back into a name. Tests
// place themselves with go(), call a routine and compare where it left the current element.
constexpr int32_t kSchemaType = name_code("NAVS");
constexpr int32_t kDbno = 13;
// The database type under which the tube length getter is registered in the pseudo-attribute
// table.
constexpr int32_t kKorv = 1;

// The length of the implied tube after each element, by reference.
std::map<std::array<int32_t, 2>, float>& tube_lengths() {
    // Static storage, because the getter is registered as a plain function and has no fixture to
    // read from. Tests fill the map and TearDown empties it.
    static std::map<std::array<int32_t, 2>, float> lengths;
    return lengths;
}

// Stands in for the computed tube length. It answers only for the attribute ITLE and only for
// elements a test has put in the map, keyed by the first two words of the element. Any other
// request ends with found false and status 201, leaving values and count as the caller had them,
// so an element without an entry has no readable length.
void tube_length_family(GetterElement element, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                        GetterElement /*wrt*/, int32_t /*companion*/, std::span<float> values, int32_t& count,
                        bool& found, int32_t& status) {
    const auto length = tube_lengths().find({element[0], element[1]});
    found = attribute == name_code("ITLE") && length != tube_lengths().end();
    status = found ? 0 : 201;
    if (!found) return;
    values[0] = length->second;
    count = 1;
}

class ComponentLists : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        ASSERT_TRUE(FHFIND(std::string(KRV_COMPONENT_SCHEMA_DIR) + "/navigation.dat", "OLD,READ", "READONLY,DB,BL 512",
                           schema_token_))
            << FLSTXT();
        ASSERT_TRUE(db2_open_template_db(kSchemaType, schema_token_)) << db_last_error();
        int32_t status = -1;
        ATTOPE(std::string("/") + KRV_COMPONENT_ATTLIB, status);
        ASSERT_EQ(status, 0);
        STDPLU(kPseudoRealSlot, kKorv, plug_value(&tube_length_family), status);
        // The routine table belongs to the process, so a registration left by an earlier test of
        // this fixture makes this one answer kPseudoReplaced. Both answers mean the getter is in
        // place.
        ASSERT_TRUE(status == 0 || status == kPseudoReplaced) << status;
        int32_t token = create("navigation.db");
        ASSERT_TRUE(db2_create_master(kDbno, token, 1, -1, -1, kSchemaType, kDbAccessUpdate, {}, 0))
            << db_last_error() << " " << db_error_detail();
        // The file is closed after the database is created in it and opened again for
        // modification; the new token is the one passed to the write open and closed in TearDown.
        close(token);
        master_ = open("navigation.db", "MODIFY");
        const std::array<int32_t, 1> tokens{master_};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db5_open_write_db(kDbno, kDbAccessUpdate, tokens, extracts, 1)) << db_last_error();
        // An ASSERT inside a helper returns from that helper only. The wrapper stops SetUp as
        // well, so that no test runs on a half-built tree; build() wraps its own calls for the
        // same reason.
        ASSERT_NO_FATAL_FAILURE(build());
    }
    // Runs even when SetUp stopped at a failed assertion, so it must cope with a partial setup.
    // The kernel fixture is torn down before the two files opened here are closed.
    void TearDown() override {
        reset_navigation_settings();
        tube_lengths().clear();
        ATADEL();
        ATNDEL();
        db_clear_error();
        KernelFiles::TearDown();
        // A token of 0 means that SetUp did not get as far as opening this file.
        if (master_ != 0) close(master_);
        if (schema_token_ != 0) close(schema_token_);
    }

    // The name must be one that make() recorded: refs_.at() throws for any other.
    void go(const std::string& name) { ASSERT_EQ(db_go_to_element(refs_.at(name)), 1) << name; }
    // Returns the recorded name of the current element, or "?" when there is no current element or
    // its reference was not made by this fixture. A failed reference read clears the kernel error,
    // so that it does not show up in a later check of db_last_error().
    std::string here() const {
        std::array<int32_t, 2> self{};
        if (db_get_reference(name_code("REF"), self) != 1) {
            db_clear_error();
            return "?";
        }
        for (const auto& [name, reference] : refs_) {
            if (reference == self) return name;
        }
        return "?";
    }

private:
    // Creates the element last below the current one and leaves it current, so a following make()
    // builds one level deeper. The world is created without a list and gets neither a name nor
    // flags; it is known to the tests only through refs_. A spkbrk of -1 leaves SPKBRK unset,
    // while 0 and 1 store it as off and on.
    void make(int32_t type, const std::string& name, int32_t spkbrk = -1) {
        const bool tube = type == name_code("BRAN") || type == name_code("ELBO") || type == name_code("VALV");
        ASSERT_TRUE(db4_create_element_in_list(type, name == "world" ? kDbDirectionNoList : kDbDirectionFromEnd, {}))
            << name << " " << db_last_error();
        std::array<int32_t, 2> self{};
        ASSERT_EQ(db_get_reference(name_code("REF"), self), 1);
        refs_[name] = self;
        if (name == "world") return;
        int32_t characters = 0;
        ASSERT_EQ(db_put_name_table(name_code("NAME"), name, characters), 1) << name;
        // /V is a VALV like /C2, so the type alone would flag it too; it is the one valve kept
        // without a tube.
        if (tube && name != "/V") {
            ASSERT_EQ(db_put_logical(name_code("TEXIST"), 1), 1) << name << " " << db_last_error();
        }
        if (spkbrk >= 0) {
            ASSERT_EQ(db_put_logical(name_code("SPKBRK"), spkbrk), 1) << name << " " << db_last_error();
        }
    }
    // Climbs back to the owner after making the element, so that successive calls make siblings.
    void make_leaf(int32_t type, const std::string& name, int32_t spkbrk = -1) {
        make(type, name, spkbrk);
        ASSERT_EQ(db_return(), 1);
    }
    // The order of the calls is the member order the tests expect. Each make() goes down a level
    // and needs its own db_return(): after /C3 the current element is /B, and one return brings
    // back the world, below which /G is made next.
    void build() {
        ASSERT_NO_FATAL_FAILURE(make(name_code("WORL"), "world"));
        ASSERT_NO_FATAL_FAILURE(make(name_code("BRAN"), "/B"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("ELBO"), "/C1"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("ATTA"), "/A1", 0));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("VALV"), "/C2"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("ATTA"), "/A2", 1));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("ELBO"), "/C3"));
        ASSERT_EQ(db_return(), 1);
        ASSERT_NO_FATAL_FAILURE(make(name_code("GROU"), "/G"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("VALV"), "/V"));
        ASSERT_EQ(db_return(), 1);
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("ANYM"), "/N"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("WIDE"), "/W"));
        ASSERT_NO_FATAL_FAILURE(make(name_code("CMPF"), "/F"));
        ASSERT_NO_FATAL_FAILURE(make_leaf(name_code("SBFI"), "/S"));
        ASSERT_EQ(db_return(), 1);
        ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno)) << db_last_error();
    }

protected:
    std::map<std::string, std::array<int32_t, 2>> refs_;

private:
    int32_t master_ = 0;
    int32_t schema_token_ = 0;
};

TEST_F(ComponentLists, StepsPassOverSkippableMembersThatAreSwitchedOff) {
    struct Case {
        std::string_view label;
        std::string_view from;  // a member of /B; the step starts on /B with its position there
        void (*step)(int32_t);
        int32_t direction;
        std::string_view reached;
    };
    // /A1 was made with SPKBRK 0 and /A2 with 1. Going forward, NATTA therefore passes /A1 from
    // /C1 and lands on /C2, but stops on /A2 from /C2. NATTA1 stops on /A1 although it is off.
    const Case cases[] = {
        {"NATTA next past a member switched off", "/C1", NATTA, kNext, "/C2"},
        {"NATTA previous past it", "/C2", NATTA, kPrevious, "/C1"},
        {"NATTA next onto a member switched on", "/C2", NATTA, kNext, "/A2"},
        {"NATTA1 skips nothing", "/C1", NATTA1, kNext, "/A1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        go(std::string(c.from));
        int32_t status = -1;
        // Climbing from the member makes /B current with its list position on that member, which
        // is where the step has to start.
        CRETUR(status);
        ASSERT_EQ(status, 0);
        c.step(c.direction);
        EXPECT_EQ(here(), c.reached);
        EXPECT_EQ(db_last_error(), 0);
    }
    go("/B");
    NATTA(kDbDirectionFromStart);
    EXPECT_EQ(here(), "/C1");
}

TEST_F(ComponentLists, ComponentStepsPassOverEverySkippableMemberUnlessAskedToIncludeThem) {
    struct Case {
        std::string_view from;
        bool include;
        std::string_view reached;
        std::string_view type;
    };
    // Unlike NATTA, the flag does not matter here: without include, the step from /C2 passes /A2
    // although it is switched on, and with include the step from /C1 stops on /A1 although it is
    // off.
    const Case cases[] = {
        {"/C1", false, "/C2", "VALV"}, {"/C2", false, "/C3", "ELBO"},
        {"/C1", true, "/A1", "ATTA"},  {"/C2", true, "/A2", "ATTA"},
    };
    for (const Case& c : cases) {
        go(std::string(c.from));
        int32_t type = 0;
        bool found = false;
        // The step starts from the component itself, with no climb to /B first, and reports both
        // the type and the element it reached.
        NXTCMP(name_code("TUBI"), kNext, c.include, type, found);
        EXPECT_TRUE(found) << c.from;
        EXPECT_EQ(type, pack_name(c.type)) << c.from;
        EXPECT_EQ(here(), c.reached) << c.from;
    }
}

TEST_F(ComponentLists, OnlyThePlainScanEntersAGroupWhoseMembersAreFree) {
    for (const bool descend_test : {false, true}) {
        go("world");
        std::string seen;
        int32_t status = 0;
        // The scan ends by setting a nonzero status. The guard is well above the 13 elements of
        // the tree, so a scan that never ended would fail the comparison below instead of hanging
        // the test.
        for (int32_t guard = 0; status == 0 && guard < 50; ++guard) {
            int32_t type = 0;
            if (descend_test) {
                XTREEG(type, status);
            } else {
                XTREE(type, status);
            }
            // Recorded after the last call too, when the status is already nonzero. That is why
            // both expected strings finish with "world", the element the scan comes back to.
            seen += " " + here();
        }
        // The two strings differ only in /V, the member of the free-membered group /G: XTREE goes
        // down to it and XTREEG passes from /G straight to /N.
        EXPECT_EQ(seen, descend_test ? " /B /C1 /A1 /C2 /A2 /C3 /G /N /W /F /S world" : " /B /C1 /A1 /C2 /A2 /C3 /G /V /N /W /F /S world");
    }
}

TEST_F(ComponentLists, AnOwnerOfAnyTypeOwnsEveryType) {
    go("/N");
    EXPECT_TRUE(CANOWN(name_code("ELBO")));
    int32_t status = -1;
    // CLEVEL climbs from the current element to the nearest one that can own the type. /N
    // qualifies itself, so nothing moves.
    CLEVEL(name_code("VALV"), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(here(), "/N");
    go("/C1");
    EXPECT_FALSE(CANOWN(name_code("ELBO"))) << "an element type without members";
    // From /C1 the climb passes the component and /B, neither of which takes a GROU, and ends on
    // the world.
    CLEVEL(name_code("GROU"), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(here(), "world");

    // The refusal is told on the request stream.
    int32_t status_open = -1;
    // The refusal's text is looked up in the message file, so the file has to be open before
    // CANOWN is asked.
    MROPEN("/" KRV_MESSAGE_FILE, status_open);
    ASSERT_EQ(status_open, 0);
    RIOSET();
    RIO_StreamManager* requests = RIO_StreamRegistry::find(kRequestStream);
    ASSERT_NE(requests, nullptr);
    RegisteredCollector told;
    while (requests->destinationCount() > 0) requests->removeDestination(requests->destination(0));
    // With the other destinations gone, the collector is the only receiver, and the count of
    // exactly one line below is the whole output of the stream.
    requests->addDestination(told.destination());
    go("/W");
    EXPECT_FALSE(CANOWN(name_code("MAA"))) << "a list of member types too long to check";
    // The refusal is a message and a false answer; it leaves no kernel error behind.
    EXPECT_EQ(db_last_error(), 0);
    // The collector is local to this test, so it is taken off the stream before it goes out of
    // scope.
    requests->removeDestination(told.destination());
    MRCLOS();
    ASSERT_EQ(told.lines.size(), 1U);
    EXPECT_NE(told.lines[0].find("This element type allows more member types than can be checked"), std::string::npos)
        << told.lines[0];
}

TEST_F(ComponentLists, FrameOwnersSkipOwnersWithoutAPositionAndThePassThroughOwner) {
    struct Case {
        std::string element;
        std::string_view type;
        std::string owner;
        std::string_view owner_type;
    };
    const Case cases[] = {
        {"/C2", "VALV", "world", "WORL"},  // a valve climbs past the branch, which holds no position
        {"/V", "VALV", "/V", "VALV"},     // a group does not own its members: the element itself
        {"/C1", "ELBO", "/B", "BRAN"},     // not in the frame class: its owner
        {"/S", "SBFI", "world", "WORL"},   // owned by a CMPF: the owner's owner
        {"/F", "CMPF", "world", "WORL"},
    };
    // DBOWNR is given its element as an argument. /C3 is made current beforehand and is none of
    // the elements asked about, so the check at the end of the loop shows that the query does not
    // move the current element.
    go("/C3");
    for (const Case& c : cases) {
        std::array<int32_t, 2> owner{};
        int32_t owner_type = 0;
        int32_t status = -1;
        DBOWNR(refs_.at(c.element), pack_name(c.type), owner, owner_type, status);
        EXPECT_EQ(status, 0) << c.element;
        EXPECT_EQ(owner, refs_.at(c.owner)) << c.element;
        EXPECT_EQ(owner_type, pack_name(c.owner_type)) << c.element;
        EXPECT_EQ(here(), "/C3");
    }
}

TEST_F(ComponentLists, ImpliedTubesCountWhenLongerThanTheToleranceAndTheOneAfterTheHeadComesFirst) {
    // At the tolerance in force the 0.5 tube after /C1 is too short and the other three count. The
    // counted tubes are thus those after /B, /C2 and /C3, in that order, and /B comes first
    // because its tube lies before the first member.
    tube_lengths() = {{refs_.at("/B"), 50.0F}, {refs_.at("/C1"), 0.5F}, {refs_.at("/C2"), 100.0F},
                      {refs_.at("/C3"), 20.0F}};
    struct Case {
        std::string_view label;
        std::string_view position;  // the member of /B the list position rests on; empty: the start
        int32_t direction;
        int32_t n;
        int32_t flags;
        std::string_view found;  // the element the tube follows; empty: none
    };
    // From /C2, next with flags 0 counts the tube at the position itself, while flags 1 starts
    // behind it and gives /C3. A count of -2 from /C3 runs backwards: /C2 is the first, the short
    // tube after /C1 is passed, and /B is the second.
    const Case cases[] = {
        {"first: the tube after the head", "", kDbDirectionFromStart, 1, 0, "/B"},
        {"second, past a tube too short", "", kDbDirectionFromStart, 2, 0, "/C2"},
        {"third", "", kDbDirectionFromStart, 3, 0, "/C3"},
        {"fourth is missing", "", kDbDirectionFromStart, 4, 0, ""},
        {"next from the member at the position", "/C2", kNext, 1, 0, "/C2"},
        {"next after the member at the position", "/C2", kNext, 1, 1, "/C3"},
        {"last", "", kDbDirectionFromEnd, 1, 0, "/C3"},
        {"third last is the head's", "", kDbDirectionFromEnd, 3, 0, "/B"},
        {"fourth last is missing", "", kDbDirectionFromEnd, 4, 0, ""},
        {"previous", "/C3", kPrevious, 1, 0, "/C2"},
        {"a negative count reverses next", "/C3", kNext, -2, 1, "/B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without a position the test starts on /B itself. Otherwise it goes to the member and
        // climbs, which leaves /B current with its list position on that member.
        go(c.position.empty() ? "/B" : std::string(c.position));
        if (!c.position.empty()) {
            int32_t status = -1;
            CRETUR(status);
            ASSERT_EQ(status, 0);
        }
        // Preset to the opposite of the expected answer, so that a call which failed to set it
        // would be noticed.
        bool found = c.found.empty();
        ELFDTY(name_code("TUBI"), c.direction, c.n, c.flags, found);
        EXPECT_EQ(found, !c.found.empty());
        if (!c.found.empty()) {
            // A tube is no element of its own: the find makes current the element the tube
            // follows, which is /B for the head's tube.
            EXPECT_EQ(here(), c.found);
        }
        EXPECT_EQ(db_last_error(), 0);
    }
    // The 0.5 tube after /C1 now exceeds the tolerance, so the second tube from the start is that
    // one, where the same request found /C2 in the cases above.
    SETTOL(0.25F);
    go("/B");
    bool found = false;
    ELFDTY(name_code("TUBI"), kDbDirectionFromStart, 2, 0, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(here(), "/C1") << "a lower tolerance lets the short tube count";
}

}  // namespace
}  // namespace krv::testing
