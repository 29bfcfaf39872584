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

int run_fitting_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /FRAME9");
    put_line("--- end");
    return 0;
}

// A framework of one beam with fittings from a cleat component: one whose
// load element names it back, one past the beam's end whose load element
// names the other, and one whose catalogue component's connection type
// differs from its hanger's.
std::string with_fittings(const std::string& design) {
    const std::string frame = "                FRMW /FRAME1\n";
    const std::size_t at = design.find(frame);
    if (at == std::string::npos) return design;
    std::string edited = design;
    edited.insert(at,
                  "                FRMW /FRAME9\n"
                  "                    SCTN /BEAM9  POSS (0 0 3000)  POSE (4000 0 3000)  DRNS (-1 0 0)  DRNE (1 0 0)"
                  "  BANG 0  SPRE /STEEL-100X200  JUSL \"TOS\"\n"
                  "                        FITT /FIT9  POSL \"TOS\"  ZDIS 1000  SPRE /STEEL-CLEAT  CREF /LOAD9\n"
                  "                        FITT /FIT9-PAST  POSL \"TOS\"  ZDIS 5000  SPRE /STEEL-CLEAT  CREF /LOAD9\n"
                  "                        FITT /FIT9-TYPE  POSL \"TOS\"  ZDIS 2000  SPRE /STEEL-CLEAT  GTYP \"PJOI\"  CREF /LOAD9\n"
                  "                    LOAP /LOAD9  POS (1000 0 3000)  CREF /FIT9\n");
    return edited;
}

std::string with_cleat(const std::string& catalogue) {
    std::string edited = catalogue;
    const std::string plate = "                SCOM /C-JPLATE-J  GTYP \"PJOI\"  GMRE /C-JPLATE-GMS\n";
    const std::size_t at = edited.find(plate);
    if (at != std::string::npos) {
        edited.insert(at + plate.size(), "                SCOM /C-CLEAT  GTYP \"FITT\"  GMRE /C-JPLATE-GMS\n");
    }
    const std::string spec = "            SPCO /STEEL-JPLATE  CATR /C-JPLATE-J\n";
    const std::size_t spec_at = edited.find(spec);
    if (spec_at != std::string::npos) {
        edited.insert(spec_at + spec.size(), "            SPCO /STEEL-CLEAT  CATR /C-CLEAT\n");
    }
    return edited;
}

class FittingChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_fittings}, {"abc002.txt", with_cleat}}); }
};

TEST_F(FittingChecksOnAbc, AFittingsComponentPositionAndLoadElementAreChecked) {
    const Outcome outcome = check_on_design(run_fitting_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The fitting whose load element stands at its origin and names it
    // back passes; the one past the beam's end lies outside it, and its
    // load element names the other fitting and stands elsewhere; the one
    // of another kind than its component differs from it too.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /FRAME9:\n"
              "Date <date> Time <time>\n"
              "FRMW /FRAME9\n"
              " SCTN 1 /BEAM9\n"
              "         SD060 DRNS points the wrong way along the section \n"
              "         SD060 DRNE points the wrong way along the section \n"
              "         SC070 Nothing hangs from the element, or it hangs from nothing \n"
              "         SC090 No p-line key is set \n"
              "  FITT 1 /FIT9\n"
              "  FITT 2 /FIT9-PAST\n"
              "          SP030 The element lies outside the length of SCTN /BEAM9 \n"
              "          SC060 The element and LOAP /LOAD9 do not name each other \n"
              "          SP020 The position does not meet that of LOAP /LOAD9 \n"
              "  FITT 3 /FIT9-TYPE\n"
              "          SC080 The element's PJOI differs from the FITT of the element it is attached to \n"
              "          SC060 The element and LOAP /LOAD9 do not name each other \n"
              "          SP020 The position does not meet that of LOAP /LOAD9 \n"
              " LOAP 1 /LOAD9\n"
              "End of the data consistency report \n"
              "--- end\n")
        << outcome.err;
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
