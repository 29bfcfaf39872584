// The hanger and load checks run by DATACHECK over a copy of the sample whose
// hanger hangs from fittings of the frame and whose framework carries load
// elements: ends whose fitting does not name the hanger back or offers no
// p-point, a hanger component against the hanger's head and tail, and loads
// at, away from and without their fitting.
#include <gtest/gtest.h>

#include <string>

#include "database/access/family_registration.h"
#include "project_commands_fixture.h"
#include "tests/checks/consistency/check_run_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

int run_hanger_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /H1");
    check_run_line("DATACHECK /LD1 /LD2 /LD3 /LD4");
    check_run_line("DATACHECK /A1-TUBE-50 /H1");
    check_run_line("DATACHECK /H1 /LD1 /LD2 /LD3 /LD4 REFERENCES !R CODES !C");
    check_run_line("Q VAR !C");
    put_line("--- end");
    return 0;
}

std::string replaced(std::string text, const std::string& old, const std::string& with) {
    const std::size_t at = text.find(old);
    if (at != std::string::npos) text.replace(at, old.size(), with);
    return text;
}

std::string with_hangers_and_loads(const std::string& design) {
    std::string edited = replaced(
        design,
        "                HANG /H1  HPOS (0 6000 3000)  HDIR (0 0 -1)  TPOS (0 6000 2000)  TDIR (0 0 -1)\n"
        "                    ATTA /H1-A1  POS (0 6000 2500)\n",
        "                HANG /H1  HPOS (0 6000 3000)  HDIR (0 0 -1)  HBOR 50  HCON \"BWD\"  HREF /HF-OTHER"
        "  TPOS (0 6000 2400)  TDIR (0 0 -1)  TBOR 80  TCON \"BWD\"  TREF /HF-PLAIN\n"
        "                    ROD /H1-R1  POS (0 6000 2900)  ORI (0 80 0)  SPRE /A1-VALV-50  LSRO /A1-TUBE-50\n"
        "                    ROD /H1-R2  POS (0 6000 2500)  ORI (0 90 0)  SPRE /A1-VALV-50\n");
    const std::string beam = "SPRE /STEEL-100X200  JUSL \"TOS\"\n";
    const std::size_t at = edited.find(beam);
    if (at == std::string::npos) return edited;
    edited.insert(at + beam.size(),
                  "                        FITT /HF-OTHER  POSL \"TOS\"  ZDIS 500  CREF /LD2\n"
                  "                        FITT /HF-PLAIN  POSL \"TOS\"  ZDIS 800  CREF /H1\n"
                  "                        FITT /LFIT1  POSL \"TOS\"  ZDIS 1000  CREF /LD1\n"
                  "                        FITT /LFIT3  POSL \"TOS\"  ZDIS 2000  CREF /LD3\n"
                  "                    LOAP /LD1  POS (1000 0 3000)  CREF /LFIT1\n"
                  "                    LOAP /LD2  CREF /LFIT1\n"
                  "                    LOAP /LD3  POS (2000 50 3000)  CREF /LFIT3\n"
                  "                    LOAP /LD4\n");
    return edited;
}

class HangerChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_hangers_and_loads}}); }
};

TEST_F(HangerChecksOnAbc, HangerEndsComponentsAndLoads) {
    const Outcome outcome = check_on_design(run_hanger_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The head's fitting names a load, the tail's offers no p-point. The
    // first rod arrives 20 short of the head, of another connection type and
    // tilted by 10 degrees; a tube of a butt-welded end follows its flanged
    // leave end. The second rod meets that tube's type, lines up with the
    // tube but not with the first rod, and leaves 11 short of a tail of
    // another type and bore that points the way the rod leaves. The loads:
    // at their fitting, not named back, away from it, and without one.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /H1:\n"
              "Date <date> Time <time>\n"
              "HANG 1 /H1\n"
              "        SC060 The element and FITT /HF-OTHER do not name each other \n"
              "        D150 FITT /HF-PLAIN gives neither an arrive nor a leave p-point \n"
              " ROD /H1-R1\n"
              " ROD 1 /H1-R1\n"
              "         D400 The gap before the component is shorter than the shortest tube: 20mm\n"
              "         D230 HCON does not fit the connection type of the end it is connected to \n"
              "         D410 The component is out of line with the open end \n"
              "              Angle tolerance 0.0573 angle 10\n"
              "         D610 The tube connection type does not fit the leave end \n"
              " ROD /H1-R2\n"
              " ROD 2 /H1-R2\n"
              "         D430 The arrive connection type does not fit the open end's \n"
              "         D410 The component is out of line with the open end \n"
              "              Angle tolerance 0.0573 angle 10\n"
              "         D400 The gap before the hanger tail is shorter than the shortest tube: 11mm\n"
              "         D230 TCON does not fit the connection type of the end it is connected to \n"
              "         D420 The leave bore does not fit the hanger tail \n"
              "         D710 The last component is out of line with the branch tail \n"
              "              Angle tolerance 0.0573 angle 180\n"
              "End of the data consistency report \n"
              "DATACHECK /LD1 /LD2 /LD3 /LD4:\n"
              "Date <date> Time <time>\n"
              "LOAP 1 /LD1\n"
              "LOAP 2 /LD2\n"
              "        SC060 The element and FITT /LFIT1 do not name each other \n"
              "LOAP 3 /LD3\n"
              "        SP020 The position does not meet that of FITT /LFIT3 \n"
              "LOAP 4 /LD4\n"
              "        SC070 Nothing hangs from the element, or it hangs from nothing \n"
              "End of the data consistency report \n"
              "DATACHECK /A1-TUBE-50 /H1:\n"
              "Date <date> Time <time>\n"
              "SPCO 2 /A1-TUBE-50\n"
              "        C 30 The component names no DETA \n"
              "        C 50 The component names no MATX \n"
              "HANG 1 /H1\n"
              "        SC060 The element and FITT /HF-OTHER do not name each other \n"
              "        D150 FITT /HF-PLAIN gives neither an arrive nor a leave p-point \n"
              " ROD /H1-R1\n"
              " ROD 1 /H1-R1\n"
              "         D400 The gap before the component is shorter than the shortest tube: 20mm\n"
              "         D230 HCON does not fit the connection type of the end it is connected to \n"
              "         D410 The component is out of line with the open end \n"
              "              Angle tolerance 0.0573 angle 10\n"
              "         D610 The tube connection type does not fit the leave end \n"
              " ROD /H1-R2\n"
              " ROD 2 /H1-R2\n"
              "         D430 The arrive connection type does not fit the open end's \n"
              "         D410 The component is out of line with the open end \n"
              "              Angle tolerance 0.0573 angle 10\n"
              "         D400 The gap before the hanger tail is shorter than the shortest tube: 11mm\n"
              "         D230 TCON does not fit the connection type of the end it is connected to \n"
              "         D420 The leave bore does not fit the hanger tail \n"
              "         D710 The last component is out of line with the branch tail \n"
              "              Angle tolerance 0.0573 angle 180\n"
              "End of the data consistency report \n"
              "DATACHECK /H1 /LD1 /LD2 /LD3 /LD4 REFERENCES !R CODES !C:\n"
              "Q VAR !C:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '164 29 '\n"
              "   [2]  <STRING> '-179 72 39 188 '\n"
              "   [3]  <STRING> '41 39 -180 72 182 51 '\n"
              "   [4]  <STRING> '164 '\n"
              "   [5]  <STRING> '159 '\n"
              "   [6]  <STRING> '165 '\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
