// Reconnection by command on ABC: section ends follow the joints they refer
// to after a node moves, DISCONNECT detaches, and what cannot be
// reconnected is refused. The branch end on a nozzle is krvhost's check
// (tests/host), where the nozzle's catalogue is read as a user reads it.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/model/modelling/structures/section_commands_fixture.h"

namespace krv::testing {
namespace {

int reconnection_checks() {
    frame_by_command();
    typed({"SCONNECT START TO /J10", "SCONNECT END TO /J11"});
    std::fputs("--- node moved\n", stdout);
    // The end follows the joint's plane through the node, normal CUTP D.
    typed({"/N11", "NPOS E 0 N 0 U 3500", "/C10", "RECONNECT", "Q POSE", "Q DRNE",
           // From the joint, its section's end that refers to it.
           "/N10", "NPOS E 0 N 0 U -200", "/J10", "RECONNECT", "Q POSS OF /C10",
           // A container reconnects every section below it.
           "/N10", "NPOS E 0 N 0 U 100", "/F2", "RECONNECT", "Q POSS OF /C10",
           "Q ZDIS OF /S10"});
    std::fputs("--- detach\n", stdout);
    typed({"/C10", "DISCONNECT START", "Q JOIS", "Q CTYS", "Q JOIE",
           // A start that refers to nothing is detached, the end re-attached.
           "/N11", "NPOS E 0 N 0 U 3000", "/C10", "RECONNECT", "Q JOIS", "Q POSE", "/J11", "DISCONNECT",
           "Q JOIE OF /C10", "Q CREF"});
    std::fputs("--- refused\n", stdout);
    typed({"/P100/B1", "RECONNECT", "DISCONNECT", "/N10", "RECONNECT END", "/*", "RECONNECT"});
    std::fputs("--- end\n", stdout);
    return 0;
}

class Reconnection : public ProjectCommands {};

TEST_F(Reconnection, EndsFollowTheirJointsAndNozzles) {
    const Outcome outcome = check_on_design(reconnection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "> SCONNECT START TO /J10\n"
              "> SCONNECT END TO /J11\n"
              "--- node moved\n"
              "> /N11\n"
              "/N11\n"
              "> NPOS E 0 N 0 U 3500\n"
              "> /C10\n"
              "/C10\n"
              "> RECONNECT\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3500mm\n"
              "> Q DRNE\n"
              "DRNE D\n"
              "> /N10\n"
              "/N10\n"
              "> NPOS E 0 N 0 U -200\n"
              "> /J10\n"
              "/J10\n"
              "> RECONNECT\n"
              "> Q POSS OF /C10\n"
              "POSS E 0mm N 0mm D 200mm\n"
              "> /N10\n"
              "/N10\n"
              "> NPOS E 0 N 0 U 100\n"
              "> /F2\n"
              "/F2\n"
              "> RECONNECT\n"
              "> Q POSS OF /C10\n"
              "POSS E 0mm N 0mm U 100mm\n"
              // Members move with a container's reconnection: the node keeps its
              // place at 50 as the start goes from -200 to 100.
              "> Q ZDIS OF /S10\n"
              "ZDIS -50mm\n"
              "--- detach\n"
              "> /C10\n"
              "/C10\n"
              "> DISCONNECT START\n"
              "> Q JOIS\n"
              "JOIS Nulref\n"
              "> Q CTYS\n"
              "CTYS NULL\n"
              "> Q JOIE\n"
              "JOIE /J11\n"
              "> /N11\n"
              "/N11\n"
              "> NPOS E 0 N 0 U 3000\n"
              "> /C10\n"
              "/C10\n"
              "> RECONNECT\n"
              "> Q JOIS\n"
              "JOIS Nulref\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3000mm\n"
              "> /J11\n"
              "/J11\n"
              "> DISCONNECT\n"
              "> Q JOIE OF /C10\n"
              "JOIE Nulref\n"
              "> Q CREF\n"
              "CREF Nulref\n"
              "--- refused\n"
              "> /P100/B1\n"
              "/P100/B1\n"
              "> RECONNECT\n"
              "(61,79)   BRAN /P100/B1 is of a type that cannot be reconnected\n"
              "RECONNECT\n"
              "> DISCONNECT\n"
              "(73,5)    No co-ordinate system or no length can be found for BRAN /P100/B1, or its type does not take this command\n"
              "DISCONNECT\n"
              "> /N10\n"
              "/N10\n"
              "> RECONNECT END\n"
              "(73,5)    No co-ordinate system or no length can be found for PNOD /N10, or its type does not take this command\n"
              "RECONNECT END\n"
              "> /*\n"
              "/*\n"
              "> RECONNECT\n"
              "(61,78)   The world and group worlds cannot be reconnected\n"
              "RECONNECT\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
