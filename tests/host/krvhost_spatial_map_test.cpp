// The spatial map's commands typed into krvhost on the sample: QUERY MAP,
// the dump by axis and level, MAP BUILD and CHECK of every database or one
// named, the change list that files a move before the dump reads the map,
// and the update of a map that a catalogue change saved by another session
// left behind, with sessions writing at once on a multiwrite copy.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kMapSessionGuard = 120s;

const std::string kUpToDate = "The spatial map of *TEAM/MODEL is up to date\n";

std::string field(int value) {
    const std::string digits = std::to_string(value);
    return std::string(10 - digits.size(), ' ') + digits;
}

// The boxes of /SITEC on Z at level 3, with /BC2 from its low x on.
std::string z_level_3(int bc2) {
    return "\n\nZ axis \n\nLevel 3 \n"
           "BOX /BC1                                                   Key  1600000000\n"
           "values     195000     -5000         0    205000      5000     10000         2\n"
           "BOX /BC2                                                   Key  1600000000\n"
           "values " + field(bc2) + "     -5000         0" + field(bc2 + 10000) + "      5000     10000         2\n"
           "BOX /BC3                                                   Key  1600000000\n"
           "values     218990     -5000         0    228990      5000     10000         2\n"
           "BOX /BC4                                                   Key  1600000000\n"
           "values     295000     -5000         0    305000      5000     10000         2\n"
           "BOX /BC5                                                   Key  1600000000\n"
           "values     304990     -5000         0    314990      5000     10000         2\n"
           "BOX /BC6                                                   Key  1600000000\n"
           "values     315290     -5000         0    325290      5000     10000         2\n"
           "CYLI /SHELL                                                Key  1600010000\n"
           "values      45000      5000     10000     55000     35000     20000         2\n"
           "\nTotal number of entries= 7\nTotal number of entries for axis= 7\n";
}

class SpatialMapOnTheSample : public ExchangeOnTheSample {};

TEST_F(SpatialMapOnTheSample, TheBuiltMapIsToldDumpedCheckedAndFollowsAMove) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"QUERY MAP", kUpToDate},
        {"MDUMP Z FROM 3 TO 3", z_level_3(204000)},
        // The cube is wider than level 4's bound on every axis: X, level 5.
        {"MDUMP X FROM 5",
         "\n\nX axis \n\nLevel 5 \n"
         "BOX /CUBE                                                  Key   600475000\n"
         "values     475000   -125000         0    725000    125000    250000         2\n"
         "\nTotal number of entries= 1\nTotal number of entries for axis= 1\n"},
        // Y and Z have no level 5; a lowest level above the highest leaves
        // the heading and the total alone.
        {"MDUMP Y FROM 4", "\n\nY axis \n\nLevel 4 \n\nTotal number of entries= 0\nTotal number of entries for axis= 0\n"},
        {"MDUMP Z FROM 7", "\n\nZ axis \nTotal number of entries for axis= 0\n"},
        {"MAP CHECK",
         "Checking the spatial map of *TEAM/MODEL\n0 differences found in the spatial map\n \n \n"
         "Spatial map check complete\n"},
        {"/EQC2", "/EQC2\n"},
        {"POS E 21000 N 0 U 0 WRT /*", ""},
        {"MDUMP LIST",
         ". Map list element 1025 Owner - 769 Reference no. 8193/102 Element type SITE flag = 0\n"
         ". Map list element 1153 Owner - 1025 Reference no. 8193/103 Element type ZONE flag = 0\n"
         ". Map list element 1281 Owner - 1153 Reference no. 8193/106 Element type EQUI flag = 1\n"},
        // The move is filed before the dump reads the map.
        {"MDUMP Z FROM 3 TO 3", z_level_3(205000)},
        {"MDUMP LIST", ""},
        {"MAP UPDATE", kUpToDate + "Spatial map update complete\n"},
        {"MAP CHECK UPDATE", kUpToDate + "Spatial map check of the update complete\n"},
        {"QUERY MAP", kUpToDate},
    });
}

// The host's echo hides what follows a team's name, so these lines are found
// in the whole output.
TEST_F(SpatialMapOnTheSample, ADatabaseIsNamedByTeamAndName) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string long_team(119, 'T');
    const HostRun run = run_on_design(project, "MAP BUILD DB TEAM/NONE\nMAP BUILD DB " + long_team +
                                                   "/MODEL\nMAP CHECK DB TEAM/MODEL\nMAP UPDATE DB TEAM/MODEL\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // An unknown database abandons the command; too long a name ends that
    // step alone, so nothing is built and the command still ends.
    EXPECT_EQ(count_of(run.out, "(69,87)   No database is named *TEAM/NONE\n In line 4 of Command/Form Input\n"), 1U)
        << run.out;
    EXPECT_EQ(count_of(run.out, "Spatial map build complete\n(69,88)   The database name *" + long_team +
                                    "/MODEL is too long\n"),
              1U)
        << run.out;
    EXPECT_EQ(count_of(run.out, "Building the spatial map"), 0U) << run.out;
    EXPECT_EQ(count_of(run.out, "Checking the spatial map of *TEAM/MODEL\n0 differences found in the spatial map\n"
                                " \n \nSpatial map check complete\n"),
              1U)
        << run.out;
    EXPECT_EQ(count_of(run.out, kUpToDate + "Spatial map update complete\n"), 1U) << run.out;
}

// The sample with its model and isometric databases multiwrite with
// implicit claims, so that design sessions may write them at once.
const std::vector<std::pair<std::string, std::string>> kModelMultiwrite{
    {"1    /*TEAM/MODEL    1 update", "1    /*TEAM/MODEL    1 multiwrite"},
    {"3    /*TEAM/ISO      6 update", "3    /*TEAM/ISO      6 multiwrite"},
    {"ISTYP 1  CRCY 2  CLAI 1  DBACC 0", "ISTYP 1  CRCY 2  CLAI 2  DBACC 1"},
    {"ISTYP 6  CRCY 2  CLAI 1  DBACC 0", "ISTYP 6  CRCY 2  CLAI 2  DBACC 1"},
};

class SpatialMapAfterOtherSessions : public ::testing::Test {
protected:
    explicit SpatialMapAfterOtherSessions(const std::vector<std::pair<std::string, std::string>>& edits =
                                              catalogue_written())
        : project(SampleProject::password(), edits) {}
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }

    SampleProject project;
    std::string password_file = project.file_with("password", SampleProject::password() + "\n");
};

class SpatialMapBesideAnotherSession : public SpatialMapAfterOtherSessions {
protected:
    SpatialMapBesideAnotherSession() : SpatialMapAfterOtherSessions(kModelMultiwrite) {}
};

// A longer bend radius of the 100 elbow moves the boxes of its three users
// and shortens the tubes that end at them (/P100/B1's head tube, the tube
// from /ISO-FL1 and /ISO-P1/B2's head tube) and the tube /ISO-EL1 leaves:
// the check of the update finds those and nothing else, and the update mends
// them.
TEST_F(SpatialMapAfterOtherSessions, AChangedCatalogueComponentRefilesOnlyItsUsers) {
    const HostRun changer = project.run(login(), "/C-ELBO-100-LR\nPARA 100 114.3 200\nSAVEWORK\nFINISH\n");
    ASSERT_EQ(changer.status, 0) << changer.out;
    const Exchange exchange{
        {"QUERY MAP", "The spatial map of *TEAM/MODEL is out of date and cannot be used\n"},
        {"MAP CHECK UPDATE",
         "Checking the update of the spatial map of *TEAM/MODEL\n"
         "The map entry of ELBO /P100/EL1 is wrong or not wanted\n"
         "The tube entry of BRAN /P100/B1 is larger than needed\n"
         "The map entry of ELBO /ISO-EL1 is wrong or not wanted\n"
         "The tube entry of ELBO /ISO-EL1 is larger than needed\n"
         "The tube entry of FLAN /ISO-FL1 is larger than needed\n"
         "The map entry of ELBO /ISO-EL2 is wrong or not wanted\n"
         "The tube entry of BRAN /ISO-P1/B2 is larger than needed\n"
         "7 differences found in the spatial map\n \n \n"
         "Spatial map check of the update complete\n"},
        {"QUERY MAP", "The spatial map of *TEAM/MODEL has discrepancies and cannot be used\n"},
        {"MAP UPDATE", "Updating the spatial map of *TEAM/MODEL\nSpatial map update complete\n"},
        {"QUERY MAP", kUpToDate},
        {"MAP CHECK",
         "Checking the spatial map of *TEAM/MODEL\n0 differences found in the spatial map\n \n \n"
         "Spatial map check complete\n"},
    };
    const HostRun updater = project.run(login(), typed_lines(exchange) + "SAVEWORK\nFINISH\n");
    EXPECT_EQ(updater.status, 0) << updater.err;
    expect_answers(updater, exchange);
    // The next session finds the map's records up to date.
    const HostRun reader = project.run(login(), "QUERY MAP\nFINISH\n");
    EXPECT_TRUE(has(reader.out, "* QUERY MAP\n" + kUpToDate)) << reader.out;
}

// One session rebuilds the map and saves while another moves a box and
// saves: the next session finds both kept and the map without a
// difference.
TEST_F(SpatialMapBesideAnotherSession, ABuildBesideAnotherWritingSessionKeepsBothTheirWork) {
    project.add_environment("SYUNIQ", "map-builder");
    PipedHost updater(project, login());
    project.add_environment("SYUNIQ", "box-mover");
    PipedHost mover(project, login());
    ASSERT_TRUE(updater.started() && mover.started());
    ASSERT_TRUE(updater.type("MAP BUILD\n"));
    ASSERT_TRUE(mover.type("/EQC3\nPOS E 23000 N 0 U 0 WRT /*\nSAVEWORK\nFINISH\n"));
    ASSERT_TRUE(updater.type("SAVEWORK\nFINISH\n"));
    updater.close_input();
    mover.close_input();
    EXPECT_EQ(updater.end(kMapSessionGuard), 0) << updater.out();
    EXPECT_EQ(mover.end(kMapSessionGuard), 0) << mover.out();
    EXPECT_TRUE(has(updater.out(), "Building the spatial map of *TEAM/MODEL\nSpatial map build complete\n"))
        << updater.out();
    for (const PipedHost* host : {&updater, &mover}) {
        EXPECT_FALSE(has(host->out(), "(2,")) << host->out();
        EXPECT_FALSE(has(host->out(), "(43,")) << host->out();
    }
    const HostRun reader = project.run(login(), "QUERY MAP\nMDUMP Z FROM 3 TO 3\nMAP CHECK\nFINISH\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, "BOX /BC3                                                   Key  1600000000\n"
                                "values     225000     -5000         0    235000      5000     10000         2\n"))
        << reader.out;
    EXPECT_TRUE(has(reader.out, "0 differences found in the spatial map\n")) << reader.out;
    EXPECT_FALSE(has(reader.out, "cannot be used")) << reader.out;
}

}  // namespace
}  // namespace krv::testing
