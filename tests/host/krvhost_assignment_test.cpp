// Attribute lines on a fresh sample project, as a user types them into
// krvhost: each is taken quietly or refused with its message, and a refused
// line leaves the lines after it working. (The values stored are read back
// on the same project in the setting command's own tests.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class AssignmentOnTheSample : public ::testing::Test {
protected:
    HostRun session(const std::string& lines) {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                            "/DESIGN"},
                           lines);
    }
    // What krvhost printed after the nth time the line was asked, up to the
    // next prompt.
    static std::string answer(const HostRun& run, const std::string& line, int nth = 1) {
        const std::string asked = "* " + line + "\n";
        std::size_t at = std::string::npos;
        for (int i = 0; i < nth; ++i) {
            at = run.out.find(asked, at == std::string::npos ? 0 : at + 1);
            if (at == std::string::npos) return "<not asked>";
        }
        const std::size_t start = at + asked.size();
        const std::size_t end = run.out.find("* ", start);
        return run.out.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    SampleProject project;
};

TEST_F(AssignmentOnTheSample, AttributeLinesAreTakenOrRefusedWithTheirMessages) {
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

}  // namespace
}  // namespace krv::testing
