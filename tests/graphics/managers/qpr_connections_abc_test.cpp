// Free pipe ends, bores and branch-end connections on the sample: /N1 is
// connected to /P100/B1, /P1's tee /T1 has a free branch end (p-point 3),
// /P2's tee /P2-T1 carries /P2/B2, and /PDC/B2 has an open head.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "database/changes/dbscroutines/veto_tests.h"
#include "database/dictionary/attribute_definitions.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "module/scmechanism/plug_table.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ops = MUVO_QPR_Operations;

// The element is looked up by name on each call, so asking again after a change reads the model as
// it then stands. The code is one digit, so callers run several together: /N1 at p-points 1 and 7
// gives "12", connected and then no pipe end.
std::string end_state(std::string_view name, int ppoint) {
    const std::unique_ptr<MUVO_PipeElement> element = routing_pipe(name);
    return std::to_string(Ops::instance().isElementPipeEndConnection(element.get(), ppoint));
}

// Keeps two cases apart: "unread" when getAtt refuses the attribute, "null" when it is read but
// refers to nothing. Otherwise the referenced element's name is given.
std::string reference_name(std::string_view name, const DB_Attribute& attribute) {
    DB_Element value;
    if (!routing_named(name)->getAtt(attribute, 0, value)) return "unread";
    return value.isNull() ? "null" : MUVO_Element(value).getDBName();
}

// Lets head and tail share one formatter. The five attribute pointers have the same type and are
// filled by position, so two swapped in head_of or tail_of would still compile and print under the
// wrong label.
struct EndNames {
    const char* prefix;
    const DB_Attribute* reference;
    const DB_Attribute* position;
    const DB_Attribute* direction;
    const DB_Attribute* bore;
    const DB_Attribute* connected;
};

std::string end_of(std::string_view branch, const EndNames& end) {
    const DB_Element element = routing_named(branch);
    D3_Point position;
    D3_Vector direction;
    // Bore and flag start at 0 and false, so the text never prints an uninitialised value.
    double bore = 0.0;
    bool connected = false;
    element->getAtt(*end.position, 0, position);
    element->getAtt(*end.direction, 0, direction);
    element->getAtt(*end.bore, 0, bore);
    element->getAtt(*end.connected, 0, connected);
    const std::string p = end.prefix;
    // p is a std::string, so the comparison with "H" is by content, not by pointer. The
    // conditional needs its parentheses because + binds tighter than ?:. For the head the label
    // comes out as "L" + "HEA " + the flag, as in "LHEA 1".
    return p + "REF " + reference_name(branch, *end.reference) + " " + p + "POS " + routing_text(position) + " " + p +
           "DIR " + routing_text(direction) + " " + p + "BOR " + routing_text(bore) + " L" +
           (p == "H" ? "HEA " : "TAI ") + std::to_string(connected);
}

std::string head_of(std::string_view branch) {
    return end_of(branch, {"H", ATT_HREF, ATT_HPOS, ATT_HDIR, ATT_HBOR, ATT_LHEA});
}

std::string tail_of(std::string_view branch) {
    return end_of(branch, {"T", ATT_TREF, ATT_TPOS, ATT_TDIR, ATT_TBOR, ATT_LTAI});
}

// The steps run in a fixed order on one model: the states and bores are read first, then the
// connections are changed, and later lines depend on earlier changes. The test compares the whole
// printed text, so a check added or moved here needs the same change there.
int connection_checks() {
    prepare_routing_checks();
    Ops& operations = Ops::instance();
    check_output_line("--- checks");
    // 0 free, 1 connected, 2 no pipe end.
    check_output_line("nozzle /N1 " + end_state("/N1", 1) + end_state("/N1", 7) + ", tee /T1 " + end_state("/T1", 1) +
                      end_state("/T1", 2) + end_state("/T1", 3) + ", tee /P2-T1 " + end_state("/P2-T1", 3) +
                      ", branch " + end_state("/P2/B1", 1) + ", null " +
                      std::to_string(operations.isElementPipeEndConnection(nullptr, 1)));
    // These wrappers stay alive to the end of the function, as nozzle and tee serve again below as
    // connection targets.
    const std::unique_ptr<MUVO_PipeElement> nozzle = routing_pipe("/N1");
    const std::unique_ptr<MUVO_PipeElement> tee = routing_pipe("/T1");
    const std::unique_ptr<MUVO_PipeElement> valve = routing_pipe("/P2-V1");
    // The bores start at -1 so that an untouched value would show. The two refused reads are
    // expected as 0.00, which means that the call sets the bore to zero even when it returns
    // false.
    double nozzle_bore = -1.0;
    double valve_bore = -1.0;
    double tee_bore = -1.0;
    double unlisted_bore = -1.0;
    const bool b1 = operations.getNozzleBore(nozzle.get(), nozzle_bore);
    const bool b2 = operations.getNozzleBore(valve.get(), valve_bore);
    const bool b3 = operations.getPPointBore(tee.get(), 3, tee_bore);
    // P-point 9 is none of the tee's, so the result is false, while p-point 3 gives 50.
    const bool b4 = operations.getPPointBore(tee.get(), 9, unlisted_bore);
    check_output_line("bores: /N1 " + std::to_string(b1) + " " + routing_text(nozzle_bore) + ", /P2-V1 as nozzle " +
                      std::to_string(b2) + " " + routing_text(valve_bore) + ", /T1 p3 " + std::to_string(b3) + " " +
                      routing_text(tee_bore) + ", p9 " + std::to_string(b4) + " " + routing_text(unlisted_bore) +
                      "; ends /N1 " + std::to_string(operations.getNumberOfConnectablePPoints(nozzle.get())) + " /T1 " +
                      std::to_string(operations.getNumberOfConnectablePPoints(tee.get())));

    // Under a factory without branch ends the head decides: /P1/B1's head
    // is unset, /P2/B1's lies away from its first component.
    MUVO_Element::setFactory(nullptr);
    const std::unique_ptr<MUVO_PipeElement> first = routing_pipe("/EL1");
    const std::unique_ptr<MUVO_PipeElement> second = routing_pipe("/P2-E1");
    const std::unique_ptr<MUVO_PipeElement> last = routing_pipe("/P2-E2");
    check_output_line("without branch ends: /EL1 arrive " + std::to_string(operations.isPArriveConnected(first.get())) +
                      ", /P2-E1 arrive " + std::to_string(operations.isPArriveConnected(second.get())) +
                      ", /P2-E2 leave " + std::to_string(operations.isPLeaveConnected(last.get())));
    // Needed because the factory was set to null above; the connection checks that follow start
    // from the usual preparation again.
    prepare_routing_checks();

    // A nozzle whose connection is gone is free, and a branch tail may end
    // on it at its catalogue p-point.
    DB_Element n1 = routing_named("/N1");
    // Only the nozzle's own reference is cleared here, and that is enough to turn its state from 1
    // to 0.
    n1->putAtt(*ATT_CREF, DB_Element());
    check_output_line("/N1 without CREF " + end_state("/N1", 1));
    {
        const std::unique_ptr<MUVO_PipeElement> tail_branch = routing_pipe("/PDC/B1");
        // The position, direction and bore passed in are the values expected back on the tail:
        // TPOS (5000 2000 2200), TDIR (0 0 1), TBOR 100. The nozzle's CREF then names /PDC/B1 and
        // its state is 1 again.
        const bool ended =
            operations.connectBranchTailToElement(tail_branch.get(), nozzle.get(), 1, {5000, 2000, 2200}, {0, 0, 1}, 100.0);
        check_output_line("tail on /N1 " + std::to_string(ended) + ": " + tail_of("/PDC/B1") + "; /N1 CREF " +
                          reference_name("/N1", *ATT_CREF) + " state " + end_state("/N1", 1));
    }

    // The long form sets the reference both ways and the head's values; a
    // second branch may not take the same end.
    const std::unique_ptr<MUVO_PipeElement> branch = routing_pipe("/PDC/B2");
    // This branch's tail already went to /N1 above; now its head is offered to the tee.
    const std::unique_ptr<MUVO_PipeElement> other = routing_pipe("/PDC/B1");
    const bool connected =
        operations.connectBranchHeadToElement(branch.get(), tee.get(), 3, {2000, 30, 0}, {0, 1, 0}, 50.0);
    // Same target, p-point and values as the call before, with just the branch changed. It must
    // come second: the pair prints as "10", and /T1's CREF still names /PDC/B2.
    const bool again = operations.connectBranchHeadToElement(other.get(), tee.get(), 3, {2000, 30, 0}, {0, 1, 0}, 50.0);
    check_output_line("connected " + std::to_string(connected) + std::to_string(again) + ": " + head_of("/PDC/B2") +
                      "; /T1 CREF " + reference_name("/T1", *ATT_CREF) + " state " + end_state("/T1", 3));
    return 0;
}

// The module refuses every put of a head bore, as a protected or vetoed
// attribute is refused.
int32_t refuse_head_bore(std::span<const int32_t, 2> /*element*/, int32_t /*type*/, int32_t attribute, float /*value*/,
                         int32_t& /*scratch*/) {
    // 0 refuses the put and 1 lets it through. The attribute alone decides, so a head bore is
    // refused on whatever element and with whatever value.
    return attribute == name_code("HBOR") ? 0 : 1;
}

int failed_connection_checks() {
    prepare_routing_checks();
    // Must be in place before the connection is tried, and stays in for the rest of the function.
    STPLUG(kRealPutVetoPlug, plug_value(&refuse_head_bore));
    Ops& operations = Ops::instance();
    check_output_line("--- checks");
    const std::unique_ptr<MUVO_PipeElement> tee = routing_pipe("/T1");
    const std::unique_ptr<MUVO_PipeElement> branch = routing_pipe("/PDC/B2");
    // Taken before the attempt, so one string comparison covers reference, position, direction,
    // bore and connected flag together.
    const std::string before = head_of("/PDC/B2");
    // Each value differs from what the head holds, so a leftover would show: bore 80 against 50,
    // position (2000 30 0) against (0 1000 0), direction (0 1 0) against (1 0 0).
    const bool connected =
        operations.connectBranchHeadToElement(branch.get(), tee.get(), 3, {2000, 30, 0}, {0, 1, 0}, 80.0);
    check_output_line("connected " + std::to_string(connected) + ", head kept " +
                      std::to_string(head_of("/PDC/B2") == before) + ": " + head_of("/PDC/B2") + "; /T1 CREF " +
                      reference_name("/T1", *ATT_CREF));
    return 0;
}

class RoutingConnectionsOnAbc : public ProjectCommands {};

TEST_F(RoutingConnectionsOnAbc, PipeEndsBoresAndConnections) {
    const Outcome outcome = check_on_design(connection_checks);
    // Stops here on a bad status and shows both output streams, rather than going on to a less
    // telling text mismatch.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The nozzle's one p-point and its bore come from its catalogue
    // component (its CATR); p-point 7 is none of its.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "nozzle /N1 12, tee /T1 110, tee /P2-T1 1, branch 2, null 2\n"
              "bores: /N1 1 100.00, /P2-V1 as nozzle 0 0.00, /T1 p3 1 50.00, p9 0 0.00; ends /N1 1 /T1 3\n"
              "without branch ends: /EL1 arrive 0, /P2-E1 arrive 1, /P2-E2 leave 1\n"
              "/N1 without CREF 0\n"
              "tail on /N1 1: TREF /N1 TPOS (5000.00 2000.00 2200.00) TDIR (0.00 0.00 1.00) TBOR 100.00 LTAI 1; "
              "/N1 CREF /PDC/B1 state 1\n"
                  "connected 10: HREF /T1 HPOS (2000.00 30.00 0.00) HDIR (0.00 1.00 0.00) HBOR 50.00 LHEA 1; /T1 "
                  "CREF /PDC/B2 state 1\n");
}

// Covers both sides of the link: the branch must read exactly as before, and /T1's CREF must be
// null, so its branch end is not left pointing at a branch that never connected.
TEST_F(RoutingConnectionsOnAbc, AFailedEndSettingPutsTheBranchAndTargetBack) {
    const Outcome outcome = check_on_design(failed_connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // HPOS and HDIR were written before the bore was refused: all go back.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "connected 0, head kept 1: HREF null HPOS (0.00 1000.00 0.00) HDIR (1.00 0.00 0.00) HBOR 50.00 LHEA 0; "
              "/T1 CREF null\n");
}

}  // namespace
}  // namespace krv::testing
