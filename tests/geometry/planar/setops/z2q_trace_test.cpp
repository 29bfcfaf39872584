/*
 * Drives the trace command Z2QTTT, the assertions, the table dumps and the link checks of the set
 * operations, and compares the text they print. The flags sit in the shared work area, so a level
 * raised by one command governs the calls that follow it in the same test. Tests that need tables
 * stack squares through the driver, overwrite single words by their index, and look for the
 * message that names the damaged place. The expected numbers therefore depend on the order in
 * which loops, edges and vertices are created.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "geometry/planar/setops/z2q_builder.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/configuration.h"
#include "system/process/process_exit.h"

namespace krv::testing {
namespace {

using Z2QTraceTest = Z2QTest;

// Ends each text with a newline, the last one included, so the result equals a whole printed
// output and not merely a part of it.
std::string lines(std::initializer_list<const char*> texts) {
    std::string all;
    for (const char* t : texts) all += std::string(t) + "\n";
    return all;
}

TEST_F(Z2QTraceTest, TraceFlagCommandsPrintTheirConfirmations) {
    struct Case {
        std::vector<int32_t> commands;
        std::string printed;
    };
    // A number is read in the light of the one before it: after -3 or -4 it is the awaited value,
    // not a command. In {-3, -1} the -1 becomes the trigger cycle and no "flags reset" appears; in
    // {-4, -7} the -7 is taken as a level and raised to 0 instead of disabling the assertions.
    const Case cases[] = {
        {{3}, ""},
        {{3, -1}, lines({"Z2Q trace flags reset"})},
        {{-3, -1}, lines({"Please \"TTT 6\" the trigger cycle (-1 for scan)", "set2d triggerable cycles will be displayed"})},
        {{-3, 0}, lines({"Please \"TTT 6\" the trigger cycle (-1 for scan)", "set2d triggering disabled"})},
        {{-3, 5}, lines({"Please \"TTT 6\" the trigger cycle (-1 for scan)", "set2d will trigger on cycle 5  at level 0"})},
        {{-4, -7}, lines({"Please \"TTT 6\" the trigger level", "set2d will trigger on cycle 0  at level 0"})},
        {{-6, -6}, lines({"Assertion checking at level 1", "Assertion checking at level 2"})},
        {{-6, -7}, lines({"Assertion checking at level 1", "Assertion checking disabled"})},
        {{-10, -9}, lines({"C++ monitoring enabled", "C++ tracing disabled"})},
        {{-18, -19, -20}, lines({"Data-structure checking at level 1", "Data-structure checking disabled",
                                 "K-Curve output at level 1"})},
        {{-21}, lines({"K-Curve output  disabled"})},
        {{-5, -11, -12, -17}, lines({"Cycle count reset"})},
        {{-13, -14, -15, -16}, lines({"C++ monitors reset", "History limit doubled",
                                      "History limit halved (minimum 8)", "History limit reset to 32"})},
    };
    for (const Case& c : cases) {
        // Cleared for each row because -6 counts upwards: without this the row {-6, -7} would no
        // longer begin at "level 1".
        z2q_work_area().trace = {};
        EXPECT_EQ(printed([&] {
                      for (int32_t n : c.commands) Z2QTTT(n);
                  }),
                  c.printed)
            << c.commands.front();
    }
}

TEST_F(Z2QTraceTest, WaitingCommandsTakeTheNextNumberAndFlagsShow) {
    Z2QTraceFlags& t = z2q_work_area().trace;
    printed([] {
        Z2QTTT(-6);
        Z2QTTT(-4);
        Z2QTTT(-7);
    });
    // The -7 was used up as the trigger level and limited to 0, so the assertion level set by -6
    // is still 1.
    EXPECT_EQ(t.triggerLevel, 0);
    EXPECT_EQ(t.assertionLevel, 1);
    printed([] { Z2QTTT(-3); });
    printed([] { Z2QTTT(-9); });
    // The -9 answered the waiting -3. Any negative cycle tested here ends up as -1, the value for
    // scanning.
    EXPECT_EQ(t.triggerCycle, -1);
    printed([] { Z2QTTT(-1); });

    // A copy, since t refers to the live flags and would follow any change the help command made.
    const Z2QTraceFlags before = t;
    const std::string help = printed([] { Z2QTTT(-22); });
    EXPECT_TRUE(help.starts_with("Z2Q Trace flags:-\n+ve or 0: set Z2Q general trace level\n")) << help;
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 23);
    EXPECT_NE(help.find("\n-21: disable K-Curve output\n"), std::string::npos);
    EXPECT_EQ(t.general, before.general);
    EXPECT_EQ(t.assertionLevel, before.assertionLevel);

    // The zeros rely on the reset by -1 above, which cleared the assertion level; just the general
    // level, set silently by the 3, differs.
    const std::string shown = printed([] {
        Z2QTTT(3);
        Z2QTTT(-2);
    });
    EXPECT_EQ(shown, lines({"Z2Q Trace Flags:", "general trace level:           3", "set2d trigger cycle:           0",
                            "set2d trigger level:           0", "set2d cycle count:             0",
                            "assertion checks:              0", "C++ Tracing:                   0",
                            "C++ Monitoring:                0", "data-structure checks:         0",
                            "k-curve output level:          0"}));
}

TEST_F(Z2QTraceTest, AssertionsAreSilentUntilTheyFail) {
    printed([] { Z2QTTT(-6); });
    EXPECT_EQ(printed([] { ADJANG(0.1, 3); }), "");
    // Both arguments are out of range, 4 above 3.4557... and 7 above 4, and both are reported: at
    // level 1 a failed assertion prints and the routine carries on to its next check.
    EXPECT_EQ(printed([] { ADJANG(4.0, 7); }),
              lines({"Assertion Failed: Double Bound in  ADJANG \"Invalid Angle\"",
                     "( -3.455751918948773 <=? 4 <=? 3.455751918948773 )",
                     "Assertion Failed: Integer Bound in  ADJANG \"Invalid Quadrant\"", "( 1 <=? 7 <=? 4 )"}));
    EXPECT_EQ(printed([] { RADSQ(1, 1, 1, 1, *std::make_unique<double>().get()); }),
              lines({"Assertion Failed: Null Line in  RADSQ  \"Radius\" [ 1 , 1 ] [ 1 , 1 ]"}));
    // The ends lie at distances 1 and 2 from the centre (0, 0), so no circle about it passes
    // through both. The comparison stops before the digits of the chord.
    const std::string circle = printed([] { CALCT(1, 0, 0, 2, 0, 0); });
    EXPECT_TRUE(circle.starts_with("Assertion Failed: Off-Centre Circle in  CALCT  \"Arc\"\n[ 1 , 0 ] (A) [ 0 , 2 ] (B) "
                                   "[ 0 , 0 ] (Centre)\nRadii: 1 2 , Chord:"))
        << circle;
    EXPECT_EQ(printed([] { CIRDIS(1, 1, 0, 0, 0); }),
              lines({"Assertion Failed: Double Non-Positive in  CIRDIS \"Circle Radius\" ( 0 )"}));
    // Escalation: level 2 asks for a traceback, above 3 dumps the tables too.
    printed([] { Z2QTTT(-6); });
    // The arguments are lower bound, value and upper bound: 0 falls below 1. The name keeps its
    // trailing blanks in the message, hence the wide gap before "x".
    EXPECT_EQ(printed([] { ASIB2D(1, 0, 4, "TEST  ", "x"); }),
              lines({"Assertion Failed: Integer Bound in  TEST   \"x\"", "( 1 <=? 0 <=? 4 )",
                     "Assertion Failed: Program traceback..."}));
    // Two more steps take the level from 2 to 4, the first at which the dump is expected.
    printed([] {
        Z2QTTT(-6);
        Z2QTTT(-6);
    });
    const std::string dumped = printed([] { ASIB2D(1, 0, 4, "TEST  ", "x"); });
    EXPECT_NE(dumped.find("Assertion Failed: Dumping Tables...\n============= Loop Table ( 1 ) =============\n"),
              std::string::npos)
        << dumped;
    EXPECT_NE(dumped.find("========= Intersection Table ( 1 ) =========\n"), std::string::npos);
}

TEST_F(Z2QTraceTest, ExitCheckReportsAnErrorAndTheStructureCheckRunsAtEntry) {
    printed([] { Z2QTTT(-6); });
    int32_t error = 0;
    Z2QCircle c;
    // The routine sets the error flag itself for this input; the assertion reads it on the way
    // out, so the report names the exit and not the line that failed.
    EXPECT_EQ(printed([&] { CONVAC({0, 0, 3e-5, 2, 0}, c, error); }),
              lines({"Assertion Failed: Non-Zero Error Flag: 836", "Detected at exit from  CONVAC"}));
    ASSERT_TRUE(append_object({square(0, 0)}));
    // Side 3 still leads to side 13, which now claims 23 as its predecessor. The check compares
    // the two directions and so blames the link leaving side 3.
    side_word(13, SideField::previous) = 23;
    printed([] { Z2QTTT(-18); });
    // The arguments do not matter here: the same damage is found twice, once at entry and once at
    // exit, because the check covers the tables and not the call.
    const std::string out = printed([] { XYMIMA(1, 2, *std::make_unique<double>(), *std::make_unique<double>()); });
    EXPECT_NE(out.find("Invalid back pointer to side  3  (side  23 )"), std::string::npos) << out;
    EXPECT_NE(out.find("Detected at entry to  XYMIMA\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Detected at exit from  XYMIMA\n"), std::string::npos) << out;
}

TEST_F(Z2QTraceTest, AbortAtLevelFive) {
    TempDir dir;
    const std::string output = dir.file("out.txt");
    // The abort ends the whole process, so it has to happen in a child; the text goes to a file
    // that the parent can read afterwards.
    const int status = run_in_child([&] {
        MNINIT();
        // Text still buffered from before must leave by the old stdout, or it would be written to
        // the file after the switch.
        std::fflush(stdout);
        const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
        // Each -6 adds one level, from 0 to 5. Their confirmations land in the file too, which is
        // why the text is searched below and not compared whole.
        for (int i = 0; i < 5; ++i) Z2QTTT(-6);
        ASDB2D(0, 2, 1, "TEST  ", "x");
        return 0;
    });
    // A child killed by a signal is reported as 1000 plus the signal number; the 0 returned above
    // would show that no abort took place.
    EXPECT_EQ(status, 1000 + SIGABRT);
    const std::string out = read_whole_file(output);
    EXPECT_NE(out.find("Assertion Failed: Program aborting...\n"), std::string::npos) << out;
    EXPECT_NE(out.find("MNABRT entered"), std::string::npos);
}

TEST_F(Z2QTraceTest, DumpsUseTheFixedFormats) {
    ASSERT_TRUE(append_object({square(0, 0)}));
    loop_word(1, LoopField::flags) = kLoopHole | kInA | kDeleted;
    side_word(13, SideField::flags) = kChanged | kInB;
    EXPECT_EQ(printed([] { DMPLP2(0); }),
              lines({"============= Loop Table ( 6 ) =============",
                     "L  1: nxl         0, fes         3, les        33, hol         0  H/-/A-/-/D"}));
    // Edge records are ten words long with sides at offsets 2 and 6, so 17 is side 2 of edge 11.
    // An index inside the record prints the whole edge.
    EXPECT_EQ(printed([] { DMPED2(17); }),
              lines({"E   11: cen         0, int       -11", "     S1: vrt         3: nxt        23: prv         3  C/-B/-",
                     "     S2: vrt         1: nxt         0: prv         0  -/--/D"}));
    const std::string all = printed([] { DMPED2(0); });
    EXPECT_TRUE(all.starts_with("============= Edge Table ( 40 ) =============\nE    1:")) << all;
    // One heading and three lines for each of the four edges: 1 + 4 * 3 = 13.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 13);
    EXPECT_EQ(printed([] { DMPVX2(3); }), lines({"V    3: x   10.00000000000000, y   10.00000000000000"}));
    EXPECT_TRUE(printed([] { DMPVX2(0); }).starts_with("============ Vertex Table ( 8 ) ============\nV    1:"));
    // With 14 decimals 123456.5 needs 6 + 1 + 14 = 21 characters, one more than the field of 20,
    // so the field is filled with asterisks. The y value still fits.
    set_vertex(1, 123456.5, -0.25);
    EXPECT_EQ(printed([] { DMPVX2(1); }), lines({"V    1: x********************, y   -0.25000000000000"}));
    const int32_t record = z2q_append(Z2QTable::intersections, 1);
    intersection_word(record, IntersectionField::vertex1) = 9;
    intersection_word(record, IntersectionField::flags) = 0x1 | 0x10 | 0x80 | kDeleted;
    intersection_word(record, IntersectionField::next1) = -1;
    EXPECT_EQ(printed([] { DMPIN2(0); }),
              lines({"========= Intersection Table ( 6 ) =========",
                     "I   1: vrt         9, vrt2         0, nxt1        -1, nxt2         0  C--/A-|-B/D"}));
}

TEST_F(Z2QTraceTest, ListingAndKCurveOutput) {
    ASSERT_TRUE(append_object({square(0, 0), square(2, 2, 3)}));
    // Turning loop 6 into a hole of loop 1 takes three words that must agree: the hole flag, the
    // owner's pointer to the hole, and the hole's end of chain, which names the owner as -1.
    loop_word(6, LoopField::flags) = kLoopHole;
    loop_word(1, LoopField::hole) = 6;
    loop_word(6, LoopField::nextLoop) = -1;
    // The membership is set on side 3 alone, the first side of loop 1, and yet the listing shows
    // it for the loop.
    side_word(3, SideField::flags) = kInA;
    EXPECT_EQ(printed([] { PRLPS2(1); }),
              lines({"   Outer 1  ( 4  sides)  ( -A-              0.00000000     10.00000000      0.00000000     10.00000000",
                     "     Hole 6  ( 4  sides)  ( ---              2.00000000      5.00000000      2.00000000      5.00000000"}));
    // Read before KCOUT2 takes the next number; deriving it from the counter keeps the test
    // independent of curves put out earlier.
    const int32_t next = z2q_kcurve_counter() + 1;
    const std::string out = printed([] { KCOUT2(6); });
    // Four sides give five Span lines, because the starting point (2, 2) is repeated to close the
    // curve.
    EXPECT_EQ(out, "KCurve  " + std::to_string(next) + " ;_ from loop  6\n" +
                       lines({"Span       2.00000000      2.00000000      0.00000000",
                              "Span       2.00000000      5.00000000      0.00000000",
                              "Span       5.00000000      5.00000000      0.00000000",
                              "Span       5.00000000      2.00000000      0.00000000",
                              "Span       2.00000000      2.00000000      0.00000000"}) +
                       "Draw 0  " + std::to_string(next) + "\n\n");
    EXPECT_GE(next, 22201);
}

TEST_F(Z2QTraceTest, StructureCheckFindsBrokenLinks) {
    ASSERT_TRUE(append_object({square(0, 0), square(2, 2, 3)}));
    struct Case {
        const char* what;
        void (*damage)();
        const char* line;
    };
    // Two squares give loops 1 and 6, edges 1 to 71 in tens and vertices 1 to 15 in twos. That is
    // where the limits come from: 15 is the last vertex, and 77 is side 2 of edge 71. Sides 3 to
    // 33 belong to loop 1, and a negative link names a loop.
    const Case cases[] = {
        {"next hole impossible", [] { loop_word(1, LoopField::nextLoop) = 3; }, "Next hole has an impossible loop number"},
        {"next hole an outer", [] { loop_word(6, LoopField::nextLoop) = 1; }, "Next hole is an outer"},
        {"null hole", [] { loop_word(6, LoopField::flags) = kLoopHole | kLoopNullHole, loop_word(6, LoopField::nextLoop) = -1; },
         "Null hole not owned by fake outer"},
        {"fake outer", [] { loop_word(6, LoopField::nextLoop) = kFakeOuter; }, "Non-Null Hole owned by fake outer"},
        {"owned by hole", [] { loop_word(6, LoopField::flags) = kLoopHole, loop_word(1, LoopField::flags) = kLoopHole, loop_word(6, LoopField::nextLoop) = -1; },
         "Hole owned by hole"},
        {"centre", [] { edge_word(11, EdgeField::centre) = 99; }, "Invalid Centre Vertex Pointer for Edge 11  (max  15 )"},
        {"next range", [] { side_word(3, SideField::next) = 200; }, "Invalid Next Pointer for Side  3  (max  77 )"},
        {"loop end", [] { side_word(33, SideField::next) = -6; }, "Invalid back pointer to side  33  (loop  6 )"},
        {"previous", [] { side_word(13, SideField::previous) = 23; }, "Invalid forward pointer to side  13  (side  33 )"},
    };
    for (const Case& c : cases) {
        // Starts from empty tables so that damage does not pile up and the numbering begins at 1
        // again, as the indices in the table require.
        RSTGM2();
        ASSERT_TRUE(append_object({square(0, 0), square(2, 2, 3)}));
        c.damage();
        const std::string out = printed([] { EXPECT_FALSE(ASDS2D()); });
        EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << c.what << "\n" << out;
    }
    // Links that all point back correctly but close on themselves.
    RSTGM2();
    ASSERT_TRUE(append_object({square(0, 0)}));
    // The ring 3, 13, 23, 33, 3 agrees in both directions at every side, so comparing neighbours
    // finds nothing; what gives it away is that the walk never meets -1, the end of loop 1.
    side_word(33, SideField::next) = 3;
    side_word(3, SideField::previous) = 33;
    loop_word(1, LoopField::lastSide) = -1;
    const std::string out = printed([] { EXPECT_FALSE(ASDS2D()); });
    EXPECT_NE(out.find("Side chain of loop  1  does not return to its loop\n"), std::string::npos) << out;
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QBadLink);
}

TEST_F(Z2QTraceTest, LoopCircuitCheckStopsOnACycle) {
    ASSERT_TRUE(append_object({square(0, 0), square(20, 0)}));
    // Intact loops print nothing, which shows that the messages below come from the damage.
    EXPECT_EQ(printed([] { ASCL2D(1); }), "");
    // A next bent back onto the loop's first side would walk for ever.
    side_word(33, SideField::next) = 3;
    const std::string out = printed([] { ASCL2D(1); });
    EXPECT_NE(out.find("ASCL2D:: loop  1 : edge  1  revisited\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ASCL2D:: loop  1 : seems to be infinite... next would be  "), std::string::npos) << out;
    EXPECT_EQ(z2q_work_area().errorWord, kZ2QBadLink);
    // A loop end leading into a loop already walked.
    side_word(33, SideField::next) = -6;
    // The ends of both chains, sides 33 and 73, now name loop 6, so it is reached from two places.
    side_word(73, SideField::next) = -6;
    EXPECT_NE(printed([] { ASCL2D(1); }).find(" reused"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
