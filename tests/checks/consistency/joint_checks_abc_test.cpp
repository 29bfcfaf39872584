// The joint and section checks run by DATACHECK over a copy of the sample
// whose framework gains a section of no length and a section with a joint
// at either end: the angle rule at the start and at the end, a joint that
// names nothing it is attached to, and the section against its joints.
#include <gtest/gtest.h>

#include <string>

#include "database/access/family_registration.h"
#include "project_commands_fixture.h"
#include "tests/checks/consistency/check_run_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

int run_joint_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /JS1 /JS2 /JA /JB");
    check_run_line("DATACHECK /JS1 /JS2 /JA /JB REFERENCES !R CODES !C");
    check_run_line("Q VAR !C");
    put_line("--- end");
    return 0;
}

std::string with_joints(const std::string& design) {
    const std::string frame = "                FRMW /FRAME1\n";
    const std::size_t at = design.find(frame);
    if (at == std::string::npos) return design;
    std::string edited = design;
    edited.insert(at + frame.size(),
                  "                    SCTN /JS1  POSS (0 0 0)  POSE (0 0 0)  DRNS (1 0 0)  DRNE (-1 0 0)  BANG 0"
                  "  SPRE /STEEL-100X200  JUSL \"NA\"\n"
                  "                    SCTN /JS2  POSS (0 1000 0)  POSE (2000 1000 0)  DRNS (1 0 0)  DRNE (-1 0 0)"
                  "  BANG 4500  SPRE /STEEL-100X200  JUSL \"NA\"  JLIN \"TOS\"  JOIS /JA  JOIE /JB\n"
                  "                    PNOD /JNODE-A  NPOS (0 1000 0)\n"
                  "                        PJOI /JA  OPDI (1 0 0)  CUTP (1 0 0)  BANG 4500  CREF /JS2"
                  "  SPRE /STEEL-JPLATE  JLIN \"TOS\"\n"
                  "                    PNOD /JNODE-B  NPOS (2000 1000 0)\n"
                  "                        PJOI /JB  OPDI (1 0 0)  CUTP (-1 0 0)  BANG 4500  CREF /JS2\n");
    return edited;
}

class JointChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_joints}}); }
};

TEST_F(JointChecksOnAbc, SectionsAndTheJointsAtTheirEnds) {
    const Outcome outcome = check_on_design(run_joint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The section of no length reports its length, hangs no joint, its ends
    // coincide and it names no key. The other section's joints: the one at
    // its start agrees in angle (4500 against the section's 4500 negated),
    // the one at its end does not (9000), and names no element whose
    // connection type must match. The joint plate's catalogue has no
    // p-lines, so the joints' keys name none, and the joint without a
    // catalogue gives no connection points.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /JS1 /JS2 /JA /JB:\n"
              "Date <date> Time <time>\n"
              "SCTN 1 /JS1\n"
              "        SL010 The length of the section is out of range: 0mm\n"
              "        SC070 Nothing hangs from the element, or it hangs from nothing \n"
              "        SL020 The ends of the section coincide \n"
              "        SC090 No p-line key is set \n"
              "SCTN 2 /JS2\n"
              "        SD040 The angle does not agree with that of PJOI /JB \n"
              "        SC010 A reference the check needs is not set \n"
              "        SC020 No p-line of key TOS is found \n"
              "        PL211 The position or reference the element is placed by cannot be read \n"
              "        SC090 No p-line key is set \n"
              "        PL211 The position or reference the element is placed by cannot be read \n"
              "PJOI 1 /JA\n"
              "        SE010 The joint lies away from its place on the section it is attached to \n"
              "        SC020 No p-line of key NULL is found \n"
              "        SC020 No p-line of key TOS is found \n"
              "PJOI 1 /JB\n"
              "        SD040 The angle does not agree with that of SCTN /JS2 \n"
              "        PL211 The position or reference the element is placed by cannot be read \n"
              "End of the data consistency report \n"
              "DATACHECK /JS1 /JS2 /JA /JB REFERENCES !R CODES !C:\n"
              "Q VAR !C:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '-152 165 172 171 '\n"
              "   [2]  <STRING> '167 151 160 211 171 211 '\n"
              "   [3]  <STRING> '154 160 160 '\n"
              "   [4]  <STRING> '167 211 '\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
