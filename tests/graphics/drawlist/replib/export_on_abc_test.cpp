// A primitive of an element of the sample project ABC during the model
// export: the driver gets the current element's reference, name and type,
// and a write it refuses is raised with the driver's error word and answers
// 0 unless the driver accepts the failure.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/current_element_calls.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "module/model_export.h"
#include "support/recording_export_driver.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

int export_checks() {
    put_line("--- checks");
    export_driver_calls() = {};
    const std::array<int32_t, 2> vessel = element("/VESSEL");
    DGOTO(vessel);
    model_export_state().state = kExportRunning;
    std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    WDCYLI(true, matrix, 100, 200, false);
    const ExportedPrimitive& written = export_driver_calls().written.at(0);
    put_line("reference " + std::to_string(written.reference == vessel) + " text '" + written.text + "' type " +
             std::to_string(written.type == name_code("EQUI")));
    export_driver_calls().result = 1;
    export_driver_calls().error_word = 189;
    std::array<float, 2> data{5, 10};
    put_line("refused: " + std::to_string(VRGORX(kPrimitiveCylinder, {kPlainIdentifier, 0}, {}, data, matrix, false)));
    export_driver_calls().acceptable = true;
    put_line("accepted: " +
             std::to_string(VRGORX(kPrimitiveCylinder, {kPlainIdentifier, 0}, {}, data, matrix, false)));
    put_line("--- end");
    return 0;
}

class ExportOnAbc : public ProjectCommands {};

TEST_F(ExportOnAbc, TheDriverGetsTheElementAndItsRefusalIsRaised) {
    const Outcome outcome = check_on_design(export_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "reference 1 text '/VESSEL' type 1\n"
              "(75,189)  The export driver did not take the count of primitives\n"
              "refused: 0\n"
              "accepted: 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
