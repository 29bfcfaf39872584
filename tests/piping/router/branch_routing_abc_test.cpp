// Routing a branch of the sample, the steps before any sub-route: the test
// of the branch, the bend tables measured on trial elbows, and what an
// earlier run left on the branch. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"

namespace krv::testing {
namespace {

// Appends three branches to the sample's model text. /BR/B1 carries four members that differ in
// RLOC and POSI, so that each meets its own case in the clean-up. /BR/B2 leaves out PSPE although
// its pipe has one; the refusal the test expects shows that the pipe's value does not stand in for
// the branch's. /BR/B3 has no members and differing end bores, 100 and 50.
std::string with_branches(const std::string& model) {
    return model +
           "    SITE /BRANCHES\n"
           "        ZONE /BRZ\n"
           "            PIPE /BR  PSPE /A1\n"
           "                BRAN /BR/B1  PSPE /A1  HPOS (0 40000 0)  HDIR (-1 0 0)  HBOR 100  LHEA true"
           "  TPOS (3000 40000 0)  TDIR (1 0 0)  TBOR 100  LTAI true\n"
           "                    ELBO /BR-OLD  RLOC 2  POS (1000 40000 0)  ANGL 90  SPRE /A1-ELBO-100-LR"
           "  LSTU /A1-TUBE-100\n"
           "                    VALV /BR-USER  POS (1500 40000 0)  POSI true  SPRE /A1-VALV-80\n"
           "                    VALV /BR-FREE  POS (1700 40000 0)  POSI false  SPRE /A1-VALV-80\n"
           "                    VALV /BR-MOVED  RLOC 1  POS (1900 40000 0)  POSI true  SPRE /A1-VALV-80\n"
           "                BRAN /BR/B2  HPOS (0 41000 0)  HDIR (-1 0 0)  HBOR 100  LHEA true\n"
           "                    ELBO /BR-KEPT  RLOC 2  POS (1000 41000 0)  ANGL 90  SPRE /A1-ELBO-100-LR\n"
           "                BRAN /BR/B3  PSPE /A1  HPOS (0 42000 0)  HDIR (-1 0 0)  HBOR 100  TBOR 50  LHEA true\n";
}

// Prints one member's state on a line, or "gone" once its element has been deleted. The null test
// comes first, so isValid is asked only of a handle that refers to something. RLOC starts at -1, a
// value the model text does not use, so a value that was not read cannot pass for 0.
std::string state_of(std::string_view name, const DB_Element& e) {
    if (e.isNull() || !e->isValid()) return std::string(name) + " gone";
    int rloc = -1;
    bool positioned = false;
    bool oriented = false;
    D3_Point at;
    e->getAtt(*ATT_RLOC, rloc);
    e->getAtt(*ATT_POSI, positioned);
    e->getAtt(*ATT_ORIL, oriented);
    e->getAtt(*ATT_POS, at);
    return std::string(name) + " RLOC " + std::to_string(rloc) + " POSI " + std::to_string(positioned) + " ORIL " +
           std::to_string(oriented) + " at " + xyz(at);
}

// Runs the clean-up twice: through route on a branch that is refused, where nothing may change,
// and by calling removeRoutedComponents directly, so that no routing afterwards can alter what is
// printed.
int earlier_run_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    {
        // No specification: refused before anything is taken away.
        RR_Branch unspecified(named("/BR/B2"));
        // The count is taken first because the line prints a difference: "members 0" means that
        // none was lost, not that the branch is empty, as /BR-KEPT is still in it.
        const int before = member_count("/BR/B2");
        put_line("no PSPE routed " + std::to_string(unspecified.route(nullptr, nullptr)) + " members " +
                 std::to_string(member_count("/BR/B2") - before) + " " + state_of("/BR-KEPT", named("/BR-KEPT")));
    }
    {
        constexpr std::array<std::string_view, 4> kNames{"/BR-OLD", "/BR-USER", "/BR-FREE", "/BR-MOVED"};
        std::array<DB_Element, 4> members;
        // The handles are fetched while all four elements exist. The removed elbow could not be
        // looked up by name afterwards, whereas its old handle can still be asked whether it is
        // valid.
        for (std::size_t i = 0; i < kNames.size(); ++i) members[i] = named(kNames[i]);
        RR_Branch branch(named("/BR/B1"));
        branch.removeRoutedComponents(nullptr, nullptr);
        for (std::size_t i = 0; i < kNames.size(); ++i) put_line(state_of(kNames[i], members[i]));
        // This is the plain count, not a difference: four members less the deleted elbow gives 3,
        // since parked valves remain members of the branch.
        put_line("members " + std::to_string(member_count("/BR/B1")));
    }
    put_line("--- end");
    return 0;
}

// Measures the head bore of a branch with equal end bores, then tries one whose bores differ, and
// prints what the tables hold after each.
int bend_table_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    {
        // The head bore is measured on two trial elbows that go again: the
        // specification's first elbow of bore 100 is the short radius.
        RR_Branch branch(named("/BR/B1"));
        const int before = member_count("/BR/B1");
        // The result is kept in a local so that the measuring is over before the tables are read
        // below; the operands of a chain of + have no fixed order of evaluation.
        const bool prepared = branch.prepareHeadBendLengths(nullptr);
        // Bore 80 was not measured and reads 0, so a 0 from the table means no entry. The null
        // test guards the call to ref, and "listed 1" shows that the branch's own list still
        // begins with /BR-OLD after the trial elbows have gone.
        put_line("head bore " + std::to_string(prepared) + " bend " +
                 rounded(static_cast<float>(branch.getBendLength(100))) + " double " +
                 rounded(static_cast<float>(branch.getDoubleBendLength(100))) + " never measured " +
                 rounded(static_cast<float>(branch.getBendLength(80))) + " members " +
                 std::to_string(member_count("/BR/B1") - before) + " listed " +
                 std::to_string(branch.firstMemberObject() != nullptr &&
                                DB_Element(branch.firstMemberObject()->ref()) == named("/BR-OLD")));
    }
    {
        // Bores 100 to 50 with nothing between: a reducer will join them,
        // so the head bore is not measured.
        RR_Branch reducing(named("/BR/B3"));
        // The call returns true here as well, so its result does not tell whether a bore was
        // measured; the bend length of 0 does.
        put_line("reducing " + std::to_string(reducing.prepareHeadBendLengths(nullptr)) + " bend " +
                 rounded(static_cast<float>(reducing.getBendLength(100))) + " members " +
                 std::to_string(member_count("/BR/B3")));
    }
    put_line("--- end");
    return 0;
}

class BranchRoutingOnAbc : public ProjectCommands {
protected:
    // GoogleTest calls this before each test, so the elbow that one test removes is there again
    // for the other, which expects it as the first member.
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_branches}}); }
};

TEST_F(BranchRoutingOnAbc, WhatAnEarlierRunInsertedGoesAndTheRestIsKeptOrParked) {
    const Outcome outcome = check_on_design(earlier_run_checks);
    // A failed run stops here with both output streams shown, before its incomplete text is
    // compared.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The router's elbow goes; the user's valve stays, now marked as the
    // user's; the free valve and the one the router positioned are parked.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "(61,768) The branch BRAN /BR/B2 has no specification (PSPE): it is not routed\n"
              "no PSPE routed 0 members 0 /BR-KEPT RLOC 2 POSI 1 ORIL 1 at 1000 41000 0\n"
              "/BR-OLD gone\n"
              "/BR-USER RLOC 0 POSI 1 ORIL 1 at 1500 40000 0\n"
              "/BR-FREE RLOC 1 POSI 0 ORIL 0 at 21000000 21000000 21000000\n"
              "/BR-MOVED RLOC 1 POSI 0 ORIL 0 at 21000000 21000000 21000000\n"
              "members 3\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BranchRoutingOnAbc, TheBendTablesAreMeasuredOnTrialElbowsThatLeaveNoTrace) {
    const Outcome outcome = check_on_design(bend_table_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The double bend is twice the single one for this elbow: 2 x 101.6 = 203.2.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "head bore 1 bend 101.6 double 203.2 never measured 0 members 0 listed 1\n"
              "reducing 1 bend 0 members 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
