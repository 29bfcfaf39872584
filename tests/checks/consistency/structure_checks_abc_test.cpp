// The vertex, zone-distance and fitting checks run by DATACHECK over a
// framework of the sample to which the faults they find are added: linked
// vertices that disagree, load distances at and past their section's ends,
// and a fitting that names no p-line.
#include <gtest/gtest.h>

#include <string>

#include "database/access/family_registration.h"
#include "project_commands_fixture.h"
#include "tests/checks/consistency/check_run_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

int run_structure_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /FRAME1");
    check_run_line("DATACHECK /VPANE REFERENCES !R CODES !C");
    check_run_line("Q VAR !C");
    put_line("--- end");
    return 0;
}

std::string with_structural_faults(const std::string& design) {
    const std::string beam = "SPRE /STEEL-100X200  JUSL \"TOS\"\n";
    const std::size_t at = design.find(beam);
    if (at == std::string::npos) return design;
    std::string edited = design;
    edited.insert(at + beam.size(),
                  "                        SDLO /LOAD-ENDS  SZDI 0  EZDI 4000\n"
                  "                        SDLO /LOAD-PAST  SZDI -0.001  EZDI 100\n"
                  "                        FITT /FIT-NOKEY  POSL 0\n"
                  "                    PANE /VPANE\n"
                  "                        PFIT /PF-BAD  SJUS \"LEFT\"  CFRA /VT2\n"
                  "                        PLOO /VLOOP  HEIG 10\n"
                  "                            PAVE /VT1  POS (0 0 0)  MVER /VT3\n"
                  "                            PAVE /VT2  POS (1000 0 0)\n"
                  "                            PAVE /VT3  POS (0 0 0)  BULG 5  MVER /VT1\n"
                  "                            PAVE /VT4  POS (0 1000 0)  MVER /VT5\n"
                  "                            PAVE /VT5  POS (0 1000 0)  MVER /VT4\n"
                  "                            PAVE /VT6  POS (500 500 0)  MVER /VT2\n");
    return edited;
}

class StructureChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_structural_faults}}); }
};

TEST_F(StructureChecksOnAbc, VerticesZoneDistancesAndFittings) {
    const Outcome outcome = check_on_design(run_structure_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The load past its section's start and the fitting without a key are
    // found; loads at either end pass. Vertices without a specification on
    // both sides say so, a bulge that differs is a shape fault, and the
    // vertex away from its partner is placed wrong; the vertex of no pair
    // is not reported. The plate fitting's kind and its fixing that is a
    // vertex are faults. A linked vertex's and a plate fitting's title
    // stand again above their first fault, as every structural title does
    // but those of joints, fittings, hangers and loads. The sample's beam
    // gives its end directions pointing out of it, hangs no joint and names
    // no p-line key; its joint's cut direction is not set (so lies
    // perpendicular to its plane), it hangs from no section and names no
    // element it is attached to.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /FRAME1:\n"
              "Date <date> Time <time>\n"
              "FRMW /FRAME1\n"
              " SCTN 1 /BEAM1\n"
              "         SD060 DRNS points the wrong way along the section \n"
              "         SD060 DRNE points the wrong way along the section \n"
              "         SC070 Nothing hangs from the element, or it hangs from nothing \n"
              "         SC090 No p-line key is set \n"
              "  SDLO /LOAD-ENDS\n"
              "  SDLO /LOAD-PAST\n"
              "          SP030 The element lies outside the length of SCTN /BEAM1 \n"
              "  FITT 1 /FIT-NOKEY\n"
              "          SC030 The fitting names no p-line of its owner \n"
              "          PL211 The position or reference the element is placed by cannot be read \n"
              " PANE /VPANE\n"
              "  PFIT /PF-BAD\n"
              "  PFIT /PF-BAD\n"
              "          SD080 The kind of the fitting is none of the justifications a fitting takes \n"
              "          SD080 PAVE /VT2 is not a fixing of the fitting \n"
              "  PLOO /VLOOP\n"
              "   PAVE /VT1\n"
              "   PAVE /VT1\n"
              "           SC010 The element and its partner PAVE /VT3 differ in shape \n"
              "           SC010 A reference the check needs is not set \n"
              "   PAVE /VT2\n"
              "   PAVE /VT3\n"
              "   PAVE /VT3\n"
              "           SC010 The element and its partner PAVE /VT1 differ in shape \n"
              "           SC010 A reference the check needs is not set \n"
              "   PAVE /VT4\n"
              "   PAVE /VT4\n"
              "           SC010 A reference the check needs is not set \n"
              "   PAVE /VT5\n"
              "   PAVE /VT5\n"
              "           SC010 A reference the check needs is not set \n"
              "   PAVE /VT6\n"
              "   PAVE /VT6\n"
              "           SP020 The position does not meet that of PAVE /VT2 \n"
              "           SC010 A reference the check needs is not set \n"
              " PNOD /NODE2\n"
              "  PJOI 1 /J2\n"
              "          SD010 CUTP is perpendicular to the axis of PJOI /J2 \n"
              "          SC070 Nothing hangs from the element, or it hangs from nothing \n"
              "          PL211 The position or reference the element is placed by cannot be read \n"
              // The second beam names the joint, which does not name it back.
              " SCTN 2 /BEAM3\n"
              "         SD060 DRNS points the wrong way along the section \n"
              "         SD060 DRNE points the wrong way along the section \n"
              "         SC060 The element and PJOI /J2 do not name each other \n"
              "         SC010 A reference the check needs is not set \n"
              "         SC090 No p-line key is set \n"
              " GENSEC 1 /RAIL\n"
              "  SPINE 1 of GENSEC /RAIL\n"
              "   POINSP 1 of SPINE 1 of GENSEC /RAIL\n"
              "   CURVE 1 of SPINE 1 of GENSEC /RAIL\n"
              "   POINSP 2 of SPINE 1 of GENSEC /RAIL\n"
              "End of the data consistency report \n"
              "DATACHECK /VPANE REFERENCES !R CODES !C:\n"
              "Q VAR !C:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '220 221 '\n"
              "   [2]  <STRING> '211 151 '\n"
              "   [3]  <STRING> '211 151 '\n"
              "   [4]  <STRING> '151 '\n"
              "   [5]  <STRING> '151 '\n"
              "   [6]  <STRING> '159 151 '\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
