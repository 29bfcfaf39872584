// The module's change vetoes as a user meets them in krvhost on a fresh
// sample project: creations that would nest too deep, a second template in
// one owner, a hierarchy at its deepest, and values out of their ranges,
// each refused with its message and leaving the model as it was.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// Each test plays one script of typed lines through a single krvhost run on its own project, then
// picks replies out of the transcript by the line that was typed. A later line in a script
// therefore works on whatever element the earlier ones left current.
class ChangeVetoesOnTheSample : public ::testing::Test {
protected:
    HostRun session(const std::string& lines) {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb",
                            "/DESIGN"},
                           lines);
    }
    // The answer krvhost printed to the nth asking of a line, up to the next
    // prompt.
    static std::string answer(const HostRun& run, const std::string& line, int nth = 1) {
        // The prompt before and the line end after make the match whole: "NEW SUBE" does not match
        // "NEW SUBE /SE1".
        const std::string asked = "* " + line + "\n";
        std::size_t at = std::string::npos;
        // Askings count from 1. Each pass resumes one character past the last match, so nth = 2
        // stops at the second time the same line was typed.
        for (std::size_t from = 0; nth > 0; --nth, from = at + 1) {
            at = run.out.find(asked, from);
            // The marker equals no expected reply, so a line that never reached the prompt fails
            // its check and shows why.
            if (at == std::string::npos) return "<not asked>";
        }
        const std::size_t start = at + asked.size();
        // The reply ends at the next "* " wherever it stands, so this suits only replies without
        // that pair of characters. The last reply runs to the end of the output.
        const std::size_t end = run.out.find("* ", start);
        return run.out.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    // A refusal is followed by more lines about the input; only its message is compared. Text
    // without a line end is returned whole.
    static std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

    SampleProject project;
};

TEST_F(ChangeVetoesOnTheSample, SubEquipmentNestsTwoDeepUnlessTheLimitIsLifted) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // /SE1 and /SE2 fill the two levels, so /SE3 is refused and /SE2 stays current. The flag is
    // switched off again before /SE4, which would be a third level too.
    const HostRun run = session(
        "/E1\nNEW SUBE /SE1\nNEW SUBE /SE2\nNEW SUBE /SE3\nQ NAME\n"
        "$T41+\nNEW SUBE /SE3\nQ OWNER\n$T41-\n"
        "/SE2\nNEW SUBE /SE4\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(answer(run, "NEW SUBE /SE2"), "/SE2\n");
    EXPECT_EQ(first_line(answer(run, "NEW SUBE /SE3")), "(41,209)  SUBE may be nested at most 2 levels deep")
        << run.out;
    EXPECT_EQ(answer(run, "Q NAME"), "NAME /SE2\n") << "nothing made";
    EXPECT_EQ(answer(run, "NEW SUBE /SE3", 2), "/SE3\n") << "trace flag 41 at 1 lifts the limit";
    EXPECT_EQ(answer(run, "Q OWNER"), "OWNER /SE2\n");
    EXPECT_EQ(first_line(answer(run, "NEW SUBE /SE4")), "(41,209)  SUBE may be nested at most 2 levels deep");
}

TEST_F(ChangeVetoesOnTheSample, AnOwnerOtherThanAZoneHoldsOneTemplate) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // /TP2 is typed while /TP1 is current, yet the refusal names EQUI: the templates are counted
    // in the owner, /E1.
    const HostRun run = session("/E1\nNEW TMPL /TP1\nNEW TMPL /TP2\nQ NAME\n/Z1\nNEW TMPL /TP3\nNEW TMPL /TP4\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(answer(run, "NEW TMPL /TP1"), "/TP1\n");
    EXPECT_EQ(first_line(answer(run, "NEW TMPL /TP2")), "(41,214)  A EQUI holds at most one template") << run.out;
    EXPECT_EQ(answer(run, "Q NAME"), "NAME /TP1\n");
    EXPECT_EQ(answer(run, "NEW TMPL /TP4"), "/TP4\n") << "a zone holds several";
}

TEST_F(ChangeVetoesOnTheSample, AHierarchyNinetyNineLevelsDeepTakesNoMember) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // Sub-equipment, its nesting limit lifted, each in the last from level
    // 4 on, below /E1 at level 3.
    std::string lines = "/E1\n$T41+\n";
    // Levels 4 to 99 take 96 creations, each made inside the one before because a new element
    // becomes current.
    for (int level = 4; level <= 99; ++level) lines += "NEW SUBE\n";
    lines += "Q DDEP\nNEW SUBE /TOO-DEEP\nQ DDEP\n";
    const HostRun run = session(lines);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(answer(run, "Q DDEP"), "DDEP 99\n") << run.out.substr(0, 3000);
    EXPECT_NE(answer(run, "NEW SUBE /TOO-DEEP").find("(41,208)"), std::string::npos)
        << answer(run, "NEW SUBE /TOO-DEEP");
    EXPECT_EQ(answer(run, "Q DDEP", 2), "DDEP 99\n");
}

TEST_F(ChangeVetoesOnTheSample, ValuesOutOfTheirRangesAreRefusedAndLeaveTheOldOnes) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // 200 and -10 fall outside either end of the range, while 180 is the upper bound itself and is
    // accepted.
    const HostRun run = session(
        "/EL1\nANGL 200\nANGL -10\nQ ANGL\nANGL 180\nQ ANGL\n"
        "/BEAM1\nBANG 18001\nQ BANG\n"
        "/E1\nNEW SUBE /SE1\nOBST 3\nQ OBST\nOBST 2\nQ OBST\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(first_line(answer(run, "ANGL 200")), "(42,88)   The angle must lie from 0 to 180 degrees") << run.out;
    EXPECT_EQ(first_line(answer(run, "ANGL -10")), "(42,88)   The angle must lie from 0 to 180 degrees");
    EXPECT_EQ(answer(run, "Q ANGL"), "ANGL 90\n");
    EXPECT_EQ(answer(run, "Q ANGL", 2), "ANGL 180\n");
    EXPECT_EQ(first_line(answer(run, "BANG 18001")), "(61,33)   The angle must lie between -180 and 180 degrees");
    EXPECT_EQ(answer(run, "Q BANG"), "BANG 0\n");
    EXPECT_EQ(first_line(answer(run, "OBST 3")), "(61,74)   The value of OBST is out of range");
    EXPECT_EQ(answer(run, "Q OBST", 2), "OBST 2\n");
}

}  // namespace
}  // namespace krv::testing
