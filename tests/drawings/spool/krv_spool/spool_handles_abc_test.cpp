// The weld and joint handles on the sample drawing /P2-SD: which elements
// each takes, members made in the groups, where an element lies, equality;
// and the order of position keys.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "spool_items_fixture.h"

namespace krv::testing {
namespace {

// "held TYPE", "new TYPE" for a member made, or the code thrown.
std::string made(const std::function<DB_Object*()>& make, int members_before, std::string_view group) {
    try {
        // The handle is built and asked inside the try, so a code thrown by its constructor or by
        // element() becomes text. The handle is a temporary of make and is gone once the pointer
        // comes back, so the element has to outlive it.
        DB_Object* element = make();
        // A member counts as new when the group holds more members now than members_before, which
        // the caller must take before this call. An empty group name gives "held" without looking
        // any object up.
        const bool added = group.empty() ? false : static_cast<int>(memberRefs(sample_object(group)->getRef()).size()) > members_before;
        return std::string(added ? "new " : "held ") + name_text(element->elementType());
    } catch (const SPOOL_Exception& failure) {
        return "throws " + std::to_string(failure.code());
    }
}

// The cases run in order on one drawing, and what an earlier case makes stays there for the later
// ones. Plain element handles are asked afterwards, when the groups have already grown.
int handle_checks() {
    check_output_line("--- checks");
    // Counts the group afresh at each call. The RWELD made in /P2-WG is already a member when the
    // additional weld case starts, so a count taken once for all cases would report later held
    // elements as new.
    const auto members = [](std::string_view group) {
        return static_cast<int>(memberRefs(sample_object(group)->getRef()).size());
    };
    struct Case {
        std::string label;
        // Kept as a function so that filling the list builds no handle and makes no member. The
        // work starts when made() calls it, after the count and inside the try.
        std::function<DB_Object*()> make;
        std::string_view group;  // where a new member would go
    };
    // A handle takes an element of its own kind, or the group that may hold one, and then makes
    // the member. /P2-WG yields a new RWELD, AWELD or IWELD but refuses an implied joint with 499,
    // while /P2-JG yields an IJOINT and refuses a real weld. SPOOL_ImpliedHandle is told the type
    // when given a group, since it serves both welds and joints.
    const std::vector<Case> cases{
        {"real weld on RWELD", [] { return SPOOL_RealWeldHandle(sample_object("/P2-W1")).element(); }, "/P2-WG"},
        {"real weld on IWELD", [] { return SPOOL_RealWeldHandle(sample_object("/P2-W2")).element(); }, "/P2-WG"},
        {"real weld on the spool", [] { return SPOOL_RealWeldHandle(sample_object("/P2-SP1")).element(); }, ""},
        {"real weld on nothing", [] { return SPOOL_RealWeldHandle(nullptr).element(); }, ""},
        {"real weld in the weld group", [] { return SPOOL_RealWeldHandle(sample_object("/P2-WG")).element(); },
         "/P2-WG"},
        {"real weld in the joint group", [] { return SPOOL_RealWeldHandle(sample_object("/P2-JG")).element(); },
         "/P2-JG"},
        {"additional weld on AWELD",
         [] { return SPOOL_AdditionalWeldHandle(sample_object("/P2-W3")).element(); }, "/P2-WG"},
        {"additional weld on RWELD",
         [] { return SPOOL_AdditionalWeldHandle(sample_object("/P2-W1")).element(); }, "/P2-WG"},
        {"additional weld in the weld group",
         [] { return SPOOL_AdditionalWeldHandle(sample_object("/P2-WG")).element(); }, "/P2-WG"},
        {"implied on IWELD", [] { return SPOOL_ImpliedHandle(sample_object("/P2-W2")).element(); }, ""},
        {"implied on IJOINT", [] { return SPOOL_ImpliedHandle(sample_object("/P2-J1")).element(); }, ""},
        {"implied on RWELD", [] { return SPOOL_ImpliedHandle(sample_object("/P2-W1")).element(); }, ""},
        {"implied weld in the weld group",
         [] { return SPOOL_ImpliedHandle(sample_object("/P2-WG"), spool_names::kImpliedWeld).element(); },
         "/P2-WG"},
        {"implied joint in the weld group",
         [] { return SPOOL_ImpliedHandle(sample_object("/P2-WG"), spool_names::kImpliedJoint).element(); },
         "/P2-WG"},
        {"implied joint in the joint group",
         [] { return SPOOL_ImpliedHandle(sample_object("/P2-JG"), spool_names::kImpliedJoint).element(); },
         "/P2-JG"},
    };
    for (const Case& c : cases) {
        const int before = c.group.empty() ? 0 : members(c.group);
        check_output_line(c.label + ": " + made(c.make, before, c.group));
    }
    // The plain handle also accepts the spool, which the real weld handle refuses. For a weld or
    // joint component() answers the group around it: /P2-W2 lies in /P2-WG and /P2-J1 in /P2-JG.
    const SpoolElementHandle weld(sample_object("/P2-W2"));
    const SpoolElementHandle joint(sample_object("/P2-J1"));
    const SpoolElementHandle spool(sample_object("/P2-SP1"));
    check_output_line("weld: weld " + std::to_string(weld.isWeld()) + " joint " + std::to_string(weld.isJoint()) +
                      " drawing " + object_name(weld.drawing()) + " in " + object_name(weld.component()));
    check_output_line("joint: weld " + std::to_string(joint.isWeld()) + " joint " + std::to_string(joint.isJoint()) +
                      " drawing " + object_name(joint.drawing()) + " in " + object_name(joint.component()));
    check_output_line("spool: weld " + std::to_string(spool.isWeld()) + " drawing " + object_name(spool.drawing()));
    // Equality must go by the element, since the handle compared with is a second one built on the
    // same /P2-J1. A handle made without an element is allowed: it can be compared, equals no
    // handle on an element here, and answers isValid with 0.
    const SPOOL_ImpliedHandle implied_joint(sample_object("/P2-J1"));
    check_output_line("implied joint equal to itself " +
                      std::to_string(implied_joint == SPOOL_ImpliedHandle(sample_object("/P2-J1"))) +
                      ", to the implied weld " + std::to_string(implied_joint == SPOOL_ImpliedHandle(sample_object("/P2-W2"))) +
                      ", to an empty handle " + std::to_string(implied_joint == SPOOL_ImpliedHandle()) +
                      "; the empty one valid " + std::to_string(SPOOL_ImpliedHandle().isValid()));
    check_output_line("--- end");
    return 0;
}

class SpoolHandles : public ProjectCommands {};

TEST_F(SpoolHandles, EachHandleTakesItsOwnKindAndMakesNewMembersOnlyInItsGroup) {
    const Outcome outcome = check_on_design(handle_checks);
    // The checks' own return value of 0 is expected as the status. Stopping here on another value
    // shows both output streams instead of a long text difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "real weld on RWELD: held RWELD\n"
              "real weld on IWELD: throws 499\n"
              "real weld on the spool: throws 499\n"
              "real weld on nothing: throws 499\n"
              "real weld in the weld group: new RWELD\n"
              "real weld in the joint group: throws 499\n"
              "additional weld on AWELD: held AWELD\n"
              "additional weld on RWELD: throws 499\n"
              "additional weld in the weld group: new AWELD\n"
              "implied on IWELD: held IWELD\n"
              "implied on IJOINT: held IJOINT\n"
              "implied on RWELD: throws 499\n"
              "implied weld in the weld group: new IWELD\n"
              "implied joint in the weld group: throws 499\n"
              "implied joint in the joint group: new IJOINT\n"
              "weld: weld 1 joint 0 drawing /P2-SD in /P2-WG\n"
              "joint: weld 0 joint 1 drawing /P2-SD in /P2-JG\n"
              "spool: weld 0 drawing /P2-SD\n"
              "implied joint equal to itself 1, to the implied weld 0, to an empty handle 0; the empty one valid 0\n"
              "--- end\n");
}

TEST(SpoolPositionKeys, OrderByXThenYThenZ) {
    // The two keys differ in z alone, 2 against 3, so x and y tie and the last coordinate has to
    // decide.
    const SPOOL_PositionKey a(0, 1, 2);
    const SPOOL_PositionKey b(0, 1, 3);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // A key is not less than an equal one. Ordered containers and sorts need this, as they take
    // two keys for equal when neither is less.
    EXPECT_FALSE(a < SPOOL_PositionKey(0, 1, 2));
    // An x of -1 wins although y and z are both 9. In the next line x ties at 0 and y decides, 0
    // before 1, although z is 9 against 2.
    EXPECT_TRUE(SPOOL_PositionKey(-1, 9, 9) < a);
    EXPECT_TRUE(SPOOL_PositionKey(0, 0, 9) < a);
    // Six words: three reals as the records carry them.
    const double values[3] = {1.5, -2.0, 3.25};
    // Three doubles of eight bytes fill six words of four bytes. The bytes are copied with memcpy
    // because reading the doubles through an int32_t pointer would break the language's aliasing
    // rules.
    int32_t words[6];
    std::memcpy(words, values, sizeof values);
    const SPOOL_PositionKey read(words);
    // Exact comparison is right here: 1.5, -2.0 and 3.25 have exact binary forms, and the key
    // should carry the bits over without arithmetic.
    EXPECT_EQ(read.x, 1.5);
    EXPECT_EQ(read.y, -2.0);
    EXPECT_EQ(read.z, 3.25);
}

}  // namespace
}  // namespace krv::testing
