// Construction pins on the sample project ABC opened as the host opens it:
// the segments a pin shown twice leaves in graphics mode, a marked p-point
// copied into a pin, the pin queries, and numbers outside 1 to 10
// addressing nothing. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/modelling_start.h"
#include "graphics/segment_graphics.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/positioning_state.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// The log lines since the mark.
std::string log_since(std::size_t mark) {
    std::string text;
    const auto& log = segment_call_log();
    for (std::size_t i = mark; i < log.size(); ++i) {
        const std::string& line = log[i];
        // The matrices are long: their head says enough.
        text += line.substr(0, line.starts_with("GLSMAT") ? 6 : line.size()) + "\n";
    }
    return text;
}

int pin_checks() {
    put_line("--- checks");
    put_line("--- segments");
    PININI();
    const int32_t mode = SETMOD(QRYMOD() | 1);
    PinTable& table = pin_table();
    table.position[2] = {1.0F, 2.0F, 3.0F};
    std::size_t mark = segment_call_log().size();
    PINCRE(3);
    put_line("first show\n" + log_since(mark));
    mark = segment_call_log().size();
    PINCRE(3);
    put_line("second show\n" + log_since(mark));
    mark = segment_call_log().size();
    PINOFF(3);
    PINOFF(3);
    put_line("off twice\n" + log_since(mark) + "on " + std::to_string(table.on[2]));
    mark = segment_call_log().size();
    PINCRE(0);
    PINCRE(11);
    PINOFF(-1);
    put_line("outside 1 to 10: " + std::to_string(segment_call_log().size() - mark) + " calls");
    // Moving a pin redraws it, which shows it.
    mark = segment_call_log().size();
    const std::array<float, 3> at{0.0F, 0.0F, 100.0F};
    POSPIN(4, at, element("/PUMP"));
    put_line("moved pin 4 " + triple(table.position[3]) + " on " + std::to_string(table.on[3]) + " defines " +
             std::to_string(log_since(mark).find("GLDFSG 300 8") != std::string::npos));
    SETMOD(mode);

    put_line("--- copies");
    MrkComRecord& marked = mrkcom();
    marked.valid = true;
    marked.element = element("/PUMP");
    marked.element_type = name_code("EQUI");
    marked.ppoint = 1;
    marked.position = {0.0F, 0.0F, 100.0F};
    marked.direction = {1.0F, 0.0F, 0.0F};
    table.pin_number_valid = true;
    GMCOPY(5, name_code("COPY"));
    put_line("copy " + triple(table.position[4]) + " " + triple(table.direction[4]));
    GMCOPY(6, name_code("CONN"));
    put_line("connect " + triple(table.position[5]) + " " + triple(table.direction[5]));
    marked.valid = false;
    GMCOPY(7, name_code("COPY"));
    put_line("nothing marked: valid " + std::to_string(table.pin_number_valid) + " " + triple(table.position[6]));

    put_line("--- queries");
    std::array<float, 3> value{-1.0F, -1.0F, -1.0F};
    VDEPTP(5, value);
    put_line("position of pin 5 " + triple(value));
    VDEPTD(6, value);
    put_line("direction of pin 6 " + triple(value));
    value = {-1.0F, -1.0F, -1.0F};
    VDEPTP(11, value);
    VDEPTD(0, value);
    put_line("pins 11 and 0 " + triple(value));
    put_line("--- end");
    return 0;
}

class PinsOnAbc : public ProjectCommands {};

TEST_F(PinsOnAbc, ShownCopiedAndAskedFor) {
    const Outcome outcome = check_on_design(pin_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "--- segments\n"
              "first show\n"
              "GLGOTO 4\nGLDFSG 300 7\nGLMK 0 0 0 3\nGLSMAT\n\n"
              // Shown again: its segment replaced, not a second one added.
              "second show\n"
              "GLDELE 7\nGLGOTO 4\nGLDFSG 300 7\nGLMK 0 0 0 3\nGLSMAT\n\n"
              "off twice\n"
              "GLDELE 7\n"
              "on 0\n"
              "outside 1 to 10: 0 calls\n"
              "moved pin 4 (5000 4000 100) on 1 defines 1\n"
              "--- copies\n"
              "copy (5000 4000 100) (1 0 0)\n"
              "connect (5000 4000 100) (-1 0 0)\n"
              "(61,53)   The marked point cannot be put into world co-ordinates\n"
              "nothing marked: valid 0 (0 0 0)\n"
              "--- queries\n"
              "position of pin 5 (5000 4000 100)\n"
              "direction of pin 6 (-1 0 0)\n"
              "(61,50)   Pin 11 is not a pin: pins are numbered 1 to 10\n"
              "(61,50)   Pin 0 is not a pin: pins are numbered 1 to 10\n"
              "pins 11 and 0 (-1 -1 -1)\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
