// The queries of what the 3D views show, end to end: the draw list, the clip
// box and the construction aids set by commands on the sample and queried
// back in a graphics session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

// Looks MUVOWK up by a plain walk over the project's environment entries and takes the first
// match. The macro names its log through %MUVOWK%, so this value is what lets the test find the
// file the session wrote. With no such entry the path is empty, and the log would be looked for as
// a bare queries.log in the current directory.
std::filesystem::path view_queries_work_folder(const SampleProject& project) {
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") return value;
    }
    return {};
}

// krvhost with graphics on the design, running a macro of the lines; what the
// session printed between the two marks, from the alpha log.
std::string printed_by_view_queries(const SampleProject& project, const std::string& lines) {
    // The log is opened before the first mark and ended after the second, so both marks land in
    // it. ONERROR CONTINUE keeps the macro going past a refused command, which several tests
    // provoke halfway through. The caller's lines must end with a newline, or the closing $P would
    // run into the last query.
    const std::string macro = project.file_with(
        "queries.mac", "ALPHA LOG /%MUVOWK%/queries.log\nONERROR CONTINUE\n$P ---- from\n" + lines + "$P ---- to\nALPHA LOG END\n");
    // The macro is started as a user would do it: its $M line is typed into the command window and
    // entered with key 13, the carriage return.
    const std::string events = "type !!VOSKSYS.VOSKCOM '$M " + macro + "'\nkey !!VOSKSYS.VOSKCOM 13\n";
    // The event and password files are made while this list is built, so their paths are settled
    // before the host is started.
    const std::vector<std::string> arguments{
        "--graphics", "--events", project.file_with("queries.events", events), "--project", "ABC", "--user", "SYSTEM",
        "--password-file", project.file_with("password", SampleProject::password() + "\n"), "--mdb", "/DESIGN"};
    const HostRun run = project.run(arguments, "");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. After a bad exit status the log is still read, and the
    // caller's comparison then shows how far the session came.
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // A log that cannot be opened gives an empty text here, not an exception; no mark is then
    // found and the caller compares against an empty string.
    std::ifstream in(view_queries_work_folder(project) / "queries.log");
    std::stringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    // Carriage returns go first: the search for the opening mark includes its newline and would
    // miss a line ending in both characters, and the expected texts use plain newlines.
    std::erase(log, '\r');
    const std::size_t from = log.find("---- from\n");
    const std::size_t to = log.find("---- to");
    // Without both marks in order the whole log is returned, so the failing comparison shows
    // everything the session wrote. The order check also keeps the unsigned length below from
    // wrapping round.
    if (from == std::string::npos || to == std::string::npos || to < from) return log;
    // 10 is the length of the opening mark with its newline. For a log of "---- from", an empty
    // line, "0" and "---- to", from is 0 and to is 13, which leaves 3 characters: the empty line's
    // newline, the 0 and its newline.
    std::string between = log.substr(from + 10, to - from - 10);
    // Where an error stood names the macro's folder, which differs from run
    // to run and may be long enough to be split: those lines are left out.
    std::string kept;
    std::istringstream lines(between);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // Empty lines are kept, since the expected texts rely on them to separate one answer from
        // the next. In an error report this leaves the message directly followed by the echoed
        // command.
        if (line.rfind(" In line ", 0) != 0) kept += line + "\n";
    }
    return kept;
}

// Covers the draw list from empty through two entries and back to empty. The order of the commands
// matters: the first two queries need the empty list, and REMOVE ALL has to come after the queries
// that read the entries.
TEST(ViewQueriesOnTheSample, TheDrawListAnswersForAnElementThroughItsDrawnOwner) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(project,
                                           "Q DRAWLIST NUMBER\n"
                                           "Q DRAWLIST NAMES\n"
                                           "ADD /VESSEL COLOUR 5\n"
                                           "ADD /PUMPA TRANSLUCENCY 40 EDGES ON\n"
                                           "Q DRAWLIST\n"
                                           "Q DRAWLIST NAMES\n"
                                           "Q DRAWLIST DRAWN /PUMPA-MOTOR\n"
                                           "Q DRAWLIST COLOUR /PUMPA-MOTOR\n"
                                           "Q DRAWLIST TRANSLUCENCY /PUMPA-MOTOR\n"
                                           "Q DRAWLIST DRAWN /ZONEA\n"
                                           "Q DRAWLIST COLOUR /ZONEA\n"
                                           "Q DRAWLIST COLOUR /NOSUCH\n"
                                           "Q DRAWLIST COLOUR /VESSEL\n"
                                           "REMOVE ALL\n"
                                           "Q DRAWLIST DRAWN /VESSEL\n");
    // Each query's answer follows an empty line, while ADD and REMOVE print nothing. /PUMPA was
    // added without a colour and lists 194, and the motor reports the same 194 and the
    // translucency of 40 given to /PUMPA. /ZONEA has no entry to answer from, so it gives FALSE
    // and then Not drawn. The colour of /VESSEL after the /NOSUCH error shows that the macro
    // carried on.
    EXPECT_EQ(printed, std::string("\n0\n\nNone\n\n2\n"
              "/VESSEL (Colour 5) (Translucency 0) (Edges off )\n"
              "/PUMPA (Colour 194) (Translucency 40) (Edges on )\n\n"
              "/VESSEL\n/PUMPA\n\n"
              // The motor is not drawn itself: its equipment answers for it.
              "TRUE\n\nColour 194\n\nTranslucency 40\n\n"
              "FALSE\n\nNot drawn\n\n"
              "(2,109)   /NOSUCH cannot be found\nQ DRAWLIST COLOUR /NOSUCH\n\n"
              "Colour 5\n\n"
              // With nothing drawn both the element's step and the question say so.
              "None None\n")) << printed;
}

// Reads the clip box before and after one CLIP command, so that both the starting values and the
// values set are pinned down.
TEST(ViewQueriesOnTheSample, TheClipBoxReadsBackAsTheClipCommandSetIt) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(project,
                                           "Q CLIPBOX\n"
                                           "CLIP XLEN 2000 YLEN 1000 ZLEN 500 AT E 100 N 200 U 300 ON\n"
                                           "Q CLIPBOX\n"
                                           "Q CLIPBOX AT\n"
                                           "VAR !X Q CLIPBOX XLEN\n"
                                           "$P [$!X]\n");
    // The full answer gives the position as E 100mm N 200mm U 300mm, but the AT form is expected
    // to give only the third coordinate, as Z 300mm. Captured by VAR, the x length is the bare
    // 2000 with no label or unit, and the brackets would reveal stray blanks. The $P line has no
    // empty line before it, unlike a query's answer.
    EXPECT_EQ(printed, std::string("\nClip OFF\nClip xlen 0mm\nClip ylen 0mm\nClip zlen 0mm\nClip orientation Y is N and Z is U\n"
              "Clip at E 0mm N 0mm U 0mm\n\n"
              "Clip ON\nClip xlen 2000mm\nClip ylen 1000mm\nClip zlen 500mm\nClip orientation Y is N and Z is U\n"
              "Clip at E 100mm N 200mm U 300mm\n\n"
              "Clip at Z 300mm\n[2000]\n")) << printed;
}

// Numbered and unnumbered aids are kept apart here: one line has number 3 and the other none, and
// the boxes take 1, 2 and 4 to leave a gap. The first two queries run before any aid is made,
// which gives the free number and the refusal for a kind with no aids.
TEST(ViewQueriesOnTheSample, TheAidsOfANumberOrEveryAidOfAKindAndTheNextFreeNumber) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(project,
                                           "Q AIDS BOXES FREE\n"
                                           "Q AIDS ALL BOXES\n"
                                           "AID LINE NUMBER 3 E 0 N 0 U 0 TO E 1000 N 0 U 0 DASHED\n"
                                           "AID LINE E 0 N 0 U 0 TO E 0 N 1000 U 0\n"
                                           "AID TEXT (NAME) AT E 5 N 5 U 5\n"
                                           "AID ARROW AT E 1 N 2 U 3 DIRECTION N LENGTH 300 PROPORTION 0.5\n"
                                           "AID BOX NUMBER 1 AT E 1 N 1 U 1 XLEN 10 YLEN 20 ZLEN 30\n"
                                           "AID BOX NUMBER 2 AT E 2 N 2 U 2 XLEN 10 YLEN 20 ZLEN 30\n"
                                           "AID BOX NUMBER 4 AT E 4 N 4 U 4 XLEN 10 YLEN 20 ZLEN 30\n"
                                           "Q AIDS NUMBER 3 LINES\n"
                                           "Q AIDS NUMBER 7 LINES AIDS LINES ALL\n"
                                           "Q AIDS UNNUMBERED LINES\n"
                                           "Q AIDS UNNUMBERED TEXTS\n"
                                           "Q AIDS ARROWS ALL\n"
                                           "Q AIDS NUMBER 2 BOXES\n"
                                           "Q AIDS ALL BOXES\n"
                                           "Q AIDS BOXES FREE\n"
                                           "Q AIDS TEXTS FREE\n"
                                           "Q AIDS CYLINDERS FREE\n"
                                           "Q AIDS TRANSLUCENCY\n");
    EXPECT_EQ(printed, std::string("\nNext free box aid 1\n\n"
              "(41,6)    No aid of this kind has that number\nQ AIDS ALL BOXES\n\n"
              "Line Number 3 E 0mm N 0mm U 0mm To E 1000mm N 0mm U 0mm Style dashed\n\n"
              // The missing number is reported and the command goes on.
              "Line Number 3 E 0mm N 0mm U 0mm To E 1000mm N 0mm U 0mm Style dashed\n"
              "Line E 0mm N 0mm U 0mm To E 0mm N 1000mm U 0mm\n"
              "(41,6)    No aid of this kind has that number\n"
              "Q AIDS NUMBER 7 LINES AIDS LINES ALL\n\n"
              "Line E 0mm N 0mm U 0mm To E 0mm N 1000mm U 0mm\n\n"
              "Text ( ATTRIB NAME ) At E 5mm N 5mm U 5mm\n\n"
              "Arrow At E 1mm N 2mm U 3mm Direction N Height 300mm Head 0.5\n\n"
              "Box Number 2 At E 2mm N 2mm U 2mm Orientation Y is N and Z is U Xlength 10mm Ylength 20mm Zlength 30mm\n\n"
              "Box Number 1 At E 1mm N 1mm U 1mm Orientation Y is N and Z is U Xlength 10mm Ylength 20mm Zlength 30mm\n"
              "Box Number 2 At E 2mm N 2mm U 2mm Orientation Y is N and Z is U Xlength 10mm Ylength 20mm Zlength 30mm\n"
              "Box Number 4 At E 4mm N 4mm U 4mm Orientation Y is N and Z is U Xlength 10mm Ylength 20mm Zlength 30mm\n\n"
              // Boxes 1, 2 and 4 leave 3 free; kinds without aids start at 1.
              "Next free box aid 3\n\nNext free text aid 1\n\nNext free cylinder aid 1\n\n"
              "Aid translucency 0\n")) << printed;
}

// Checks one primitive's mass figures in three ways: as they stand, relative to its equipment, and
// in inches. UNITS changes what later queries print, so the millimetre queries come before it.
TEST(ViewQueriesOnTheSample, TheMassOfAPrimitiveInItsOwnFrameAnotherFrameAndInches) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(project,
                                           "/PUMPA-MOTOR\n"
                                           "Q MASS\n"
                                           "Q MASS WRT /PUMPA\n"
                                           "VAR !M Q MASS INTO !N\n"
                                           "$P [$!N[1]] [$!N[2]] [$!N[3]]\n"
                                           "UNITS DISTANCE INCH\n"
                                           "Q MASS\n"
                                           "/ZONEA\n"
                                           "Q MASS\n");
    // The second tensor follows from the first by the parallel axis rule with the centre at (300,
    // 0, 100): 1241.99 + 100² = 11241.99, 3954.33 + 300² + 100² = 103954.33, 3954.33 + 300² =
    // 93954.33, and the off-diagonal term is -300 × 100 = -30000. The inch figures are the first
    // answer divided by powers of 25.4, such as 78338.2 / 645.16 = 121.42. The array filled by
    // INTO holds area, volume and centre with two decimals and no units.
    EXPECT_EQ(printed, std::string("\nSurface area 78338.2sq mm\nVolume 1560722.63cu mm\nCentre of gravity 300mm  0mm   100mm\n"
              "Inertia 1241.99sq mm   0sq mm  0sq mm\n"
              "              0sq mm   3954.33sq mm  0sq mm\n"
              "              0sq mm   0sq mm  3954.33sq mm\n\n"
              // In the equipment's frame the tensor stays about its origin.
              "Surface area 78338.2sq mm\nVolume 1560722.63cu mm\nCentre of gravity 300mm  0mm   100mm\n"
              "Inertia 11241.99sq mm  0sq mm  -30000sq mm\n"
              "              0sq mm   103954.33sq mm  0sq mm\n"
              "              -30000sq mm  0sq mm  93954.33sq mm\n"
              "Relative to /PUMPA\n"
              "[78338.20] [1560722.63] [300.00 0.00 100.00]\n\n"
              "Surface area 121.42sq in\nVolume 95.24cu in\nCentre of gravity 11.81in  0in   3.94in\n"
              "Inertia 1.93sq in  0sq in  0sq in\n"
              "              0sq in   6.13sq in   0sq in\n"
              "              0sq in   0sq in  6.13sq in\n\n"
              // A zone has no mass of its own.
              "(62,340)  The element has no mass properties\nQ MASS\n")) << printed;
}

// Walks the path from a component named outright and then from the references of the current
// element. /EL1 is made current only after the four named walks, because SPREF and ISPEC are read
// from it.
TEST(ViewQueriesOnTheSample, TheSpecificationPathOfAComponentLevelByLevel) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(
        project,
        "Q SPECPATH OF /A1-ELBO-25-LR WALK LEVELS ALL QUESTION 1 ANSWER 1 QUESTION 2 ANSWER 2 ANSWER 4 SECOND 4 BACK\n"
        "Q SPECPATH OF /A1-ELBO-25-LR WALK ASK ANGL 0 FIND BACK\n"
        "Q SPECPATH OF /A1-ELBO-25-LR WALK ASK BORE 0 FIND\n"
        "Q SPECPATH OF /A1-ELBO-25-LR WALK QUESTION 5\n"
        "/EL1\n"
        "Q SPECPATH SPREF WALK LEVELS BACK\n"
        "Q SPECPATH ISPEC\n"
        "Q SPECPATH OF /PUMPA\n"
        "Q SPECPATH OF /NOSUCH\n"
        "Q NAME\n");
    // The path has four levels, so QUESTION 5 is refused with the range 1 to 4. ASK finds a level
    // by its question: ANGL is met at level 4 and answers 90, and BORE is asked nowhere. The
    // (61,88) errors name /EL1 even where /PUMPA was given, as it is the current element, and the
    // closing Q NAME confirms that the failed queries did not move away from it.
    EXPECT_EQ(printed, std::string("\nLevels 4\n"
                                    "Level 1 question TYPE  answered ELBO\n"
                                    "Level 2 question PBOR 0 answered 25mm\n"
                                    "Level 3 question STYP  answered LR\n"
                                    "Level 4 question ANGL  answered 90\n"
                                    // Level 1 is the specification; the last level's values are the
                                    // component's own.
                                    "Level 1 question TYPE\nLevel 1 answer ELBO\n"
                                    "Level 2 question PBOR 0\nLevel 2 answer 25mm\n"
                                    "Level 4 answer 90\nLevel 4 second answer 90\n\n"
                                    "ANGL answered 90\n\n"
                                    "(62,585)  No level asks BORE\nQ SPECPATH OF /A1-ELBO-25-LR WALK ASK BORE 0 FIND\n\n"
                                    "(62,584)  The level must lie between 1 and 4\nQ SPECPATH OF /A1-ELBO-25-LR WALK QUESTION 5\n\n"
                                    "Levels 4\n\n"
                                    // An unset reference where a component is wanted, and an
                                    // element that is no component; the current element is kept.
                                    "(61,88)   No usable specification for ELBO /EL1: =0/0 cannot be read as one\n"
                                    "Q SPECPATH ISPEC\n\n"
                                    "(61,88)   No usable specification for ELBO /EL1: EQUI /PUMPA cannot be read as one\n"
                                    "Q SPECPATH OF /PUMPA\n\n"
                                    // A name that identifies nothing.
                                    "(41,19)   The element given cannot be used here\nQ SPECPATH OF /NOSUCH\n\n"
                                    "NAME /EL1\n"))
        << printed;
}

// Covers a negative primitive, whose volume is still expected as a positive number, and two
// sections lying along different axes.
TEST(ViewQueriesOnTheSample, TheMassOfANegativePrimitiveAndOfASection) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string printed = printed_by_view_queries(project,
                                           "/BORE\n"
                                           "Q MASS\n"
                                           "/BEAM1\n"
                                           "Q GCOFG\nQ NCOFG\n"
                                           "Q MASS\n"
                                           "Q MASS GROSS\n"
                                           "Q MASS COARSE\n"
                                           "/COL1\n"
                                           "Q MASS\n");
    // The beam's figures fit a box of 4000 by 100 by 200: volume 80000000, area 2 × 4000 × 300 + 2
    // × 20000 = 2440000, and first moment (100² + 200²) / 12 = 4167. Its centre has y = -100,
    // which the attributes write as S 100mm. The plain, GROSS and COARSE forms must agree to the
    // digit. The column fits the same cross-section over a length of 3000 along z, so its small
    // moment, 4166.67, comes third instead of first.
    EXPECT_EQ(printed, std::string("\nSurface area 8040328.5sq mm\nVolume 1406339712cu mm\nCentre of gravity 0mm  0mm   1500mm\n"
              "Inertia 79937.75sq mm  0sq mm  0sq mm\n"
              "              0sq mm   693302.25sq mm  0sq mm\n"
              "              0sq mm   0sq mm  693302.25sq mm\n\n"
              // The beam's centre agrees with its centre-of-gravity attributes; its
              // moments are about that centre, the same in each form.
              "GCOFG E 2000mm S 100mm U 2900mm\n\nNCOFG E 2000mm S 100mm U 2900mm\n\n"
              "Surface area 2440000sq mm\nVolume 80000000cu mm\nCentre of gravity 2000mm   -100mm  2900mm\n"
              "Inertia 4167sq mm  0sq mm  0sq mm\n"
              "              0sq mm   1336667sq mm  0sq mm\n"
              "              0sq mm   0sq mm  1334166.5sq mm\n\n"
              "Surface area 2440000sq mm\nVolume 80000000cu mm\nCentre of gravity 2000mm   -100mm  2900mm\n"
              "Inertia 4167sq mm  0sq mm  0sq mm\n"
              "              0sq mm   1336667sq mm  0sq mm\n"
              "              0sq mm   0sq mm  1334166.5sq mm\n\n"
              "Surface area 2440000sq mm\nVolume 80000000cu mm\nCentre of gravity 2000mm   -100mm  2900mm\n"
              "Inertia 4167sq mm  0sq mm  0sq mm\n"
              "              0sq mm   1336667sq mm  0sq mm\n"
              "              0sq mm   0sq mm  1334166.5sq mm\n\n"
              "Surface area 1840000sq mm\nVolume 60000000cu mm\nCentre of gravity 0mm  0mm   1500mm\n"
              "Inertia 753333.25sq mm   0sq mm  0sq mm\n"
              "              0sq mm   750833.25sq mm  0sq mm\n"
              "              0sq mm   0sq mm  4166.67sq mm\n")) << printed;
}

}  // namespace
}  // namespace krv::testing
