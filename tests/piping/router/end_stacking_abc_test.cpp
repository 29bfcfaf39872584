// The first and last members of a branch on the sample brought to its head
// and tail: only the end member is stacked, an end without a connection
// type stops the stack (told at the head only), a fixed member is told it
// cannot be stacked. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A branch with ends of no connection type, and one whose butt-welded ends
// a fixed valve and a flanged one cannot meet.
std::string with_stacking_pipe(const std::string& model) {
    return model +
           "    SITE /STACKS\n"
           "        ZONE /SZ\n"
           "            PIPE /SP  PSPE /A1\n"
           "                BRAN /SP/B1  PSPE /A1  HPOS (0 42000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (3000 42000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /SP-V1  RLOC 1  POS (700 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /SP-V2  RLOC 1  POS (1500 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /SP/B2  PSPE /A1  HPOS (0 43000 0)  HDIR (1 0 0)  HBOR 50  HCON \"BWD\"  LHEA true"
           "  TPOS (3000 43000 0)  TDIR (-1 0 0)  TBOR 50  TCON \"BWD\"  LTAI true\n"
           "                    VALV /SP-V3  POS (700 43000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /SP-V4  POS (1500 43000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

RR_PipingComponent* stack_member(RR_Branch& branch, std::string_view name) {
    return branch.findMemberComponent(named(name), nullptr, false);
}

std::string arrive_at(const RR_PipingComponent& component) {
    D3_Point at;
    component.getArrivePosition(at);
    return xyz(at);
}

std::string leave_at(const RR_PipingComponent& component) {
    D3_Point at;
    component.getLeavePosition(at);
    return xyz(at);
}

int stacking_checks() {
    put_line("--- checks");
    KRVPPG();
    {
        RR_Branch branch(named("/SP/B1"));
        RR_PipingComponent* first = stack_member(branch, "/SP-V1");
        RR_PipingComponent* second = stack_member(branch, "/SP-V2");
        if (first == nullptr || second == nullptr) return 1;
        // Neither end member: left where it stands.
        second->stackToHead();
        first->stackToTail();
        put_line("not at the ends " + xyz(first->getPosition()) + " / " + xyz(second->getPosition()));
        // The head has no connection type: the model refuses to connect the
        // valve to it, and the router tells; at the tail the valve is
        // connected, and the lack of a type stops the stack without a word.
        first->stackToHead();
        put_line("head arrive " + arrive_at(*first));
        second->stackToTail();
        put_line("tail leave " + leave_at(*second));
    }
    {
        RR_Branch branch(named("/SP/B2"));
        RR_PipingComponent* first = stack_member(branch, "/SP-V3");
        RR_PipingComponent* last = stack_member(branch, "/SP-V4");
        if (first == nullptr || last == nullptr) return 1;
        // The user's valves stay where they are and are told.
        first->stackToHead();
        last->stackToTail();
        put_line("fixed " + xyz(first->getPosition()) + " / " + xyz(last->getPosition()));
    }
    put_line("--- end");
    return 0;
}

class EndStackingOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_stacking_pipe}}); }
};

TEST_F(EndStackingOnAbc, OnlyTheEndMemberIsStackedAndAFixedOneIsTold) {
    const Outcome outcome = check_on_design(stacking_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "not at the ends 700 42000 0 / 1500 42000 0\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "(7,14)    The target is not the neighbour of the element\n"
              "(61,732) The head connection type of BRAN /SP/B1 is not set\n"
              "head arrive 611 42000 0\n"
              "tail leave 3000 42000 0\n"
              "(61,743) VALV /SP-V3 is fixed and cannot be stacked to the head\n"
              "(61,744) VALV /SP-V4 is fixed and cannot be stacked to the tail\n"
              "fixed 700 43000 0 / 1500 43000 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
