// The catalogue method's bolts across gaskets on a copy of ABC whose /A1
// names no bolting specification and whose /ISO-P1 holds a second gasket
// between /ISO-FL2 and the valve: the joint's own gasket is in the flanges'
// bolt lengths, each further one adds the distance of its p-points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// /A1 without its bolting specification: the catalogue method.
std::string without_bolting_specification(const std::string& text) {
    return replaced(text, "  BSTY \"NEW\"  BSRF /A1-BOLTING", "");
}

std::string with_second_gasket(const std::string& text) {
    const std::string first = "GASK /ISO-G1  POS (1500 -18455 1000)  ORI (0 0 90)  SPRE /A1-GASK-100  LSTU /A1-TUBE-100\n";
    return replaced(text, first,
                    first + "                    GASK /ISO-G1B  POS (1500 -18452 1000)  ORI (0 0 90)  SPRE /A1-GASK-100  "
                            "LSTU /A1-TUBE-100\n");
}

// The walk meets the component's arrive end and bolts the joint behind it.
void bolt_joint_at(std::string_view component, int32_t arrive_ppoint) {
    go_to_reference(sample_element(component));
    BOLTS(arrive_ppoint, name_code("PREV"), name_code("LEAV"), name_code("ARRI"));
    const IsoWalkWords& walk = iso_walk();
    check_output_line(std::string(component) + " gaskets " + std::to_string(std::lround(walk.gasketLength * 10.0F)) +
                      "/10 seen " + std::to_string(walk.gasketSeen));
}

int gasket_checks() {
    KRVPPG();
    CATPPG();
    ISSARE();
    DATINI();
    int32_t started = 0;
    DTSTRT(64, 64, 0, started);
    IsoOptions& options = ISOOPT();
    options.IOPT[iso_opt::kBoltingMode] = 0;
    options.optionTrace[0] = -1;
    options.materialTableState = 0;
    start_pipe_items();
    check_output_line("--- checks");
    // One gasket: half of 22 and half of 24, rounded up to 25 without a
    // table.
    bolt_joint_at("/ISO-FL3", 2);
    // Two: the second's 3 mm between its p-points make 26, rounded up to 30.
    bolt_joint_at("/ISO-V1", 1);
    check_output_line("--- end");
    return 0;
}

class GasketBolts : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc002.txt", without_bolting_specification}, {"abc001.txt", with_second_gasket}});
    }
};

TEST_F(GasketBolts, OnlyTheGasketsBeyondTheJointsOwnLengthenTheBolts) {
    const Outcome outcome = check_on_design(gasket_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The sample's /A1 lists no bolt components for these bolt sets: the
    // joints end without a record once their lengths are made.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(61:390) No bolting method is given: OLD is taken\n"
              "(33:172) The bolt length table cannot be reached: the bolt length is rounded up to 25\n"
              "(33:231) Bolt BTSE /C-FLAN-100-BS is not in the specification of flange FLAN /ISO-FL3\n"
              "/ISO-FL3 gaskets 0/10 seen 0\n"
              "(33:172) The bolt length table cannot be reached: the bolt length is rounded up to 30\n"
              "(33:231) Bolt BTSE /C-VALV-100-BS is not in the specification of flange VALV /ISO-V1\n"
              "/ISO-V1 gaskets 30/10 seen -1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
