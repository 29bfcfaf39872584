// The end data of sections and branches by command on ABC: SET of end
// values and attachment vectors, the release bits with their count, and the
// heads and tails of branches.
#include <gtest/gtest.h>

#include <cstdio>

#include "section_commands_fixture.h"

namespace krv::testing {
namespace {

// The three groups share one session, and later lines rely on values set earlier. Refused lines
// are mixed in with accepted ones to show that the session carries on and that a refused SET
// leaves the old value in place.
int section_end_checks() {
    frame_by_command();
    std::fputs("--- ends\n", stdout);
    // SQUARE points each end's direction along the section towards the other end: U at the start
    // and D at the end for this upright one. Putting POSE at U 100, where the start already is,
    // leaves no length, so the next SQUARE is refused and DRNE keeps its earlier D.
    typed({"SET DRNS SQUARE", "SET DRNE SQUARE", "Q DRNS", "Q DRNE", "SET POSE E 0 N 0 U 3500", "Q POSE",
           "SET DRNS N", "Q DRNS",
           // A section of no length has no direction to square.
           "POSE E 0 N 0 U 100", "SET DRNE SQUARE", "Q DRNE",
           // A node takes no section end; a section no attachment offset.
           "/N10", "SET POSS E 0 N 0 U 0", "SET NPOS E 10 N 0 U 0", "Q NPOS", "/J10", "SET DELP E 5 N 0 U 0",
           "Q DELP", "SET OPDI N", "SET CUTP FROM OPDI", "Q CUTP", "/C10", "SET DELP E 5 N 0 U 0"});
    std::fputs("--- releases\n", stdout);
    // The last two digits of a release value hold the sum of the bits and the digit before them
    // their count. Clearing FX from 335 leaves 2 + 32 = 34 with two bits, so 234; FX, FY and MZ
    // set on 0 give 1 + 2 + 32 = 35 with three, so 335. The plain 3 has no count until RELEASE
    // rewrites it as 203.
    typed({"SREL 335", "RELEASE START -FX", "Q SREL", "EREL 0", "RELEASE END FX FY MZ", "Q EREL",
           "SREL 3", "RELEASE START", "Q SREL", "RELEASE NODE FX"});
    std::fputs("--- branch ends\n", stdout);
    // Position and direction are set on a branch, then the refusals are tried: a branch cannot be
    // connected to itself, and a section has no head. The second HEAD DISCONNECT finds nothing
    // connected and passes without a message, like a repeated SCONNECT DISCONNECT.
    typed({"/P2/B1", "SET HEAD POSITION E 1 N 2 U 3", "Q HPOS", "Q LHEA", "SET TAIL DIRECTION N", "Q TDIR",
           "SET TAIL CONNECT TO /P2/B1", "SET HEAD DISCONNECT", "Q HREF", "SET HEAD DISCONNECT", "/C10",
           "SET HEAD POSITION E 0 N 0 U 0"});
    std::fputs("--- end\n", stdout);
    return 0;
}

// Empty because the suite needs a name of its own; the running and the cutting of the output are
// inherited.
class SectionEnds : public SectionsOnAbc {};

// The comparison covers refusals and successes alike, so a reworded message fails here just as a
// wrong value does.
TEST_F(SectionEnds, EndValuesReleasesAndBranchEndsAreWrittenOrRefused) {
    EXPECT_EQ(run_checks(section_end_checks),
              "--- checks\n"
              "--- ends\n"
              "> SET DRNS SQUARE\n"
              "> SET DRNE SQUARE\n"
              "> Q DRNS\n"
              "DRNS U\n"
              "> Q DRNE\n"
              "DRNE D\n"
              "> SET POSE E 0 N 0 U 3500\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3500mm\n"
              "> SET DRNS N\n"
              "> Q DRNS\n"
              "DRNS N\n"
              "> POSE E 0 N 0 U 100\n"
              "> SET DRNE SQUARE\n"
              "(73,5)    No co-ordinate system or no length can be found for SCTN /C10, or its type does not take this "
              "command\n"
              "SET DRNE SQUARE\n"
              "> Q DRNE\n"
              "DRNE D\n"
              "> /N10\n"
              "/N10\n"
              "> SET POSS E 0 N 0 U 0\n"
              "(73,3)    This element type is not valid here\n"
              "SET POSS E 0 N 0 U 0\n"
              "> SET NPOS E 10 N 0 U 0\n"
              "> Q NPOS\n"
              "NPOS E 10mm N 0mm U 0mm\n"
              "> /J10\n"
              "/J10\n"
              "> SET DELP E 5 N 0 U 0\n"
              "> Q DELP\n"
              "DELP E 5mm N 0mm U 0mm\n"
              "> SET OPDI N\n"
              "> SET CUTP FROM OPDI\n"
              "> Q CUTP\n"
              "CUTP N\n"
              "> /C10\n"
              "/C10\n"
              "> SET DELP E 5 N 0 U 0\n"
              "(73,3)    This element type is not valid here\n"
              "SET DELP E 5 N 0 U 0\n"
              "--- releases\n"
              "> SREL 335\n"
              // 335: bits 1, 2 and 32, three of them; FX cleared leaves two.
              "> RELEASE START -FX\n"
              "> Q SREL\n"
              "SREL 234\n"
              "> EREL 0\n"
              "> RELEASE END FX FY MZ\n"
              "> Q EREL\n"
              "EREL 335\n"
              "> SREL 3\n"
              // No bit named: the bits kept, their count written again.
              "> RELEASE START\n"
              "> Q SREL\n"
              "SREL 203\n"
              "> RELEASE NODE FX\n"
              "(73,3)    This element type is not valid here\n"
              "RELEASE NODE FX\n"
              "--- branch ends\n"
              "> /P2/B1\n"
              "/P2/B1\n"
              "> SET HEAD POSITION E 1 N 2 U 3\n"
              "> Q HPOS\n"
              "HPOS E 1mm N 2mm U 3mm\n"
              "> Q LHEA\n"
              "LHEA true\n"
              "> SET TAIL DIRECTION N\n"
              "> Q TDIR\n"
              "TDIR N\n"
              "> SET TAIL CONNECT TO /P2/B1\n"
              "(61,13)   BRAN /P2/B1 cannot be connected to itself\n"
              "SET TAIL CONNECT TO /P2/B1\n"
              "> SET HEAD DISCONNECT\n"
              "> Q HREF\n"
              "HREF Nulref\n"
              "> SET HEAD DISCONNECT\n"
              "> /C10\n"
              "/C10\n"
              "> SET HEAD POSITION E 0 N 0 U 0\n"
              "(61,16)   SCTN /C10 is not a branch or hanger: it has no head or tail\n"
              "SET HEAD POSITION E 0 N 0 U 0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
