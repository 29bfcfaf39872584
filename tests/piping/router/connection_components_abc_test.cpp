// The trial connector and the connection components of a component's ends
// on the sample, with a site of fixed valves: the types offered in turn,
// the specification candidates of a reducer over both passes, and the
// components inserted (or not) where ends do not meet. Each check prints a
// line; the test compares them.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "module/krvmain/router_state.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/trial_connector.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string with_trial_connection_site(const std::string& model) {
    return model +
           "    SITE /CONNECT\n"
           "        ZONE /CZ\n"
           "            PIPE /CP  PSPE /A1\n"
           "                BRAN /CP/B1  PSPE /A1  HPOS (0 40000 0)  HDIR (-1 0 0)  HBOR 50  LHEA true"
           "  TPOS (637 40000 0)  TBOR 50  TCON \"XXX\"\n"
           "                    VALV /CP-V1  POS (500 40000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /CP/B2  PSPE /A1  HPOS (0 41000 0)  HDIR (-1 0 0)  HBOR 50  LHEA true\n"
           "                    GASK /CP-G1  POS (500 41000 0)  SPRE /A1-GASK-50  LSTU /A1-TUBE-50\n"
           "                    FBLI /CP-F1  POS (600 41000 0)  SPRE /A1-FBLI-50\n"
           "                    GASK /CP-G2  POS (700 41000 0)  SPRE /A1-GASK-50  LSTU /A1-TUBE-50\n"
           "                BRAN /CP/B3  PSPE /A1  HPOS (0 42000 0)  HDIR (-1 0 0)  HBOR 50  LHEA true\n"
           "                    VALV /CP-V2  POS (500 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    FLAN /CP-L1  RLOC 2  POS (589 42000 0)  SPRE /A1-FLAN-50  LSTU /A1-TUBE-50\n"
           "                    VALV /CP-V3  POS (678 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

// The router's distance tolerance, 1 mm, as its settings hold it.
void use_millimetre_tolerance() { router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F); }

std::string trial_type_name(int type) {
    const DB_Noun* noun = nullptr;
    if (type == 0) return "none";
    return DB_Noun::findNoun(type, noun) && noun != nullptr ? noun->name() : std::to_string(type);
}

std::string trial_described(const RR_PipingComponent* component) {
    if (component == nullptr) return "null";
    DB_Element chosen;
    component->element()->getAtt(*ATT_SPRE, chosen);
    return component->type()->name() + " " + (chosen.isNull() ? std::string("unset") : chosen->asPrintString());
}

// Every type the connection search offers in turn.
std::string connector_type_order(RR_TrialConnector& connector) {
    std::string order;
    for (int i = 0; i < 12 && connector.advanceType(); ++i) order += trial_type_name(connector.currentType()) + " ";
    return order + "end";
}

std::string connection_member_types(const RR_Branch& branch) {
    std::string text;
    // A component turned end for end is marked.
    for (DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        text += m->type()->name() + (m->getInt(*ATT_ARRI) == 2 ? "* " : " ");
    return text + "end";
}

int trial_connection_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch valve_branch(named("/CP/B1"));
    RR_Branch closed_branch(named("/CP/B2"));
    RR_PipingComponent* valve = valve_branch.findMemberComponent(named("/CP-V1"), nullptr, false);
    RR_PipingComponent* gasket = closed_branch.findMemberComponent(named("/CP-G1"), nullptr, false);
    RR_PipingComponent* blind = closed_branch.findMemberComponent(named("/CP-F1"), nullptr, false);
    if (valve == nullptr || gasket == nullptr || blind == nullptr) return 1;

    // The order of the connection search: the owner's own type is left
    // out, an open tail tries the closures after the gasket.
    RR_TrialConnector at_valve(valve, 0);
    RR_TrialConnector before_gasket(gasket, 1);
    RR_TrialConnector at_open_tail(&closed_branch, 1);
    put_line("after the valve " + connector_type_order(at_valve));
    put_line("before the gasket " + connector_type_order(before_gasket));
    put_line("open tail " + std::to_string(at_open_tail.isOpenEnd()) + " " + connector_type_order(at_open_tail));

    // First a plain tube, which makes nothing; then the first gasket that
    // fits; a refused trial goes from the database with the connector.
    const int members = member_count("/CP/B1");
    {
        RR_TrialConnector connector(valve, 0);
        bool tube = false;
        RR_PipingComponent* first = connector.nextConnector(tube);
        put_line("first " + trial_described(first) + " tube " + std::to_string(tube));
        RR_PipingComponent* second = connector.nextConnector(tube);
        put_line("second " + trial_described(second) + " tube " + std::to_string(tube) + " members " +
                 std::to_string(member_count("/CP/B1") - members));
    }
    put_line("after the trial members " + std::to_string(member_count("/CP/B1") - members));

    // A reducer chosen at the wanted bore on its arrive end leaves at the
    // smaller bore: it is turned end for end. Its candidates of pass 1,
    // then pass 2 once, then nothing.
    {
        RR_TrialConnector connector(valve, 0, name_code("REDU"), 80.0);
        for (int call = 0; call < 8; ++call) {
            RR_PipingComponent* reducer = connector.nextSpecification();
            std::string line = "pass " + std::to_string(connector.isSecondPass() ? 2 : 1) + " " + trial_described(reducer);
            if (reducer != nullptr)
                line += " arri " + std::to_string(reducer->getInt(*ATT_ARRI)) + " leav " +
                        std::to_string(reducer->getInt(*ATT_LEAV));
            put_line(line);
            if (reducer == nullptr) break;
        }
    }
    put_line("--- end");
    return 0;
}

int end_connection_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch valve_branch(named("/CP/B1"));
    RR_Branch closed_branch(named("/CP/B2"));
    RR_PipingComponent* valve = valve_branch.findMemberComponent(named("/CP-V1"), nullptr, false);
    RR_PipingComponent* blind = closed_branch.findMemberComponent(named("/CP-F1"), nullptr, false);
    if (valve == nullptr || blind == nullptr) return 1;

    // The blind flange's closed side needs nothing, whatever stands beyond
    // it.
    RR_PipingComponent* out = nullptr;
    const int closed = blind->connectionComponentsForFixed(0, out, nullptr);
    const int inserted = blind->insertConnectionComponents(0);
    put_line("closed side " + std::to_string(blind->needsNoConnection(0)) + " face " +
             std::to_string(blind->needsNoConnection(1)) + " result " + std::to_string(closed) + " inserting " +
             std::to_string(inserted) + " " + connection_member_types(closed_branch));

    // A fixed component that is not positioned is left alone.
    valve->unposition();
    const int unpositioned = valve->connectionComponentsForFixed(0, out, nullptr);
    put_line("unpositioned " + std::to_string(unpositioned) + " " + connection_member_types(valve_branch));
    valve->putAtt(*ATT_POSI, true);
    valve->putAtt(*ATT_ORIL, true);

    // A tail type nothing fits: four components, never a fifth; the
    // flange after the gasket fits only turned round.
    const int tail = valve->connectionComponentsAtTail();
    put_line("tail " + std::to_string(tail) + " " + connection_member_types(valve_branch));

    // The router's flange between valves that touch has no room; the
    // user's valve is never unwanted.
    RR_Branch touching(named("/CP/B3"));
    RR_PipingComponent* flange = touching.findMemberComponent(named("/CP-L1"), nullptr, false);
    RR_PipingComponent* first_valve = touching.findMemberComponent(named("/CP-V2"), nullptr, false);
    if (flange == nullptr || first_valve == nullptr) return 1;
    use_millimetre_tolerance();
    put_line("unwanted flange " + std::to_string(flange->isUnwantedFlange(nullptr)) + " valve " +
             std::to_string(first_valve->isUnwantedFlange(nullptr)));

    // The minimum tube is kept free at an end only where nothing meets it:
    // the flange stands on the first valve's leave end; nothing follows the
    // last valve, and no elbow can be made there to meet it.
    RR_PipingComponent* last_valve = touching.findMemberComponent(named("/CP-V3"), nullptr, false);
    if (last_valve == nullptr) return 1;
    router_settings().range_default = 100.0F;
    first_valve->reserveMinTubeAtEnd(0);
    last_valve->reserveMinTubeAtEnd(0);
    put_line("extensions " + rounded(static_cast<float>(first_valve->leaveExtension)) + " " +
             rounded(static_cast<float>(last_valve->leaveExtension)) + " shortest tube " +
             rounded(static_cast<float>(last_valve->getLeaveMinTubeLength())));

    // With elbows to be had, the valve's flanged end is fitted against a
    // trial elbow standing where the route goes on: a gasket and a turned
    // flange, the outermost answered; the elbow goes again, and the
    // router's flange beyond stays, as the valve after it is the user's.
    router_settings_start();
    use_millimetre_tolerance();
    const int fixed = first_valve->connectionComponentsForFixed(0, out, nullptr);
    put_line("fixed " + std::to_string(fixed) + " " + connection_member_types(touching) + " out " +
             (out == nullptr ? std::string("null") : out->type()->name()));
    put_line("--- end");
    return 0;
}

class ConnectionComponentsOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_trial_connection_site}}); }
};

TEST_F(ConnectionComponentsOnAbc, TheTrialConnectorOffersTypesAndSpecificationsInTurn) {
    const Outcome outcome = check_on_design(trial_connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "after the valve TUBE GASK FLAN LJSE WELD end\n"
              "before the gasket TUBE FLAN LJSE WELD end\n"
              "open tail 1 TUBE GASK FBLI CAP FLAN LJSE WELD end\n"
              "first null tube 1\n"
              "second GASK /A1-GASK-50 tube 0 members 1\n"
              "after the trial members 0\n"
              "pass 1 REDU /A1-REDU-80X50 arri 2 leav 1\n"
              "pass 2 REDU /A1-REDU-80X50 arri 2 leav 1\n"
              "pass 2 null\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectionComponentsOnAbc, EndsGetTheConnectionComponentsTheyNeed) {
    const Outcome outcome = check_on_design(end_connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The stub end the search offers after the turned flange has no p-point
    // to connect by and is refused; the four at the tail are told.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "closed side 1 face 0 result 0 inserting 0 GASK FBLI GASK end\n"
              "unpositioned 21 VALV end\n"
              "(7,41)    The element has no arrive or leave p-point to connect by\n"
              "(61,734) No connection components can be fitted to VALV /CP-V1: none suits, four were not enough, or the fixed components stand too close\n"
              "tail 13 VALV GASK FLAN* WELD FLAN end\n"
              "unwanted flange 1 valve 0\n"
              "(61,836) No bend or elbow can be made after VALV /CP-V3\n"
              "extensions 0 100.1 shortest tube 100.1\n"
              "fixed 0 VALV GASK FLAN* FLAN VALV end out FLAN\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
