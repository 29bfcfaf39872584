// PROFILE objects through krvhost on a fresh sample project: the sample's
// profile macro measures the panel loop /PLOOP1, combines it with a second
// rectangle and writes the common part into /PLOOP2; after SAVEWORK a second
// krvhost reads that loop back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// The fixture leaves each test a run folder that already holds the macro, so the typed lines can
// name it without a path.
class ProfilesOnTheSample : public ErrorsOnTheSample {
protected:
    // The folder has to exist before the copy. copy_file without options throws if the target is
    // already there, so a leftover profiles.mac would fail the test before krvhost starts.
    void SetUp() override {
        folder = project.run_in_folder("profiles");
        std::filesystem::copy_file(KRV_PROFILES_MACRO, std::filesystem::path(folder) / "profiles.mac");
    }
    // Kept as a string because run_in_folder's result is turned into a path only for the copy.
    std::string folder;
};

TEST_F(ProfilesOnTheSample, MeasuresCombinesWritesAndReadsBack) {
    // SAVEWORK has to follow the macro: the second session sees only what this one has saved.
    const HostRun first = run_on_design(project, "$M profiles.mac\nSAVEWORK\n");
    EXPECT_EQ(first.status, 0) << first.err;
    // One unbroken block is searched for, so an extra message between two answers, or after
    // SAVEWORK, fails the test. The areas check each other: a 1000 by 500 loop gives 500000 and a
    // perimeter of 3000, the common part is 125000, and 500000 - 125000 leaves 375000.
    EXPECT_NE(first.out.find("* $M profiles.mac\n"
                             "<REAL> 500000\n"
                             "<REAL> 3000\n"
                             "<BOOLEAN> TRUE\n"
                             "<STRING> 'XYPOSITION  X 0  Y 0'\n"
                             "<STRING> 'XYPOSITION  X 1000  Y 500'\n"
                             "<REAL> 1\n"
                             "<REAL> 875000\n"
                             "<REAL> 1\n"
                             "<REAL> 125000\n"
                             "<REAL> 1\n"
                             "<REAL> 375000\n"
                             "* SAVEWORK\n* "),
              std::string::npos)
        << first.out;
    // The variables of the first session are gone here, so the profile is built again from the
    // stored loop alone. FIRST MEMBER and four NEXT lines visit five vertices.
    const HostRun second = run_on_design(project,
                                         "!loop = /PLOOP2\n"
                                         "!back = OBJECT PROFILE(!loop)\n"
                                         "Q VAR !back.AREA()\n"
                                         "Q VAR !back.NUMBEREDGES()\n"
                                         "/PLOOP2\n"
                                         "FIRST MEMBER\n"
                                         "Q POS\n"
                                         "NEXT\n"
                                         "Q POS\n"
                                         "NEXT\n"
                                         "Q POS\n"
                                         "NEXT\n"
                                         "Q POS\n"
                                         "NEXT\n"
                                         "Q POS\n");
    // The area is 500 by 250, which is 125000. Five vertices give four edges, since the repeated
    // one only closes the loop.
    EXPECT_EQ(second.status, 0) << second.err;
    // The vertices in the order written, the first repeated at the end.
    EXPECT_NE(second.out.find("* Q VAR !back.AREA()\n<REAL> 125000\n"
                              "* Q VAR !back.NUMBEREDGES()\n<REAL> 4\n"
                              "* /PLOOP2\n/PLOOP2\n"
                              "* FIRST MEMBER\nPAVE 1 of PLOO /PLOOP2\n* Q POS\nPOS E 500mm N 250mm U 0mm\n"
                              "* NEXT\nPAVE 2 of PLOO /PLOOP2\n* Q POS\nPOS E 1000mm N 250mm U 0mm\n"
                              "* NEXT\nPAVE 3 of PLOO /PLOOP2\n* Q POS\nPOS E 1000mm N 500mm U 0mm\n"
                              "* NEXT\nPAVE 4 of PLOO /PLOOP2\n* Q POS\nPOS E 500mm N 500mm U 0mm\n"
                              "* NEXT\nPAVE 5 of PLOO /PLOOP2\n* Q POS\nPOS E 500mm N 250mm U 0mm\n* "),
              std::string::npos)
        << second.out;
}

}  // namespace
}  // namespace krv::testing
