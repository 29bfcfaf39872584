// The reducer a branch chooses where its bore changes, on a small branch of
// the sample: made after the component before the change, or first at the
// head, turned to leave at the downstream bore, and refused when no reducer
// of the specification joins both bores. A refused choice leaves nothing in
// the database.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Where the element stands among the branch's members.
std::string rs_place(const RR_Branch& branch, const RR_PipingComponent& reducer) {
    std::string before = "first";
    for (DB_Element m = branch.element()->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) {
        if (m == reducer.element()) return before;
        before = "after " + m->asPrintString();
    }
    return "not a member";
}

std::string rs_chosen(RR_Branch& branch, RR_PipingComponent* after, double from, double to) {
    RR_PipingComponent* reducer = branch.selectReducer(after, from, to);
    if (reducer == nullptr) return "none";
    DB_Element chosen;
    reducer->element()->getAtt(*ATT_SPRE, chosen);
    const std::string line = (chosen.isNull() ? std::string("unset") : chosen->asPrintString()) + " " +
                             rounded(static_cast<float>(reducer->getArriveBore())) + " to " +
                             rounded(static_cast<float>(reducer->getLeaveBore())) + " " +
                             rs_place(branch, *reducer) + (reducer->ownerObject() != nullptr ? " listed" : "");
    reducer->deleteElement();
    delete reducer;
    return line;
}

int reducer_selection_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/RS/B1"));
    RR_PipingComponent* valve = branch.findMemberComponent(named("/RS-V1"), nullptr, false);
    if (valve == nullptr) return 1;
    const int members = member_count("/RS/B1");
    struct Case {
        const char* name;
        bool after_valve;
        double from;
        double to;
    };
    // The specification's first reducer at 80 comes from 50 and its first
    // at 50 from 25; only one that meets the upstream bore as well is taken.
    for (const Case& c : {Case{"after the valve 50 to 80", true, 50.0, 80.0}, Case{"at the head 100 to 50", false, 100.0, 50.0},
                          Case{"at the head 100 to 80", false, 100.0, 80.0}, Case{"after the valve 25 to 80", true, 25.0, 80.0},
                          Case{"after the valve 50 to 300", true, 50.0, 300.0}})
        put_line(std::string(c.name) + ": " + rs_chosen(branch, c.after_valve ? valve : nullptr, c.from, c.to));
    put_line("members left " + std::to_string(member_count("/RS/B1") - members));
    put_line("--- end");
    return 0;
}

std::string with_reducer_selection_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /RS  PSPE /A1\n"
           "                BRAN /RS/B1  PSPE /A1  HPOS (0 18000 0)  HDIR (1 0 0)  HBOR 100  LHEA true\n"
           "                    VALV /RS-V1  RLOC 1  HREL true  POS (500 18000 0)  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n";
}

class ReducerSelectionOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_reducer_selection_pipe}}); }
};

TEST_F(ReducerSelectionOnAbc, AReducerJoinsBothBoresOrNoneIsMade) {
    const Outcome outcome = check_on_design(reducer_selection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "after the valve 50 to 80: /A1-REDU-80X50 50 to 80 after /RS-V1\n"
              "at the head 100 to 50: /A1-REDU-100X50 100 to 50 first\n"
              "at the head 100 to 80: /A1-REDU-100X80 100 to 80 first\n"
              "after the valve 25 to 80: none\n"
              "after the valve 50 to 300: none\n"
              "members left 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
