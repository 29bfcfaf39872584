// The EXTRACT command on the sample: its refusals for databases that are no
// extracts or no databases at all, and for a claim into an extract of a
// master, each reported without ending the session.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(KrvhostExtract, OperationsOnTheSampleMastersAreRefusedWithTheirReasons) {
    SampleProject project{SampleProject::password()};
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const HostRun run = project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                                     "/DESIGN"},
                                    "EXTRACT FLUSH DB TEAM /MODEL COMMENT 'nothing'\n"
                                    "EXTRACT ISSUE DB TEAM /NOSUCH\n"
                                    "/E1\nEXTRACT CLAIM /E1\n"
                                    "EXTRACT DROP MDB\n"
                                    "EXTRACT CLAIM MDB\n"
                                    "Q NAME\nFINISH\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // The sample's model is an update master: no extract operation takes it.
    EXPECT_EQ(count_of(run.out, "(43,382) *TEAM/MODEL is not a multiwrite database"), 2u) << run.out;
    EXPECT_TRUE(has(run.out, "(69,87)   No database is named *TEAM/NOSUCH")) << run.out;
    // Elements are claimed into an extract, never a whole MDB.
    EXPECT_TRUE(has(run.out, "* EXTRACT CLAIM MDB\n(2,602)   Elements cannot be claimed into an extract from every "
                             "database of the MDB at once\n"))
        << run.out;
    EXPECT_FALSE(has(run.out, "is not in use")) << run.out;
    // A failure ends its own command only: the current element is kept.
    EXPECT_TRUE(has(run.out, "NAME /E1")) << run.out;
}

}  // namespace
}  // namespace krv::testing
