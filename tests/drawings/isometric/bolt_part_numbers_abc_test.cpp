// The bolt part numbers of /ISO-P1's joint between /ISO-FL2 and the valve,
// whose members carry none: the search traces the flanges and, in spool
// detection, every member tried between them, then reports the joint
// unnumbered and writes no set.
#include <gtest/gtest.h>

#include <string>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

int bolt_part_number_checks() {
    KRVPPG();
    CATPPG();
    ISSARE();
    TALVEF();
    DATINI();
    int32_t started = 0;
    DTSTRT(64, 64, 0, started);
    IsoOptions& options = ISOOPT();
    options.IOPT[iso_opt::kBoltingMode] = 2;
    options.optionTrace[0] = -1;
    options.materialTableState = 0;
    // Part numbers on: the tens digit of the material-list word.
    options.IOPT[24] = 10;
    iso_shared().debugLevel = 1;
    check_output_line("--- checks");
    for (const int32_t spooling : {0, 1}) {
        check_output_line("spool run " + std::to_string(spooling));
        iso_shared().spoolRun = spooling;
        reset_transfer_section(kPipeSection);
        reset_transfer_section(kMaterialTextSection);
        start_pipe_items();
        go_to_reference(sample_element("/ISO-V1"));
        BOLTS(1, name_code("PREV"), name_code("LEAV"), name_code("ARRI"));
    }
    check_output_line("--- end");
    return 0;
}

class BoltPartNumbers : public ProjectCommands {};

TEST_F(BoltPartNumbers, AJointWithoutPartNumbersIsTracedAndReported) {
    const Outcome outcome = check_on_design(bolt_part_number_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Two bolt sets a joint (washers and studs), each looked for on its own;
    // in spool detection from the mating flange over the gasket to the
    // valve, then as outside it.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "spool run 0\n"
              "(61:389) No bolting method is given: NEW is taken\n"
              "Look for bolt part numbers between :- ISO-V1 ISO-FL2\n"
              "(33:610) Part number PTNB 1 of =8193/206 is 0: it must be above 0\n"
              "(33:613) The bolts between VALV /ISO-V1 and FLAN /ISO-FL2 are left out: they have no part number\n"
              "Look for bolt part numbers between :- ISO-V1 ISO-FL2\n"
              "(33:610) Part number PTNB 2 of =8193/206 is 0: it must be above 0\n"
              "(33:613) The bolts between VALV /ISO-V1 and FLAN /ISO-FL2 are left out: they have no part number\n"
              "spool run 1\n"
              "Look for bolt part numbers between :- ISO-V1 ISO-FL2\n"
              "Bolt part number 0 found on component ISO-FL2\n"
              "Bolt part number 0 found on component ISO-G1\n"
              "Bolt part number 0 found on component ISO-V1\n"
              "(33:610) Part number PTNB 1 of =8193/206 is 0: it must be above 0\n"
              "(33:613) The bolts between VALV /ISO-V1 and FLAN /ISO-FL2 are left out: they have no part number\n"
              "Look for bolt part numbers between :- ISO-V1 ISO-FL2\n"
              "Bolt part number 0 found on component ISO-FL2\n"
              "Bolt part number 0 found on component ISO-G1\n"
              "Bolt part number 0 found on component ISO-V1\n"
              "(33:610) Part number PTNB 2 of =8193/206 is 0: it must be above 0\n"
              "(33:613) The bolts between VALV /ISO-V1 and FLAN /ISO-FL2 are left out: they have no part number\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
