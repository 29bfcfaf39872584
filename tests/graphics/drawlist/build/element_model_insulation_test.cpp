// The translucent insulation pass on a variant of the sample project ABC
// whose elbow /P100/EL1 is insulated: its insulation specification chooses
// an insulation component by the elbow's bore and its branch's temperature,
// and the elbow's catalogue geometry widens its torus by twice the
// component's thickness (IPARAM 1). The insulated body goes to the
// translucent companion segment, the plain one to the elbow's own segment.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

// The insulation catalogue: one component 50 thick, chosen for bore 100
// from 0 to 400 degrees.
constexpr std::string_view kInsulationCatalogue =
    "    CATA /CAT-I  DESC \"Insulation\"\n"
    "        SECT /CAT-I-INSU\n"
    "            CATE /C-INSU\n"
    "                SCOM /C-INSU-50  GTYP \"INSU\"  PARA (50)\n"
    "    SPWL /INSU-SPECS\n"
    "        SPEC /I1  DESC \"Hot insulation\"  QUES \"TYPE\"\n"
    "            SELE /I1-INSU  TANS \"INSU\"  QUES \"PBOR\"\n"
    "                SELE /I1-100  ANSW 100  MAXA 100  QUES \"TEMP\"\n"
    "                    SPCO /I1-100-HOT  CATR /C-INSU-50  ANSW 0  MAXA 400\n";

// Replaces the one occurrence of what in the text.
std::string replaced(const std::string& text, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + std::string(with) + text.substr(at + what.size());
}

std::string insulated_catalogue(const std::string& catalogue) {
    // The elbow's torus diameter: PARAM 2 plus twice IPARAM 1 (word 601).
    return replaced(catalogue, "SCTO  PAA (3 1)  PBA (3 2)  PDIA (40 1 2 0)",
                    "SCTO  PAA (3 1)  PBA (3 2)  PDIA (40 4 2 601)") +
           std::string(kInsulationCatalogue);
}

std::string insulated_model(const std::string& model) {
    const std::string hot = replaced(model, "BRAN /P100/B1  PSPE /A1", "BRAN /P100/B1  PSPE /A1  TEMP 120");
    return replaced(hot, "ELBO /P100/EL1  POS (5000 2000 3000)", "ELBO /P100/EL1  POS (5000 2000 3000)  ISPE /I1");
}

class InsulatedElbow : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", insulated_model}, {"abc002.txt", insulated_catalogue}}); }
};

void print_segment(const std::string& label, const Name& name) {
    check_output_line(label + " " + segment_line_of(name));
    for (const std::string& line : dump_lines_of(name)) {
        if (line.rfind("primitive 4 ", 0) == 0) check_output_line(line);
    }
}

int insulation_checks() {
    start_draw_list();
    check_output_line("--- checks");
    const Name elbow = sample_element("/P100/EL1");
    int32_t& word = representation_settings().words[0];
    const int32_t plain = word;
    const int32_t insulated = plain | kRepInsulation | translucency_band_bit(60, kRepFirstInsulationBand);

    word = insulated;
    drawlist_add_element(elbow);
    check_output_line(std::string("word ") + (word == insulated ? "restored" : "changed"));
    print_segment("companion", {elbow[0], -elbow[1]});
    print_segment("own", elbow);
    REMALL();

    // Insulation off: one pass, the plain body alone and no companion.
    word = plain;
    drawlist_add_element(elbow);
    print_segment("uninsulated companion", {elbow[0], -elbow[1]});
    print_segment("uninsulated own", elbow);
    REMALL();
    check_output_line("--- end");
    return 0;
}

TEST_F(InsulatedElbow, InsulatedBodyInTheCompanionAndPlainBodyInItsOwnSegment) {
    const Outcome outcome = check_on_design(insulation_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    // Bend radius 152.4; tube radius 57.15 plain, 57.15 + 50 insulated, and
    // the world box grown by the 50 on each side the torus faces.
    const std::string plain =
        "primitive 4 identifier 100 42 aux - data 152.4 57.15 1.5708 0 "
        "box 4942.85 1942.85 2847.6 5152.4 2057.15 3057.15\n";
    EXPECT_EQ(out,
              "--- checks\n"
              "word restored\n"
              "companion kind 300 attributes 3=75\n"
              "primitive 4 identifier 100 44 aux - data 152.4 107.15 1.5708 0 "
              "box 4892.85 1892.85 2847.6 5152.4 2107.15 3107.15\n"
              "own kind 300 attributes 2=1\n" +
                  plain +
                  "uninsulated companion missing\n"
                  "uninsulated own kind 300 attributes 2=1\n" +
                  plain + "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
