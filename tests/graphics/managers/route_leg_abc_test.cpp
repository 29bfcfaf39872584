// Route legs of the sample's /P2/B1: the leg of its first implied tube from
// the branch head to /P2-E1, legs between given elements, and their copies
// and print form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "database/dictionary/element_types.h"
#include "graphics/managers/pipe_editing/gfx_qp_route_leg.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// Gives the leg's own print form as text, so that two legs can be compared by what they print; the
// copy checks below rely on this.
std::string printed(const GFX_QP_RouteLeg& leg) {
    std::ostringstream out;
    out << leg;
    return out.str();
}

// Puts validity, both end elements, their points and their diameters on one line. The directions
// are fetched because the getters require them, but are not shown here; printed() covers those as
// HDIR and TDIR.
std::string ends_of(const GFX_QP_RouteLeg& leg) {
    D3_Point head;
    D3_Point tail;
    D3_Vector head_direction;
    D3_Vector tail_direction;
    double head_diameter = 0.0;
    double tail_diameter = 0.0;
    // The returned element is held in a unique_ptr, so this function frees it. Both getters must
    // run before the return expression, which reads the points and diameters they fill in.
    const std::unique_ptr<MUVO_Element> previous(leg.getHead(head, head_direction, head_diameter));
    const std::unique_ptr<MUVO_Element> next(leg.getTail(tail, tail_direction, tail_diameter));
    return std::to_string(leg.isValid()) + " " + routing_kind(previous.get()) + " " + routing_text(head) + " " +
           routing_text(head_diameter) + " -> " + routing_kind(next.get()) + " " + routing_text(tail) + " " +
           routing_text(tail_diameter);
}

// Reports through output lines rather than assertions; the test below compares the whole text, so
// the order and wording of these calls are part of the expectation.
int route_leg_checks() {
    prepare_routing_checks();
    // The expected text starts at this marker.
    check_output_line("--- checks");
    const DB_Element branch = routing_named("/P2/B1");
    const int32_t* words = branch->asPointer();
    // An implied tube is addressed by its branch's two reference words together with the TUBI
    // noun.
    const MUVO_TubiElement tube(DB_Element(DB_Ref(words[0], words[1], NOUN_TUBI)));
    const GFX_QP_RouteLeg first(&tube);
    // Expected to run from the branch head at z 0 to /P2-E1 at z 949.20. The tail direction points
    // back along the leg, (0, 0, -1) against the head's (0, 0, 1).
    check_output_line("first tube: " + ends_of(first));
    check_output_line(printed(first));
    const std::unique_ptr<MUVO_Element> leg_element(first.getLegElement());
    // The first reference word is made positive before the lookup, which then has to name the
    // branch, /P2/B1.
    check_output_line(
        "its leg element " + routing_kind(leg_element.get()) + "of " +
        MUVO_Element(DB_Element(DB_Ref(std::abs(leg_element->getRef()[0]), leg_element->getRef()[1]))).getDBName());

    const std::unique_ptr<MUVO_PipeElement> tee = routing_pipe("/P2-T1");
    const std::unique_ptr<MUVO_PipeElement> gasket = routing_pipe("/P2-G1");
    const std::unique_ptr<MUVO_PipeElement> valve = routing_pipe("/P2-V1");
    const std::unique_ptr<MUVO_PipeElement> last = routing_pipe("/P2-E2");
    // After the last elbow its tube, then the branch's tail.
    const std::unique_ptr<MUVO_Element> last_tube(last->nextElement());
    const std::unique_ptr<MUVO_Element> tail(last_tube != nullptr ? last_tube->nextElement() : nullptr);
    // Expected invalid, with null ends and zero values.
    const GFX_QP_RouteLeg apart(tee.get(), valve.get());
    // Both elements report (848, 2000, 1000): a leg of no length still counts as valid.
    const GFX_QP_RouteLeg touching(gasket.get(), valve.get());
    const GFX_QP_RouteLeg to_tail(last.get(), tail.get());
    // A tube is not accepted as the end of a leg, so this one is expected invalid.
    const GFX_QP_RouteLeg to_tube(last.get(), last_tube.get());
    check_output_line("/P2-T1 to /P2-V1: " + ends_of(apart) + "\n/P2-G1 to /P2-V1: " + ends_of(touching) +
                      "\n/P2-E2 to the tail: " + ends_of(to_tail) + "\n/P2-E2 to its tube: " + ends_of(to_tube));
    // One end is enough for a valid leg: the missing head prints as null with a zero point and
    // direction. With both ends null the leg is invalid.
    const GFX_QP_RouteLeg next_only(nullptr, valve.get());
    const GFX_QP_RouteLeg none(nullptr, nullptr);
    check_output_line("next only: " + ends_of(next_only) + "; none " + std::to_string(none.isValid()));
    check_output_line(printed(next_only));

    GFX_QP_RouteLeg copied(first);
    GFX_QP_RouteLeg assigned(nullptr, nullptr);
    assigned = to_tail;
    // Self-assignment must leave the values intact; the second flag printed below would turn to 0
    // otherwise.
    assigned = assigned;
    check_output_line("copies keep the values: " + std::to_string(printed(copied) == printed(first)) +
                      std::to_string(printed(assigned) == printed(to_tail)) + " " + ends_of(assigned));
    // Leaves no element factory installed once the checks are over.
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class RouteLegsOnAbc : public ProjectCommands {};

TEST_F(RouteLegsOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(route_leg_checks);
    // Stops before the text comparison on a nonzero status, showing both output streams.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The blank line after each NEXT line comes from the print form ending in its own newline. In
    // the last line, "11" is the two copy flags and the following 1 is the assigned leg's
    // validity.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "first tube: 1 Hpos HPOS of Branch /P2/B1 (0.00 2000.00 0.00) 60.30 -> Pipe /P2-E1 (0.00 2000.00 949.20) "
              "60.30\n"
              "HPOS : D3_Point[0, 2000, 0]\n"
              "TPOS : D3_Point[0, 2000, 949.2]\n"
              "HDIR : D3_Vector[0, 0, 1] \n"
              "TDIR : D3_Vector[0, 0, -1] \n"
              "PREV : HPOS of Branch /P2/B1\n"
              "NEXT : /P2-E1\n"
              "\n"
              "its leg element Tubi of /P2/B1\n"
              "/P2-T1 to /P2-V1: 0 null (0.00 0.00 0.00) 0.00 -> null (0.00 0.00 0.00) 0.00\n"
              "/P2-G1 to /P2-V1: 1 Pipe /P2-G1 (848.00 2000.00 1000.00) 60.30 -> Pipe /P2-V1 (848.00 2000.00 1000.00) "
              "60.30\n"
              "/P2-E2 to the tail: 1 Pipe /P2-E2 (2000.00 2000.00 949.20) 60.30 -> Tpos TPOS of Branch /P2/B1 (2000.00 "
              "2000.00 0.00) 60.30\n"
              "/P2-E2 to its tube: 0 null (0.00 0.00 0.00) 0.00 -> null (0.00 0.00 0.00) 0.00\n"
              "next only: 1 null (0.00 0.00 0.00) 0.00 -> Pipe /P2-V1 (848.00 2000.00 1000.00) 60.30; none 0\n"
              "HPOS : D3_Point[0, 0, 0]\n"
              "TPOS : D3_Point[848, 2000, 1000]\n"
              "HDIR : D3_Vector[0, 0, 0] \n"
              "TDIR : D3_Vector[-1, 0, 0] \n"
              "PREV : NULL\n"
              "NEXT : /P2-V1\n"
              "\n"
              "copies keep the values: 11 1 Pipe /P2-E2 (2000.00 2000.00 949.20) 60.30 -> Tpos TPOS of Branch /P2/B1 "
              "(2000.00 2000.00 0.00) 60.30\n");
}

}  // namespace
}  // namespace krv::testing
