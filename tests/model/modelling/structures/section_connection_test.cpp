// The connection of section ends to joints by command on ABC, and the
// arithmetic that keeps members in place and settles a fixing on its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

#include "model/modelling/structures/section_connection.h"
#include "section_commands_fixture.h"

namespace krv::testing {
namespace {

using Vec = std::array<float, 3>;

// NEWZ turns a member's distance w from the section's start into the distance that leaves the
// member in place after one end has moved. In these cases only a start moved along the axis
// changes it: for a member at 100, a start moved from 0 to -50 gives 100 + 50 = 150, and one moved
// to 50 gives 100 - 50 = 50. Where the moved end falls on the other one, no axis is left to
// measure along and w comes back as given.
TEST(SectionMembers, NewDistancesKeepTheMembersPlaces) {
    struct Case {
        Vec moved;
        bool start_moved;
        float w;
        float expected;
    };
    const Vec start{0.0F, 0.0F, 0.0F};
    const Vec end{0.0F, 0.0F, 3000.0F};
    const std::vector<Case> cases{
        {{0.0F, 0.0F, 3500.0F}, false, 100.0F, 100.0F},  // the end moved along the axis
        {{0.0F, 0.0F, -50.0F}, true, 100.0F, 150.0F},    // the start 50 outwards
        {{0.0F, 0.0F, 50.0F}, true, 100.0F, 50.0F},      // the start 50 inwards
        {{0.0F, 0.0F, 0.0F}, false, 100.0F, 100.0F},     // the end onto the start: no axis left
        {{0.0F, 0.0F, 3000.0F}, true, 100.0F, 100.0F},   // the start onto the end
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NEWZ(start, end, c.moved, c.start_moved, c.w), c.expected, 1e-3F)
            << c.moved[2] << (c.start_moved ? " start" : " end");
    }
    // This section has no length even before the move, so there is no old axis either. The
    // distance must come back untouched, hence the exact comparison.
    const Vec point{5.0F, 5.0F, 5.0F};
    EXPECT_EQ(NEWZ(point, point, end, true, 42.0F), 42.0F);
}

// settle_end hands the same end to the callable again and again until a step is small enough. The
// three asks cover its outcomes: 0 once the end has settled, kFittingUnsettled when the steps do
// not shrink, and the callable's own status when that is not 0.
TEST(SectionMembers, AFixingSettlesOrIsLeftUnsettled) {
    // Each ask moves the end by the next step along x.
    const auto asking = [](std::vector<float> steps) {
        // The steps are captured by value because the returned lambda outlives the parameter they
        // came in. It is mutable so that the index carries over from one ask to the next.
        return [steps, at = std::size_t{0}](Vec& end) mutable {
            // Once the steps are used up an ask adds 0, so a further ask neither reads past the
            // vector nor changes the sum.
            end[0] += at < steps.size() ? steps[at++] : 0.0F;
            return 0;
        };
    };
    Vec end{};
    EXPECT_EQ(settle_end(end, asking({10.0F, 2.0F, 0.4F})), 0);
    // 10 + 2 + 0.4 = 12.4: each step is kept in the end, the last small one included.
    EXPECT_NEAR(end[0], 12.4F, 1e-4F);
    end = {};
    // A step of 0.5 is still too large to count as settled. The asks must also be limited to the
    // twenty steps given, since one more would move nothing and look settled.
    EXPECT_EQ(settle_end(end, asking(std::vector<float>(20, 0.5F))), kFittingUnsettled);
    end = {};
    // A status other than 0 from the callable ends the settling and is returned unchanged.
    EXPECT_EQ(settle_end(end, [](Vec&) { return 9; }), 9);
}

// Each line acts on the current element and on what earlier lines left, so a line added or moved
// changes later answers. /C10 is current on entry with its start at U 100, so /S10, 250 along it,
// stands at U 350; with the start brought to U 0 its distance becomes 350. Later /N10 goes to U
// -100 and the start follows with KEEPMEMBERS: the distance stays 350, which puts the node at U
// 250.
int connection_checks() {
    frame_by_command();
    std::fputs("--- attach\n", stdout);
    // The start moves from 100 down onto the joint's plane at 0: the node
    // keeps its place, 350 from the new start.
    typed({"SCONNECT START MOVEMEMBERS TO /J10", "Q POSS", "Q DRNS", "Q JOIS", "Q CTYS", "Q ZDIS OF /S10",
           "Q CREF OF /J10",
           // The option stays on; the end moves along the axis, the node stays.
           "SCONNECT END TO /J11", "Q POSE", "Q DRNE", "Q ZDIS OF /S10",
           // Off again: the start's move no longer shifts the node.
           "/N10", "NPOS E 0 N 0 U -100", "/C10", "SCONNECT START KEEPMEMBERS TO /J10", "Q POSS",
           "Q ZDIS OF /S10"});
    std::fputs("--- from the joint\n", stdout);
    // With a joint current, OF names the section and the joint is what its end goes to, the
    // reverse of the TO form. Naming a joint after OF is refused, and so is DISCONNECT while a
    // joint is current, because neither gives a section whose end could be changed.
    typed({"/J11", "SCONNECT END OF /C10", "Q JOIE OF /C10", "SCONNECT END OF /J10", "SCONNECT END DISCONNECT"});
    std::fputs("--- detach\n", stdout);
    // Disconnecting clears the references on both sides but leaves the end where the joint had put
    // it, at U 3000. A second disconnection is accepted without a message. The last three lines
    // are refused for different reasons: the target is a section, the name does not exist, and the
    // current element is a node.
    typed({"/C10", "SCONNECT END DISCONNECT", "Q JOIE", "Q CTYE", "Q CREF OF /J11", "Q POSE",
           "SCONNECT END DISCONNECT", "Q JOIE", "SCONNECT START TO /C10", "SCONNECT START TO /NOSUCH", "/N10",
           "SCONNECT START TO /J10"});
    std::fputs("--- end\n", stdout);
    // Refused commands do not alter this status. They show up in the compared text alone, while
    // the status tells run_checks that the child got to the end.
    return 0;
}

// TEST_F takes the suite's name from its fixture class, so this empty class is there to name the
// suite; run_checks is inherited.
class SectionConnection : public SectionsOnAbc {};

// The session is compared as one string, so the order of the lines and the spacing of the messages
// count. A command that succeeds in setting something prints nothing, going to an element prints
// its name, and a refused line gives its numbered message followed by the line again without the
// "> ". A negative height is shown as a distance down, so U -100 reads D 100mm.
TEST_F(SectionConnection, EndsAttachToJointsAndDetach) {
    EXPECT_EQ(run_checks(connection_checks),
              "--- checks\n"
              "--- attach\n"
              "> SCONNECT START MOVEMEMBERS TO /J10\n"
              "> Q POSS\n"
              "POSS E 0mm N 0mm U 0mm\n"
              "> Q DRNS\n"
              "DRNS U\n"
              "> Q JOIS\n"
              "JOIS /J10\n"
              "> Q CTYS\n"
              "CTYS NULL\n"
              "> Q ZDIS OF /S10\n"
              "ZDIS 350mm\n"
              "> Q CREF OF /J10\n"
              "CREF /C10\n"
              "> SCONNECT END TO /J11\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3000mm\n"
              "> Q DRNE\n"
              "DRNE D\n"
              "> Q ZDIS OF /S10\n"
              "ZDIS 350mm\n"
              "> /N10\n"
              "/N10\n"
              "> NPOS E 0 N 0 U -100\n"
              "> /C10\n"
              "/C10\n"
              "> SCONNECT START KEEPMEMBERS TO /J10\n"
              "> Q POSS\n"
              "POSS E 0mm N 0mm D 100mm\n"
              "> Q ZDIS OF /S10\n"
              "ZDIS 350mm\n"
              "--- from the joint\n"
              "> /J11\n"
              "/J11\n"
              "> SCONNECT END OF /C10\n"
              "> Q JOIE OF /C10\n"
              "JOIE /J11\n"
              "> SCONNECT END OF /J10\n"
              "(73,25)   The section end is not connected: PJOI is not a section, joint or fixing, or the end cannot be written\n"
              "SCONNECT END OF /J10\n"
              "> SCONNECT END DISCONNECT\n"
              "(73,25)   The section end is not connected: PJOI is not a section, joint or fixing, or the end cannot be written\n"
              "SCONNECT END DISCONNECT\n"
              "--- detach\n"
              "> /C10\n"
              "/C10\n"
              "> SCONNECT END DISCONNECT\n"
              "> Q JOIE\n"
              "JOIE Nulref\n"
              "> Q CTYE\n"
              "CTYE NULL\n"
              "> Q CREF OF /J11\n"
              "CREF Nulref\n"
              "> Q POSE\n"
              "POSE E 0mm N 0mm U 3000mm\n"
              "> SCONNECT END DISCONNECT\n"
              "> Q JOIE\n"
              "JOIE Nulref\n"
              "> SCONNECT START TO /C10\n"
              "(73,25)   The section end is not connected: SCTN is not a section, joint or fixing, or the end cannot be written\n"
              "SCONNECT START TO /C10\n"
              "> SCONNECT START TO /NOSUCH\n"
              "(2,109)   /NOSUCH cannot be found\n"
              "SCONNECT START TO /NOSUCH\n"
              "> /N10\n"
              "/N10\n"
              "> SCONNECT START TO /J10\n"
              "(73,25)   The section end is not connected: PNOD is not a section, joint or fixing, or the end cannot be written\n"
              "SCONNECT START TO /J10\n"
              "--- end\n");
}


// A generic section along the frame's column line with its start at a
// fixing on /N10: the end is settled on the fixing and its words written.
int fixing_checks() {
    // The "--- checks" marker is printed at the end of this call, so the set-up typed below is
    // part of the expected text as well.
    frame_by_command();
    // A new element goes below the current one, so /N10 is made current before the fixing and
    // /F2-F before the section. The closing /G10 matters too, because SCONNECT works on the
    // current element and the last spine point would otherwise be current.
    typed({"/N10", "NEW FIXING /X10", "POS E 0 N 0 U 0", "ORI E IS E AND N IS N", "CUTP U", "/F2-F",
           "NEW GENSEC /G10", "SPRE /STEEL-100X200", "NEW SPINE", "DRNS D", "DRNE U", "YDIR N", "NEW POINSP",
           "POS E 0 N 0 U 100", "NEW POINSP", "POS E 0 N 0 U 2000", "/G10"});
    std::fputs("--- attach\n", stdout);
    // The first spine point comes down from 100 onto the fixing's plane.
    typed({"SCONNECT START TO /X10", "FIRST MEMBER", "FIRST MEMBER", "Q POS", "NEXT", "Q POS", "/G10", "Q JOIS",
           "Q CTYS", "Q POS OF /X10"});
    std::fputs("--- end\n", stdout);
    return 0;
}

// The start of a generic section is its first spine point, so the check steps down through the
// spine to read it. That point goes from U 100 to U 0, while the second stays at U 2000 and the
// fixing itself does not move.
TEST_F(SectionConnection, AGenericSectionEndSettlesOnAFixing) {
    EXPECT_EQ(run_checks(fixing_checks),
              "--- checks\n"
              "> /N10\n"
              "/N10\n"
              "> NEW FIXING /X10\n"
              "/X10\n"
              "> POS E 0 N 0 U 0\n"
              "> ORI E IS E AND N IS N\n"
              "> CUTP U\n"
              "> /F2-F\n"
              "/F2-F\n"
              "> NEW GENSEC /G10\n"
              "/G10\n"
              "> SPRE /STEEL-100X200\n"
              "> NEW SPINE\n"
              "SPINE 1 of GENSEC /G10\n"
              "> DRNS D\n"
              "> DRNE U\n"
              "> YDIR N\n"
              "> NEW POINSP\n"
              "POINSP 1 of SPINE 1 of GENSEC /G10\n"
              "> POS E 0 N 0 U 100\n"
              "> NEW POINSP\n"
              "POINSP 2 of SPINE 1 of GENSEC /G10\n"
              "> POS E 0 N 0 U 2000\n"
              "> /G10\n"
              "/G10\n"
              "--- attach\n"
              "> SCONNECT START TO /X10\n"
              "> FIRST MEMBER\n"
              "SPINE 1 of GENSEC /G10\n"
              "> FIRST MEMBER\n"
              "POINSP 1 of SPINE 1 of GENSEC /G10\n"
              "> Q POS\n"
              "POS E 0mm N 0mm U 0mm\n"
              "> NEXT\n"
              "POINSP 2 of SPINE 1 of GENSEC /G10\n"
              "> Q POS\n"
              "POS E 0mm N 0mm U 2000mm\n"
              "> /G10\n"
              "/G10\n"
              "> Q JOIS\n"
              "JOIS /X10\n"
              "> Q CTYS\n"
              "CTYS NULL\n"
              "> Q POS OF /X10\n"
              "POS E 0mm N 0mm U 0mm\n"
              "--- end\n");
}

// A generic section's start on a fixing of /N10 that holds no orientation
// (it stands square to its node, as its query shows): the start settles on
// it, the pair is kept both ways, and a disconnection breaks it both ways.
int fixing_reference_checks() {
    frame_by_command();
    typed({"/N10", "NEW FIXING /X10", "POS E 0 N 0 U 0", "CUTP U", "/F2-F", "NEW GENSEC /G10",
           "SPRE /STEEL-100X200", "NEW SPINE", "DRNS D", "DRNE U", "YDIR N", "NEW POINSP", "POS E 0 N 0 U 100",
           "NEW POINSP", "POS E 0 N 0 U 2000", "/G10"});
    std::fputs("--- attach\n", stdout);
    // The first spine point is queried by its path from /G10 rather than by going to it. The
    // section therefore stays current, as the DISCONNECT typed after this needs.
    typed({"Q ORI OF /X10", "SCONNECT START TO /X10", "Q JOIS", "Q CREF OF /X10",
           "Q POS OF FIRST MEMBER OF FIRST MEMBER", "Q POS OF /X10"});
    std::fputs("--- detach\n", stdout);
    typed({"SCONNECT START DISCONNECT", "Q JOIS", "Q CREF OF /X10"});
    std::fputs("--- end\n", stdout);
    return 0;
}

// The pair is read from both sides, JOIS on the section and CREF on the fixing. Both must name the
// other after the connection and both must be Nulref after the disconnection.
TEST_F(SectionConnection, AFixingWithoutOrientationKnowsTheSectionEndOnIt) {
    EXPECT_EQ(run_checks(fixing_reference_checks),
              "--- checks\n"
              "> /N10\n"
              "/N10\n"
              "> NEW FIXING /X10\n"
              "/X10\n"
              "> POS E 0 N 0 U 0\n"
              "> CUTP U\n"
              "> /F2-F\n"
              "/F2-F\n"
              "> NEW GENSEC /G10\n"
              "/G10\n"
              "> SPRE /STEEL-100X200\n"
              "> NEW SPINE\n"
              "SPINE 1 of GENSEC /G10\n"
              "> DRNS D\n"
              "> DRNE U\n"
              "> YDIR N\n"
              "> NEW POINSP\n"
              "POINSP 1 of SPINE 1 of GENSEC /G10\n"
              "> POS E 0 N 0 U 100\n"
              "> NEW POINSP\n"
              "POINSP 2 of SPINE 1 of GENSEC /G10\n"
              "> POS E 0 N 0 U 2000\n"
              "> /G10\n"
              "/G10\n"
              "--- attach\n"
              "> Q ORI OF /X10\n"
              "ORI Y is N and Z is U\n"
              "> SCONNECT START TO /X10\n"
              "> Q JOIS\n"
              "JOIS /X10\n"
              "> Q CREF OF /X10\n"
              "CREF /G10\n"
              "> Q POS OF FIRST MEMBER OF FIRST MEMBER\n"
              "POS E 0mm N 0mm U 0mm\n"
              "> Q POS OF /X10\n"
              "POS E 0mm N 0mm U 0mm\n"
              "--- detach\n"
              "> SCONNECT START DISCONNECT\n"
              "> Q JOIS\n"
              "JOIS Nulref\n"
              "> Q CREF OF /X10\n"
              "CREF Nulref\n"
              "--- end\n");
}

// A section inserted between two compound joints: the sub-joint made on
// each refers back to the section's end on it.
int sub_joint_checks() {
    frame_by_command();
    // The compound joints start without members, so the first member of each is the sub-joint made
    // by the insertion. Going back to /F2-F first puts the new section in the framework rather
    // than below /N11.
    typed({"/N10", "NEW PCOJ /K10", "/N11", "NEW PCOJ /K11", "/F2-F", "INSERT SECTION /C20 BETWEEN /K10 AND /K11",
           "Q CREF OF FIRST MEMBER OF /K10", "Q CREF OF FIRST MEMBER OF /K11"});
    std::fputs("--- end\n", stdout);
    return 0;
}

// Both sub-joints answer with the section's name, /C20, so CREF alone does not tell which end
// stands on which joint.
TEST_F(SectionConnection, ASubJointKnowsTheSectionEndOnIt) {
    EXPECT_EQ(run_checks(sub_joint_checks),
              "--- checks\n"
              "> /N10\n"
              "/N10\n"
              "> NEW PCOJ /K10\n"
              "/K10\n"
              "> /N11\n"
              "/N11\n"
              "> NEW PCOJ /K11\n"
              "/K11\n"
              "> /F2-F\n"
              "/F2-F\n"
              "> INSERT SECTION /C20 BETWEEN /K10 AND /K11\n"
              "/C20\n"
              "> Q CREF OF FIRST MEMBER OF /K10\n"
              "CREF /C20\n"
              "> Q CREF OF FIRST MEMBER OF /K11\n"
              "CREF /C20\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
