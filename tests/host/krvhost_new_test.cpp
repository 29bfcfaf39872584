// NEW on a fresh sample project, as a user types it into krvhost: each new
// element becomes current with its name echoed, at its place in the
// hierarchy; refusals print their messages; what is saved is found again
// by another process; and attribute lines set the new elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class NewOnTheSample : public ::testing::Test {
protected:
    HostRun session(const std::string& lines) {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                            "/DESIGN"},
                           lines);
    }
    // The answer krvhost printed to a line, up to the next prompt.
    static std::string answer(const HostRun& run, const std::string& line) {
        const std::string asked = "* " + line + "\n";
        const std::size_t at = run.out.find(asked);
        if (at == std::string::npos) return "<not asked>";
        const std::size_t start = at + asked.size();
        const std::size_t end = run.out.find("* ", start);
        return run.out.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    SampleProject project;
};

TEST_F(NewOnTheSample, NewElementsTakeTheirPlacesAndBecomeCurrent) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = session(
        "/S1\nNEW ZONE /Z2\nQ OWNER\n"
        "/Z1\nNEW EQUI /E4 AFTER /E1\n/E1\nNEXT\n"
        "/Z1\nNEW EQUI BEFORE /E1\nNEXT\n"
        "/E1\nNEW ZONE /Z3\n/Z1\nNEXT\n"
        "/S1\nNEW BOX\nQ NAME\n"
        "/Z1\nNEW EQUI /E1\nQ OWNER\nQ NAME\n"
        "/Z1\nNEW EQUI BEFORE /S1\nQ NAME\n"
        "NEW FOO\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(answer(run, "NEW ZONE /Z2"), "/Z2\n");
    EXPECT_EQ(answer(run, "Q OWNER"), "OWNER /S1\n");
    EXPECT_EQ(answer(run, "NEW EQUI /E4 AFTER /E1"), "/E4\n");
    EXPECT_EQ(answer(run, "NEXT"), "/E4\n") << "second among the zone's members";
    EXPECT_EQ(answer(run, "NEW EQUI BEFORE /E1"), "EQUI 1 of ZONE /Z1\n");
    EXPECT_EQ(answer(run, "NEW ZONE /Z3"), "/Z3\n");
    EXPECT_NE(run.out.find("* /Z1\n/Z1\n* NEXT\n/Z3\n"), std::string::npos) << "directly after /Z1";
    // Each report ends with where it happened: the line's number among every
    // line read (the host's four come first) and the line.
    EXPECT_EQ(answer(run, "NEW BOX"),
              "(41,8)    No element at or above the current one can own BOX\n In line 19 of Command/Form Input\n"
              "NEW BOX\n");
    EXPECT_EQ(answer(run, "Q NAME"), "NAME /S1\n") << "nothing made: /S1 stays current";
    // The name is in use: the element is made, unnamed, and current.
    EXPECT_NE(answer(run, "NEW EQUI /E1").find("The name /E1 is already used"), std::string::npos);
    // An empty name is a text without values: unset.
    EXPECT_NE(run.out.find("* Q OWNER\nOWNER /Z1\n* Q NAME\nNAME unset\n"), std::string::npos) << run.out;
    EXPECT_NE(answer(run, "NEW EQUI BEFORE /S1").find("(41,231)"), std::string::npos);
    EXPECT_NE(run.out.find("* NEW EQUI BEFORE /S1\n(41,231)  SITE /S1 is not a member of the current element\n"
                           " In line 26 of Command/Form Input\nNEW EQUI BEFORE /S1\n* Q NAME\nNAME /Z1\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(answer(run, "NEW FOO").find("(47,15)"), std::string::npos);
}

TEST_F(NewOnTheSample, SavedElementsAreFoundByTheNextProcess) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun made = session("NEW SITE /S2\nNEW ZONE /Z9\nNEW EQUI /E9\nSAVEWORK\n");
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(answer(made, "NEW EQUI /E9"), "/E9\n");
    const HostRun found = session("/E9\nQ OWNER\n/Z9\nQ OWNER\n");
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_NE(found.out.find("* /E9\n/E9\n* Q OWNER\nOWNER /Z9\n* /Z9\n/Z9\n* Q OWNER\nOWNER /S2\n"), std::string::npos)
        << found.out;
}

// New elements take their attributes from the lines that follow, as a data
// listing writes them; each line is taken quietly or refused with its
// message, and a refused line leaves the lines after it working. (The
// values stored are read back on the same project in the setting command's
// own tests.)
TEST_F(NewOnTheSample, AttributeLinesAreTakenOrRefusedWithTheirMessages) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::vector<std::string> quiet{
        "POS E 1000", "POS E 100 WRT /Z1", "POS E 100 WRT /*", "ORI Y IS E AND Z IS U", "DESC 'Feed pump'",
        "XLEN 500", "YLEN 300", "ATTRIB XLEN NUM 1 TO 1 = 500", "UNITS DISTANCE INCH", "XLEN 10",
        "UNITS DISTANCE MM", "HDIR E", "HDIR N 45 E"};
    const HostRun run = session(
        "/Z1\nPOS E 1000\n/E1\nPOS E 100 WRT /Z1\nPOS E 100 WRT /*\nORI Y IS E AND Z IS U\nDESC 'Feed pump'\n"
        "NEW BOX /B9\nXLEN 500\nYLEN 300\nXLEN\nXLEN UNSET\nEND\n/B9\nATTRIB XLEN NUM 1 TO 1 = 500\n"
        "UNITS DISTANCE INCH\nXLEN 10\nUNITS DISTANCE MM\n"
        "/Z1\nNEW PIPE /P9\nNEW BRAN /R9\nHDIR E\nHDIR E 100\nHDIR N 45 E\nSAVEWORK\n");
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& line : quiet) EXPECT_EQ(answer(run, line), "") << line << "\n" << run.out;
    EXPECT_EQ(answer(run, "NEW BOX /B9"), "/B9\n");
    EXPECT_EQ(answer(run, "END"), "/E1\n");
    EXPECT_EQ(answer(run, "XLEN"), "(2,47)    No value is given for XLEN\n In line 14 of Command/Form Input\nXLEN\n");
    EXPECT_EQ(answer(run, "XLEN UNSET"),
              "(2,11)    The value of XLEN cannot be removed: it holds a single value\n"
              " In line 15 of Command/Form Input\nXLEN UNSET\n");
    EXPECT_EQ(answer(run, "HDIR E 100"),
              "(2,10)    The attribute holds a value of another kind\n In line 26 of Command/Form Input\nHDIR E 100\n");
}

// What the attribute lines set, queried back as a user reads it: positions
// in the world through WRT, the orientation in its own words, lengths in the
// distance unit of the moment.
TEST_F(NewOnTheSample, QueriesShowWhatTheAttributeLinesSet) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = session(
        "/Z1\nPOS E 1000\n/E1\nPOS E 100 WRT /Z1\nQ POS\nQ (POS WRT /* )\nQ POS WRT /*\n"
        "POS E 100 WRT /*\nQ POS\nORI Y IS E AND Z IS U\nQ ORI\n"
        "NEW BOX /B9\nXLEN 500\nQ XLEN\nUNITS DISTANCE INCH\nXLEN 10\nQ XLEN\nUNITS DISTANCE MM\nQ XLEN\n"
        "/Z1\nNEW PIPE /P9\nNEW BRAN /R9\nHDIR E\nQ HDIR\nHDIR N 45 E\nQ HDIR\n"
        "HREF EQUI 3 OF /Z1\nQ HREF\nHREF NULREF\nHREF EQUI 3 of ZONE /Z1\nQ HREF\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("* Q POS\nPOS E 100mm N 0mm U 0mm\n* Q (POS WRT /* )\nPOS E 1100mm N 0mm U 0mm\n"
                           "* Q POS WRT /*\nPOS E 1100mm N 0mm U 0mm\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("* POS E 100 WRT /*\n* Q POS\nPOS W 900mm N 0mm U 0mm\n"), std::string::npos) << run.out;
    EXPECT_EQ(answer(run, "Q ORI"), "ORI Y is E and Z is U\n");
    EXPECT_NE(run.out.find("* XLEN 500\n* Q XLEN\nXLEN 500mm\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* XLEN 10\n* Q XLEN\nXLEN 10in\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* UNITS DISTANCE MM\n* Q XLEN\nXLEN 254mm\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* HDIR E\n* Q HDIR\nHDIR E\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* HDIR N 45 E\n* Q HDIR\nHDIR E 45 N\n"), std::string::npos) << run.out;
    // An element without a name, by its place, read back as it is shown.
    EXPECT_NE(run.out.find("* HREF EQUI 3 OF /Z1\n* Q HREF\nHREF EQUI 3 of ZONE /Z1\n* HREF NULREF\n"
                           "* HREF EQUI 3 of ZONE /Z1\n* Q HREF\nHREF EQUI 3 of ZONE /Z1\n"),
              std::string::npos)
        << run.out;
}

TEST_F(NewOnTheSample, LocationsAndDirectionsAreGivenInTheirFrames) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = session(
        "/E1\nQ LOCATION\nNEW BOX /B1\nPOS E 100 N 50 U 0\nQ LOCATION WRT /Z1\nQ LOCATION OF E 10 N 0 U 0\n"
        "Q DIRECTION OF N 45 E WRT /*\nQ LOCATION WRT /NOSUCH\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(answer(run, "Q LOCATION"), "Position Unset \n") << "the equipment has no position set";
    EXPECT_EQ(answer(run, "Q LOCATION WRT /Z1"), "Position E 100mm N 50mm U 0mm\n");
    EXPECT_EQ(answer(run, "Q LOCATION OF E 10 N 0 U 0"), "E 10mm N 0mm U 0mm\n");
    EXPECT_EQ(answer(run, "Q DIRECTION OF N 45 E WRT /*"), "Direction E 45 N\n");
    EXPECT_NE(answer(run, "Q LOCATION WRT /NOSUCH").find("(2,109)"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
